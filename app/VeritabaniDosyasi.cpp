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

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kVeritabanıAdı = QStringLiteral("Qlm.vtb");
const QString kYedekAdı = QStringLiteral("Qlm.ydk");
// How many backups before the newest one are kept beside it.
constexpr int kÖncekiYedekSayısı = 3;

QString tırnaklı(const QString& ad)
{
    return u'"' + ad + u'"';
}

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
    MesajGöster(tırnaklı(kVeritabanıAdı) + u' ' + MetinGetir(70), controls::Icon::Critical);
    sys::endProgramNow();
}

[[noreturn]] void erişimHatası(const QString& yol)
{
    throw sys::RunTimeError(sys::runtime::kPathFileAccess, QStringLiteral("Yol/dosya erişim hatası: %1").arg(yol));
}

void klasörOluştur(const QString& klasör)
{
    if (!sys::files().createFolder(klasör)) erişimHatası(klasör);
}

// The files a refresh or a restore writes on its way, left behind when the program was ended in
// the middle: the copy being written beside its target (and its journal), and the hidden copies
// of older releases.
void yarımKalanlarıTemizle(const QString& klasör, const QString& hedefAdı)
{
    const QStringList kalıplar{hedefAdı + QStringLiteral(".yeni*"), hedefAdı + QStringLiteral(".copy-*"), QStringLiteral(".copy-*")};
    for (const QString& ad : sys::files().fileNames(klasör, kalıplar)) sys::files().removeFile(QDir(klasör).filePath(ad));
}

// Whether the file can be opened as a database at all; a file that cannot be reached counts as one
// that can, since its own error tells more when it is opened.
bool veritabanıOlarakAçılamıyor(const QString& dosya)
{
    bool açılamıyor = false;
    HatasızAdım([&] { açılamıyor = jet::examineDatabaseFile(dosya, parolaBağlantısı(), std::nullopt) == jet::Soundness::Damaged; });
    return açılamıyor;
}

// A database file that cannot be opened is never deleted: it is kept beside, under the time it was
// found so, and the user is told its new name. False when it could not be moved.
bool kenaraAl(const QString& veritabanı)
{
    const QDir klasör = QFileInfo(veritabanı).absoluteDir();
    const QString zaman = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString ad = QStringLiteral("Qlm-hasarli-%1.vtb").arg(zaman);
    for (int sıra = 2; sys::files().exists(klasör.filePath(ad)); ++sıra) ad = QStringLiteral("Qlm-hasarli-%1-%2.vtb").arg(zaman).arg(sıra);
    if (!sys::files().moveFile(veritabanı, klasör.filePath(ad))) return false;
    MesajGöster(tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız açılamadığı için ") + tırnaklı(ad) +
                    QStringLiteral(" adıyla saklandı."),
                controls::Icon::Exclamation);
    return true;
}

// The backups before the newest one are named by the day each was made.
const QRegularExpression& tarihliYedekAdı()
{
    static const QRegularExpression ad(QStringLiteral("^Qlm-\\d{4}-\\d{2}-\\d{2}\\.ydk$"));
    return ad;
}

// The backup about to be replaced stays beside the new one under the day it was made (a second
// name for the same file, or the file itself moved where the file system has no second names);
// of those, the oldest beyond a few are removed.
void öncekiYedeğiSakla(const QString& yedek)
{
    const QDate yapıldığıGün = sys::files().lastWriteTime(yedek).value_or(QDateTime(sys::clock().today(), QTime())).date();
    const QString saklanan = QFileInfo(yedek).absoluteDir().filePath(QStringLiteral("Qlm-%1.ydk").arg(yapıldığıGün.toString(Qt::ISODate)));
    if (!sys::files().linkFile(yedek, saklanan)) sys::files().moveFile(yedek, saklanan);
}

void eskiYedekleriAt(const QString& yedek)
{
    const QDir klasör = QFileInfo(yedek).absoluteDir();
    QStringList adlar = sys::files().fileNames(klasör.path(), {QStringLiteral("Qlm-*.ydk")}).filter(tarihliYedekAdı());
    adlar.sort();
    while (adlar.size() > kÖncekiYedekSayısı) sys::files().removeFile(klasör.filePath(adlar.takeFirst()));
}

bool bütünDenetimdenGeçmez(const QString& dosya)
{
    return jet::examineDatabaseFile(dosya, parolaBağlantısı(), jet::Connection::Check::Whole) == jet::Soundness::Damaged;
}

// Why a refresh failed, in words the user can act on. Only a database that could not be read to
// the end, or whose copy did not pass its check, is itself looked at whole.
QString yenilemeHatasınınNedeni(const ÇalışmaHatası& hata, const QString& veritabanı)
{
    if (hata.numara == jet::errors::kDiskFull) return QStringLiteral("Yedek klasöründe yeterli boş alan yok!");
    if (!QFileInfo(YedekKlasörü()).isWritable()) return QStringLiteral("Yedek klasörüne yazılamıyor!");
    bool hasarlı = false;
    if (hata.numara == jet::errors::kCannotOpenFile) HatasızAdım([&] { hasarlı = bütünDenetimdenGeçmez(veritabanı); });
    return hasarlı ? tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız hasarlı!") : hata.mesaj;
}

// A new backup. Only a copy that passes a whole check takes the backup's place, so a damaged
// database never replaces a good backup: the compaction carries a row that no longer matches its
// index into the copy, where the check finds it. The copy is checked rather than the database,
// since the check takes about ten times as long as the compaction and the database is shared:
// other programs would wait that long to write. The compacted copy is checked beside the backup and
// moved into its place, so the refresh needs room for one copy. Every failure is the refresh's
// own: the user is told why (that the database is damaged, when it is), the backups stay as they
// were, and the start-up goes on.
void yedeğiYenile(const QString& veritabanı, const QString& yedek)
{
    const bool öncekiVar = DosyaVarMı(yedek);
    const QString sonuç = öncekiVar ? QStringLiteral("Veritabanınızın yedeği yenilenemedi; önceki yedek korundu.")
                                    : QStringLiteral("Veritabanınızın yedeği alınamadı.");
    const QString yeniYedek = yedek + QStringLiteral(".yeni");
    try {
        if (!DosyaVarMı(YedekKlasörü())) {
            if (!DosyaVarMı(ÜreticiKlasörü())) klasörOluştur(ÜreticiKlasörü());
            klasörOluştur(YedekKlasörü());
        }
        jet::compactDatabase(veritabanı, yeniYedek, türkçeYerelBağlantı(), türkçeYerelBağlantı());
        if (bütünDenetimdenGeçmez(yeniYedek))
            throw jet::Error(jet::errors::kCannotOpenFile, QStringLiteral("Yeni yedek denetimden geçmedi."));
        if (öncekiVar) öncekiYedeğiSakla(yedek);
        if (!sys::files().moveFile(yeniYedek, yedek)) erişimHatası(yedek);
        eskiYedekleriAt(yedek);
    } catch (const std::exception&) {
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        sys::files().removeFile(yeniYedek);
        MesajGöster(yenilemeHatasınınNedeni(hata, veritabanı) + u'\n' + sonuç, controls::Icon::Exclamation);
    }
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
    return YedekKlasörü() + kYedekAdı;
}

void EksikVeritabanınıGeriYükle(const QString& veritabanı, const QString& yedek)
{
    yarımKalanlarıTemizle(QFileInfo(veritabanı).absolutePath(), kVeritabanıAdı);
    // A file that is no database is as good as missing when there is a backup to offer.
    if (DosyaVarMı(veritabanı) && !(DosyaVarMı(yedek) && veritabanıOlarakAçılamıyor(veritabanı) && kenaraAl(veritabanı))) return;
    if (!DosyaVarMı(yedek)) veritabanınaUlaşılamıyor();

    const QString soru = tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız bulunamadı.\r\nYedekten oluşturulsun mu?");
    if (MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo) == controls::Answer::No) sys::endProgramNow();
    // A damaged backup is never copied: nothing is written, and the user is told why.
    bool yedekHasarlı = false;
    HatasızAdım([&] { yedekHasarlı = bütünDenetimdenGeçmez(yedek); });
    if (yedekHasarlı) {
        MesajGöster(tırnaklı(kYedekAdı) + QStringLiteral(" adlı yedek dosyanız hasarlı olduğu için veritabanınız yedekten "
                                                         "oluşturulamadı! \nLütfen kontrol edip tekrar deneyiniz."),
                    controls::Icon::Critical);
        sys::endProgramNow();
    }
    // Without the restored file there is nothing to start on; the backup stays as it was.
    if (!sys::files().copyFile(yedek, veritabanı)) veritabanınaUlaşılamıyor();
}

void YedeğiGüncelle(const QString& veritabanı, const QString& yedek)
{
    if (DosyaVarMı(YedekKlasörü())) yarımKalanlarıTemizle(YedekKlasörü(), kYedekAdı);
    if (DosyaVarMı(yedek)) {
        // A database whose date cannot be read is left alone, and so is its backup.
        const auto yazıldığıAn = sys::files().lastWriteTime(veritabanı);
        const QDateTime bugün(sys::clock().today(), QTime(0, 0));
        if (!yazıldığıAn || bugün <= *yazıldığıAn) return;
    }
    yedeğiYenile(veritabanı, yedek);
}

void VeritabanınıAç(const QString& veritabanı)
{
    jet::OpenOptions seçenekler;
    seçenekler.connect = parolaBağlantısı();
    DenetimliAdım([&] { Veritabanı = jet::Connection::open(veritabanı, seçenekler); });
}
