#include "app/VeritabaniDosyasi.h"

#include "app/HataMesaji.h"
#include "app/Kaynaklar.h"
#include "app/Mesajlar.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "app/OrtakYordamlarModulu.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/RunTimeError.h"
#include "resources/DatabasePassword.h"

namespace {

const QString kVeritabanıAdı = QStringLiteral("Qlm.vtb");

QString parolaBağlantısı()
{
    return QStringLiteral(";Pwd=") + VeritabanıParolası();
}

// The Turkish collating order, so that the copy sorts and compares as the database does.
QString türkçeYerelBağlantı()
{
    return QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0") + parolaBağlantısı();
}

[[noreturn]] void veritabanınaUlaşılamıyor()
{
    MesajGöster(u'"' + kVeritabanıAdı + QStringLiteral("\" ") + MetinGetir(70), controls::Icon::Critical);
    sys::endProgramNow();
}

void klasörOluştur(const QString& klasör)
{
    if (!sys::files().createFolder(klasör))
        throw sys::RunTimeError(sys::runtime::kPathFileAccess, QStringLiteral("Yol/dosya erişim hatası: %1").arg(klasör));
}

// The compacted copy goes to a file of its own beside the backup and is checked there; only a
// copy that passed takes the backup's place, so a failed or damaged compaction leaves the last
// good backup as it was.
void yedeğeSıkıştır(const QString& veritabanı, const QString& yedek)
{
    const QString yeniYedek = yedek + QStringLiteral(".yeni");
    sys::files().removeFile(yeniYedek);  // left behind by a refresh that was cut short
    jet::compactDatabase(veritabanı, yeniYedek, türkçeYerelBağlantı(), türkçeYerelBağlantı());
    bool sağlam = false;
    HatasızAdım([&] {
        jet::OpenOptions seçenekler;
        seçenekler.readOnly = true;
        seçenekler.connect = parolaBağlantısı();
        sağlam = jet::Connection::open(yeniYedek, seçenekler)->checkIntegrity();
    });
    const bool yerineGeçti = sağlam && sys::files().copyFile(yeniYedek, yedek);
    sys::files().removeFile(yeniYedek);
    if (!yerineGeçti)
        throw jet::Error(jet::errors::kReserved,
                         QStringLiteral("Veritabanının yedeği yenilenemedi; önceki yedek korundu."));
}

}  // namespace

QString VeritabanıDosyasıYolu()
{
    return ProgramKlasörü + kVeritabanıAdı;
}

QString ÜreticiKlasörü()
{
    return ProgramFilesKlasörüGetir() + QStringLiteral("Tamrek/");
}

QString YedekKlasörü()
{
    return ÜreticiKlasörü() + QStringLiteral("Vtb Yedekleri/");
}

QString YedekDosyasıYolu()
{
    return YedekKlasörü() + QStringLiteral("Qlm.ydk");
}

void EksikVeritabanınıGeriYükle(const QString& veritabanı, const QString& yedek)
{
    if (DosyaVarMı(veritabanı)) return;
    if (!DosyaVarMı(yedek)) veritabanınaUlaşılamıyor();

    const QString soru = u'"' + kVeritabanıAdı + QStringLiteral("\" adlı veritabanı dosyanız bulunamadı.\r\nYedekten oluşturulsun mu?");
    if (MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo) == controls::Answer::No) sys::endProgramNow();
    // Without the restored file there is nothing to start on; the backup stays as it was.
    if (!sys::files().copyFile(yedek, veritabanı)) veritabanınaUlaşılamıyor();
}

void YedeğiGüncelle(const QString& veritabanı, const QString& yedek)
{
    if (DosyaVarMı(yedek)) {
        // A database whose date cannot be read is left alone, and so is its backup.
        const auto yazıldığıAn = sys::files().lastWriteTime(veritabanı);
        const QDateTime bugün(sys::clock().today(), QTime(0, 0));
        if (yazıldığıAn && bugün > *yazıldığıAn) DenetimliAdım([&] { yedeğeSıkıştır(veritabanı, yedek); });
        return;
    }
    if (!DosyaVarMı(YedekKlasörü())) {
        if (!DosyaVarMı(ÜreticiKlasörü())) DenetimliAdım([] { klasörOluştur(ÜreticiKlasörü()); });
        DenetimliAdım([] { klasörOluştur(YedekKlasörü()); });
    }
    DenetimliAdım([&] { yedeğeSıkıştır(veritabanı, yedek); });
}

void VeritabanınıAç(const QString& veritabanı)
{
    jet::OpenOptions seçenekler;
    seçenekler.connect = parolaBağlantısı();
    DenetimliAdım([&] { Veritabanı = jet::Connection::open(veritabanı, seçenekler); });
}
