#include "app/frame/VeritabaniOnarimi.h"

#include "app/frame/BeklemeFormu.h"
#include "app/frame/HasarIsareti.h"
#include "app/frame/VeritabaniDosyasi.h"
#include "app/frame/YedekSecimi.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "platform/jet/Jet.h"
#include "platform/system/Files.h"
#include "resources/schema/NamedKeys.h"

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

std::unique_ptr<jet::FileHold> VeritabanınıTut(const QString& veritabanı)
{
    auto bekleme = std::make_shared<DosyaBeklemesi>(
        QStringLiteral("Veritabanı dosyanızı okuyan ya da ona yazan başka bir programın işini bitirmesi bekleniyor..."));
    return jet::FileHold::take(veritabanı, {[bekleme] { return bekleme->Sürsün(); }, [bekleme] { bekleme->Bitti(); }});
}

bool BaşkaProgramlardaAçık(int hataNumarası)
{
    return hataNumarası == jet::errors::kFileInUse || hataNumarası == jet::errors::kExclusivelyLocked;
}

void BaşkaMasalardaAçıkOlduğuİçinDüzeltilemediniBildir()
{
    MesajGöster(tırnaklıAdı(VeritabanıDosyasıYolu()) +
                    QStringLiteral(" adlı veritabanı dosyanız hasarlı!\nProgram başka bilgisayarlarda da açık olduğu için şimdi "
                                   "düzeltilemiyor. Lütfen, programı diğer bilgisayarlarda kapatınız; veritabanınız, program yeniden "
                                   "başlatıldığında düzeltilecek."),
                controls::Icon::Exclamation);
}

OnarımSonucu HasarlıVeritabanınıOnar(const QString& veritabanı, const QString& yedek, const QString& bağlantı, OnarımAnı an)
{
    // Written beside the database under the name a start clears when a rebuild was cut short.
    const QString yeni = veritabanı + QStringLiteral(".yeni");
    sys::files().removeFile(yeni);
    QStringList yedekler = ÖncekiYedekler(yedek);
    std::reverse(yedekler.begin(), yedekler.end());
    yedekler.prepend(yedek);
    // No other program may write the file from the first read of its rows until the rebuilt one is
    // in its place: what it wrote meanwhile would stay in the damaged file alone, and the keys it
    // was given would be handed out again. A program that has it open keeps the repair from starting.
    std::unique_ptr<jet::FileHold> kimseYok;
    try {
        kimseYok = VeritabanınıTut(veritabanı);
        jet::rebuildDatabase(*kimseYok, yeni, bağlantı, yedekler, AnahtarNumarasıTutanAlanlar());
    } catch (const std::exception&) {
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        // A hold that gave up still keeps what it held: it is let go before the user is told, so
        // that other programs do not wait on the box.
        kimseYok.reset();
        // The program's own password not taken by its own file is a password record that no longer
        // reads: damage, whose rows are not to be had either.
        if (hata.numara == jet::errors::kDatabaseDamaged || hata.numara == jet::errors::kNotValidPassword)
            return OnarımSonucu::SatırlarOkunmuyor;
        if (BaşkaProgramlardaAçık(hata.numara)) return OnarımSonucu::BaşkaProgramlardaAçık;
        onarılamadı(hata.mesaj);
        return OnarımSonucu::Olmadı;
    }
    // The rebuilt file is renamed over the damaged one, which keeps a name of its own, chosen now.
    const QString ad = HasarlıDosyaAdı(veritabanı);
    const bool yerinde = sys::replaceKeepingOld(veritabanı, yeni, ad);
    kimseYok.reset();
    if (!yerinde) {
        sys::files().removeFile(yeni);
        onarılamadı(QStringLiteral("Onarılan dosya yerine konamadı."));
        return OnarımSonucu::Olmadı;
    }
    SağlamDosyaYerinde(veritabanı);
    QString metin = tırnaklıAdı(veritabanı) + QStringLiteral(" adlı veritabanı dosyanız hasarlıydı; kayıtlarınızdan hiçbiri kaybolmadan "
                                                             "onarıldı. Hasarlı dosya ") +
                    tırnaklıAdı(ad) + QStringLiteral(" adıyla saklandı.");
    if (an == OnarımAnı::ProgramÇalışırken) metin += QStringLiteral("\nLütfen, programı yeniden başlatınız.");
    MesajGöster(metin, controls::Icon::Information);
    return OnarımSonucu::Onarıldı;
}
