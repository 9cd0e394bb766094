#include "app/frame/VeritabaniOnarimi.h"

#include "app/frame/VeritabaniDosyasi.h"
#include "app/frame/YedekSecimi.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "platform/jet/Jet.h"
#include "platform/system/Files.h"

#include <QFileInfo>
#include <algorithm>

namespace {

QString tırnaklıAdı(const QString& dosya)
{
    return u'"' + QFileInfo(dosya).fileName() + u'"';
}

void onarılamadı(const QString& neden)
{
    MesajGöster(neden + QStringLiteral("\nVeritabanınız onarılamadı."), controls::Icon::Exclamation);
}

}  // namespace

OnarımSonucu HasarlıVeritabanınıOnar(const QString& veritabanı, const QString& yedek, const QString& bağlantı, OnarımAnı an)
{
    // Written beside the database under the name a start clears when a rebuild was cut short.
    const QString yeni = veritabanı + QStringLiteral(".yeni");
    sys::files().removeFile(yeni);
    QStringList yedekler = ÖncekiYedekler(yedek);
    std::reverse(yedekler.begin(), yedekler.end());
    yedekler.prepend(yedek);
    try {
        jet::rebuildDatabase(veritabanı, yeni, bağlantı, yedekler);
    } catch (const std::exception&) {
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        // The program's own password not taken by its own file is a password record that no longer
        // reads: damage, whose rows are not to be had either.
        if (hata.numara == jet::errors::kDatabaseDamaged || hata.numara == jet::errors::kNotValidPassword)
            return OnarımSonucu::SatırlarOkunmuyor;
        onarılamadı(hata.mesaj);
        return OnarımSonucu::Olmadı;
    }
    const QString ad = HasarlıDosyaAdı(veritabanı);
    try {
        OnarılanDosyayıYerineKoy(veritabanı, ad, yeni);
    } catch (const std::exception&) {
        sys::files().removeFile(yeni);
        onarılamadı(HatayıÇöz(std::current_exception()).mesaj);
        return OnarımSonucu::Olmadı;
    }
    QString metin = tırnaklıAdı(veritabanı) + QStringLiteral(" adlı veritabanı dosyanız hasarlıydı; kayıtlarınızdan hiçbiri kaybolmadan "
                                                             "onarıldı. Hasarlı dosya ") +
                    tırnaklıAdı(ad) + QStringLiteral(" adıyla saklandı.");
    if (an == OnarımAnı::ProgramÇalışırken) metin += QStringLiteral("\nLütfen, programı yeniden başlatınız.");
    MesajGöster(metin, controls::Icon::Information);
    return OnarımSonucu::Onarıldı;
}
