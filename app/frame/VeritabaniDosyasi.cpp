#include "app/frame/VeritabaniDosyasi.h"

#include "app/frame/BeklemeFormu.h"
#include "app/frame/HasarIsareti.h"
#include "app/frame/VeritabaniOnarimi.h"
#include "app/frame/YedekSecimi.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Kaynaklar.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "platform/jet/Jet.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/FolderLock.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/RunTimeError.h"
#include "resources/DatabasePassword.h"
#include "resources/schema/NamedKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <functional>
#include <future>
#include <map>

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

// A restore whose copy did not reach the database's place: without the restored file there is
// nothing to start on, and the backup stays as it was. A folder without room for the copy is
// named, as the refresh names its own.
[[noreturn]] void geriYüklenemedi(const QString& veritabanı, const QString& yedek)
{
    if (QStorageInfo(QFileInfo(veritabanı).absolutePath()).bytesAvailable() < QFileInfo(yedek).size()) {
        MesajGöster(QStringLiteral("Veritabanı klasöründe yeterli boş alan yok!\nVeritabanınız yedekten oluşturulamadı."),
                    controls::Icon::Critical);
        sys::endProgramNow();
    }
    veritabanınaUlaşılamıyor();
}

QString hasarlıMetni()
{
    return tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız hasarlı!");
}

// The program opens its files with its own password, which a sound file of its own always takes: a
// password that does not match is a password record that no longer reads, damage like any other.
bool parolaKaydıOkunmuyor(const jet::Error& hata)
{
    return hata.number() == jet::errors::kNotValidPassword;
}

jet::Soundness dosyaDurumu(const QString& dosya, std::optional<jet::Connection::Check> denetim)
{
    try {
        return jet::examineDatabaseFile(dosya, parolaBağlantısı(), denetim);
    } catch (const jet::Error& hata) {
        if (parolaKaydıOkunmuyor(hata)) return jet::Soundness::Damaged;
        throw;
    }
}

// Runs a step that opens a file of the program's own with its password; a password record that no
// longer reads is raised as the damage it is.
template <class Adım>
void kendiParolasıyla(const Adım& adım)
{
    try {
        adım();
    } catch (const jet::Error& hata) {
        if (parolaKaydıOkunmuyor(hata)) throw jet::Error(jet::errors::kDatabaseDamaged, QStringLiteral("Parola kaydı okunamıyor."));
        throw;
    }
}

[[noreturn]] void erişimHatası(const QString& yol)
{
    throw sys::RunTimeError(sys::runtime::kPathFileAccess, QStringLiteral("Yol/dosya erişim hatası: %1").arg(yol));
}

// A folder that another program starting at the same moment made meanwhile is as good as made.
void klasörOluştur(const QString& klasör)
{
    if (!sys::files().createFolder(klasör) && !DosyaVarMı(klasör)) erişimHatası(klasör);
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
    HatasızAdım([&] { açılamıyor = dosyaDurumu(dosya, std::nullopt) == jet::Soundness::Damaged; });
    return açılamıyor;
}

// Whether the file is no database at all, whatever it was meant to hold: empty, another kind of
// file, or its first page damaged. A file that cannot be reached counts as a database.
bool veritabanıDeğil(const QString& dosya)
{
    bool değil = false;
    HatasızAdım([&] { değil = !jet::readsAsDatabase(dosya); });
    return değil;
}

void kapanacağınıBildir()
{
    MesajGöster(QStringLiteral("Program kapanacak. Veritabanınız, program yeniden başlatıldığında tekrar denetlenecek."),
                controls::Icon::Information);
}

// A damaged database that the program cannot open and that was not put right stays where it is,
// marked for the next start to look at again, and the program closes: there is nothing to go on with.
[[noreturn]] void yenidenDenetlenmekÜzereKapat(const QString& veritabanı)
{
    HasarBulundu(veritabanı);
    kapanacağınıBildir();
    sys::endProgramNow();
}

// The program writes the database in its place, and its journal and its lock beside it: a file or
// a folder that cannot be written keeps the program from starting, whatever the file holds. The
// user is told which, and nothing is touched.
void yazılamıyorsaBitir(const QString& veritabanı)
{
    QString neden;
    if (!QFileInfo(QFileInfo(veritabanı).absolutePath()).isWritable()) neden = QStringLiteral("dosyanızın klasörüne yazılamadığı");
    else if (!QFileInfo(veritabanı).isWritable()) neden = QStringLiteral("dosyanız salt okunur olduğu");
    else return;
    MesajGöster(tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı ") + neden +
                    QStringLiteral(" için program başlayamıyor! \nLütfen kontrol edip tekrar deneyiniz."),
                controls::Icon::Critical);
    sys::endProgramNow();
}

// The user is told under which name the file is kept, and why ("hasarlı olduğu için").
void kenaraAlındığınıBildir(const QString& ad, const QString& neden)
{
    MesajGöster(tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız ") + neden + u' ' + tırnaklı(ad) +
                    QStringLiteral(" adıyla saklandı."),
                controls::Icon::Exclamation);
}

// The backup about to be replaced stays beside the new one under the day it was made; of those,
// the oldest beyond a few are removed. A backup dated after today, by a clock that ran ahead, is
// named by today, so that it is not kept beyond the ones made after it.
QString öncekiYedeğinAdı(const QString& yedek)
{
    const QDate bugün = sys::clock().today();
    return ÖncekiYedekAdı(std::min(sys::files().lastWriteTime(yedek).value_or(QDateTime(bugün, QTime())).date(), bugün));
}

void eskiYedekleriAt(const QString& yedek)
{
    QStringList öncekiler = ÖncekiYedekler(yedek);
    while (öncekiler.size() > kÖncekiYedekSayısı) sys::files().removeFile(öncekiler.takeFirst());
}

bool bütünDenetimdenGeçmez(const QString& dosya)
{
    return dosyaDurumu(dosya, jet::Connection::Check::Whole) == jet::Soundness::Damaged;
}

// A damaged backup is never copied. A backup that cannot be looked at counts as sound: its copy
// tells more.
bool yedekHasarlı(const QString& yedek)
{
    bool hasarlı = false;
    HatasızAdım([&] { hasarlı = bütünDenetimdenGeçmez(yedek); });
    return hasarlı;
}

// The checks of the backups, each made once: the backup that serves is known before the user is
// told of it or asked about it, and is not checked again once they agree.
class YedekDenetimi {
public:
    explicit YedekDenetimi(QString yedek) : yedek_(std::move(yedek)) {}

    const QString& yedek() const { return yedek_; }
    bool hasarlı(const QString& dosya)
    {
        const auto [yer, yeni] = sonuçlar_.try_emplace(dosya, false);
        if (yeni) yer->second = yedekHasarlı(dosya);
        return yer->second;
    }
    std::function<bool(const QString&)> denetim()
    {
        return [this](const QString& dosya) { return hasarlı(dosya); };
    }
    // The backup itself, or the newest older one that passes where it does not; empty when none does.
    QString sağlam() { return SağlamYedekBul(yedek_, denetim()); }

private:
    QString yedek_;
    std::map<QString, bool> sonuçlar_;
};

// A backup found damaged is set aside in its folder under a name that says so, as a damaged database
// is, so that no refresh ever keeps it as an older backup; whether it was.
bool hasarlıYedeğiKenaraAl(const QString& yedek)
{
    if (!sys::files().moveFile(yedek, QFileInfo(yedek).absoluteDir().filePath(HasarlıDosyaAdı(yedek)))) return false;
    SağlamDosyaYerinde(yedek);
    return true;
}

// A damaged backup, marked so since an older backup was chosen to take the database's place in its
// stead, is set aside once the older one is in place. Where it cannot be, the user is told, and the
// mark has the next refresh check it before it is kept as an older backup.
void hasarlıYedekKenaraAlınsın(const QString& yedek)
{
    if (hasarlıYedeğiKenaraAl(yedek)) return;
    MesajGöster(tırnaklı(kYedekAdı) + QStringLiteral(" adlı yedeğiniz hasarlı olduğu halde kenara alınamadı.\n"
                                                     "Bu dosya, bir sonraki yedeklemede saklanmadan önce yeniden denetlenecek."),
                controls::Icon::Exclamation);
}

// Whether the backup is due: the database was not written today and no backup has been written
// today yet. A database that is only read keeps its date, so by the database's date alone every
// start of a day without writes would refresh again. A date after the present moment, left by a
// clock that ran ahead and was set right, tells nothing of today: such a database counts as not
// written today, and such a backup as not written today, or the refresh would wait for the clock to
// reach that date. A database whose date cannot be read is left alone, and so is its backup.
bool yenilemeZamanı(const QString& veritabanı, const QString& yedek)
{
    const QDateTime şimdi = sys::clock().now();
    const QDateTime bugün(sys::clock().today(), QTime(0, 0));
    const auto bugünYazıldı = [&](const QDateTime& an) { return bugün <= an && an <= şimdi; };
    const auto yazıldığıAn = sys::files().lastWriteTime(veritabanı);
    if (!yazıldığıAn || bugünYazıldı(*yazıldığıAn)) return false;
    const auto yedeklendiğiAn = sys::files().lastWriteTime(yedek);
    return !yedeklendiğiAn || !bugünYazıldı(*yedeklendiğiAn);
}

// A new backup. Only a copy that passes its check takes the backup's place, so a damaged database
// never replaces a good backup: the compaction copies every row and every index entry as it is,
// damage and all, and the check of the copy finds a row that no longer matches its index, or whose
// fields no longer read. What the compaction writes afresh (the pages, their chains, the free
// list) it also hides: a long text read on through a wrong page comes into the copy whole, and a
// page both free and in use is given out again by the day's writes; and the entries of an index in
// the Turkish order it sorts afresh, so that two of them out of their order, through which a name
// could be taken twice, pass in the copy. So the database itself is checked for that (SQLite's quick
// check and the reads of the copy's check, reading without writing) on connections of its own while
// the compaction and the copy's check run, rather than after them. The compacted copy is checked
// beside the backup and moved into its place, so the refresh needs room for one copy. On a failure
// the copy is removed and the error passed on; kendisiHasarlı tells whether the database itself
// failed its check. Where the database was found damaged (öncekiDenetlensin), the backup about to be
// kept as an older one is checked first, and set aside where it is damaged too.
void yeniYedekYaz(const QString& veritabanı, const QString& yedek, bool& kendisiHasarlı, bool öncekiDenetlensin)
{
    const QString yeniYedek = yedek + QStringLiteral(".yeni");
    // A journal that a write cut short left beside the database is rolled back by the first
    // connection that may write, before the check beside the compaction, which only reads, meets it.
    jet::OpenOptions paylaşılan;
    paylaşılan.connect = parolaBağlantısı();
    kendiParolasıyla([&] { jet::Connection::open(veritabanı, paylaşılan); });
    std::future<jet::Soundness> kendiDenetimi =
        std::async(std::launch::async, [veritabanı] { return dosyaDurumu(veritabanı, jet::Connection::Check::InPlace); });
    try {
        kendiParolasıyla([&] { jet::compactDatabase(veritabanı, yeniYedek, türkçeYerelBağlantı(), türkçeYerelBağlantı()); });
        if (jet::examineDatabaseFile(yeniYedek, parolaBağlantısı(), jet::Connection::Check::Compacted) == jet::Soundness::Damaged)
            throw jet::Error(jet::errors::kDatabaseDamaged, QStringLiteral("Yeni yedek denetimden geçmedi."));
        kendisiHasarlı = kendiDenetimi.get() == jet::Soundness::Damaged;
        if (kendisiHasarlı) throw jet::Error(jet::errors::kDatabaseDamaged, QStringLiteral("Veritabanı denetimden geçmedi."));
        if (öncekiDenetlensin && DosyaVarMı(yedek) && yedekHasarlı(yedek) && !hasarlıYedeğiKenaraAl(yedek)) erişimHatası(yedek);
        const bool yerinde = DosyaVarMı(yedek) ? sys::replaceKeepingOld(yedek, yeniYedek, öncekiYedeğinAdı(yedek))
                                               : sys::files().moveFile(yeniYedek, yedek);
        if (!yerinde) erişimHatası(yedek);
        eskiYedekleriAt(yedek);
    } catch (...) {
        if (kendiDenetimi.valid()) HatasızAdım([&] { kendisiHasarlı = kendiDenetimi.get() == jet::Soundness::Damaged; });
        if (kendisiHasarlı) HasarBulundu(veritabanı);
        sys::files().removeFile(yeniYedek);
        throw;
    }
}

struct YenilemeHatası {
    QString neden;
    bool veritabanıHasarlı = false;
};

// Why a refresh failed, in words the user can act on. A database that failed its own check is
// damaged; one that could not be read to the end, or whose copy did not pass its check, is itself
// looked at whole.
YenilemeHatası yenilemeHatasınınNedeni(const ÇalışmaHatası& hata, const QString& veritabanı, bool kendisiHasarlı)
{
    if (kendisiHasarlı) return {hasarlıMetni(), true};
    if (hata.numara == jet::errors::kDiskFull) return {QStringLiteral("Yedek klasöründe yeterli boş alan yok!")};
    if (!QFileInfo(YedekKlasörü()).isWritable()) return {QStringLiteral("Yedek klasörüne yazılamıyor!")};
    bool hasarlı = false;
    if (hata.numara == jet::errors::kDatabaseDamaged) HatasızAdım([&] { hasarlı = bütünDenetimdenGeçmez(veritabanı); });
    if (hasarlı) return {hasarlıMetni(), true};
    return {hata.mesaj};
}

// What became of the backups when a refresh failed. Where the database is damaged and its backup
// is to be offered, the backup kept is the one that serves: the newest older one, named by its date,
// where the backup itself is damaged too.
QString yenilenemediMetni(bool öncekiVar, YedekDenetimi* yedekler)
{
    if (!öncekiVar) return QStringLiteral("Veritabanınızın yedeği alınamadı.");
    const QString sağlam = yedekler ? yedekler->sağlam() : QString();
    const QString günü = sağlam.isEmpty() || sağlam == yedekler->yedek()
                             ? QString()
                             : sys::files().lastWriteTime(sağlam).value_or(QDateTime()).toString(QStringLiteral("dd.MM.yyyy")) +
                                   QStringLiteral(" tarihli ");
    return QStringLiteral("Veritabanınızın yedeği yenilenemedi; ") + günü + QStringLiteral("önceki yedek korundu.");
}

// The question names the time the backup that serves was made, and the name under which the
// damaged file, the only place of what was entered after that, is to be kept.
QString yedekSorusu(const QString& yedek, const QString& ad)
{
    const QString yapıldığıAn = sys::files().lastWriteTime(yedek).value_or(QDateTime()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız hasarlı; bazı kayıtlarınız okunamıyor.\r\nYedeğiniz ") +
           yapıldığıAn + QStringLiteral(" tarihinde alındı. Bu tarihten sonra girdikleriniz yalnızca ") + tırnaklı(ad) +
           QStringLiteral(" adıyla saklanacak hasarlı dosyada kalır.\r\nYedekten oluşturulsun mu?");
}

// The name the question gave, asked again once the file is held, so that no kept file is ever
// replaced: that name, or a later one where a file was kept under it meanwhile.
QString boştaKalanAd(const QString& veritabanı, const QString& ad)
{
    return sys::files().exists(QFileInfo(veritabanı).absoluteDir().filePath(ad)) ? HasarlıDosyaAdı(veritabanı) : ad;
}

enum class YedekÖnerisi { Yerinde, Hayır, BaşkaProgramlardaAçık, Olmadı };

void yedektenOluşturulamadı(std::exception_ptr hata)
{
    MesajGöster(HatayıÇöz(hata).mesaj + QStringLiteral("\nVeritabanınız yedekten oluşturulamadı."), controls::Icon::Exclamation);
}

// A database found damaged inside, with rows that no longer read: the user is offered its backup
// in its place. The file is held from before the question until the backup is in its place, so
// that no other program writes into the file about to be kept aside: another program's save waits
// and, past its wait, is refused; one that waited is written into the file that takes its place.
// That file hands out no number that the damaged one handed out. A database that other programs
// have open cannot be held: nothing is asked, nothing said, and the caller tells the user.
// Yes copies the backup beside the database, or the newest older backup that passes its check
// when the backup does not (the damaged backup then marked, and set aside once the copy is in
// place), and puts the copy in its place, the damaged file kept beside it under a dated name, and
// the mark goes; with none that passes, the program ends after its box, since going on would only
// meet the damage again, and so does a copy that could not be written. A file that cannot be
// replaced is told and left as it is, marked. No, and each of those, goes on with the damaged
// database, still marked.
YedekÖnerisi hasarlıVeritabanıYerineYedeğiÖner(const QString& veritabanı, YedekDenetimi& yedekler)
{
    const QString& yedek = yedekler.yedek();
    std::unique_ptr<jet::FileHold> kimseYok;
    try {
        kimseYok = VeritabanınıTut(veritabanı);
    } catch (const std::exception&) {
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        if (BaşkaProgramlardaAçık(hata.numara)) return YedekÖnerisi::BaşkaProgramlardaAçık;
        yedektenOluşturulamadı(std::current_exception());
        return YedekÖnerisi::Olmadı;
    }
    const QString sağlam = yedekler.sağlam();
    QString ad = HasarlıDosyaAdı(veritabanı);
    QString kaynak;
    {
        // The one wait for the user at which the program may hold its file: no other program is to
        // write the damaged file between the answer and the swap, or what it wrote would stay in the
        // file kept aside alone.
        const jet::HeldOnPurpose soruBoyunca(QStringLiteral("the backup question: nothing is written between the answer and the swap"));
        if (MesajGöster(yedekSorusu(sağlam.isEmpty() ? yedek : sağlam, ad), controls::Icon::Question,
                        controls::Buttons::YesNo) == controls::Answer::No)
            return YedekÖnerisi::Hayır;
        // Where no backup passes, nothing takes the file's place: it is let go before the box that
        // ends the program.
        if (sağlam.isEmpty()) kimseYok.reset();
        kaynak = GeriYüklenecekYedeğiSeç(yedek, yedekler.denetim());
    }
    if (kaynak.isEmpty()) return YedekÖnerisi::Hayır;
    if (kaynak != yedek) HasarBulundu(yedek);
    const QString yeni = veritabanı + QStringLiteral(".yeni");
    try {
        ad = boştaKalanAd(veritabanı, ad);
        if (!sys::files().copyFile(kaynak, yeni)) {
            kimseYok.reset();
            geriYüklenemedi(veritabanı, kaynak);
        }
        jet::carryCounters(*kimseYok, yeni, AnahtarNumarasıTutanAlanlar());
        if (!sys::replaceKeepingOld(veritabanı, yeni, ad)) erişimHatası(veritabanı);
    } catch (const std::exception&) {
        kimseYok.reset();
        sys::files().removeFile(yeni);
        yedektenOluşturulamadı(std::current_exception());
        return YedekÖnerisi::Olmadı;
    }
    kimseYok.reset();
    SağlamDosyaYerinde(veritabanı);
    if (kaynak != yedek) hasarlıYedekKenaraAlınsın(yedek);
    kenaraAlındığınıBildir(ad, QStringLiteral("hasarlı olduğu için"));
    return YedekÖnerisi::Yerinde;
}

// A damaged database that cannot be put right now because other programs have it open: the user is
// told, the mark stays for the next start, and the program ends, since it would only go on with
// the damage. A start never goes on to the main window on it.
[[noreturn]] void başkaMasalardaAçıkOlduğuİçinKapat()
{
    BaşkaMasalardaAçıkOlduğuİçinDüzeltilemediniBildir();
    sys::endProgramNow();
}

// Whether another desk keeps the start from going on: it holds the database file whole (its repair,
// its backup question, a restore), it refreshes this machine's backup, or its own start looks at the
// file, which it may put right or replace (held by the lock on the database's folder, which the
// desks of every machine share). Where none does, that lock is taken for this start.
bool başkaMasaDosyaylaUğraşıyor(const QString& veritabanı, std::unique_ptr<sys::FolderLock>& başlangıç)
{
    if (jet::isHeldWhole(veritabanı)) return true;
    if (DosyaVarMı(YedekKlasörü()) && !sys::FolderLock::take(YedekKlasörü())) return true;
    başlangıç = sys::FolderLock::take(QFileInfo(veritabanı).absolutePath());
    return !başlangıç;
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

QString HasarlıDosyaAdı(const QString& dosya)
{
    const QFileInfo bilgi(dosya);
    const QDir klasör = bilgi.absoluteDir();
    const QString kök = bilgi.completeBaseName() + QStringLiteral("-hasarli-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString ad = kök + u'.' + bilgi.suffix();
    for (int sıra = 2; sys::files().exists(klasör.filePath(ad)); ++sıra) ad = QStringLiteral("%1-%2.%3").arg(kök).arg(sıra).arg(bilgi.suffix());
    return ad;
}

void EksikVeritabanınıGeriYükle(const QString& veritabanı, const QString& yedek)
{
    yarımKalanlarıTemizle(QFileInfo(veritabanı).absolutePath(), kVeritabanıAdı);
    if (DosyaVarMı(veritabanı)) {
        yazılamıyorsaBitir(veritabanı);
        if (!veritabanıOlarakAçılamıyor(veritabanı)) return;
        // A database that does not open is damaged like any other: marked, it is looked at by the
        // refresh, which rebuilds it from its rows where they all read whole and offers the backup
        // only where they do not.
        HasarBulundu(veritabanı);
        if (!veritabanıDeğil(veritabanı) || !DosyaVarMı(yedek)) return;
        // A file that is no database at all has no rows to rebuild from: its backup is offered in
        // its place, and the file is moved aside only once the user agrees.
        YedekDenetimi yedekler(yedek);
        const YedekÖnerisi öneri = hasarlıVeritabanıYerineYedeğiÖner(veritabanı, yedekler);
        if (öneri == YedekÖnerisi::BaşkaProgramlardaAçık) başkaMasalardaAçıkOlduğuİçinKapat();
        if (öneri != YedekÖnerisi::Yerinde) yenidenDenetlenmekÜzereKapat(veritabanı);
        return;
    }
    if (!DosyaVarMı(yedek)) veritabanınaUlaşılamıyor();

    const QString soru = tırnaklı(kVeritabanıAdı) + QStringLiteral(" adlı veritabanı dosyanız bulunamadı.\r\nYedekten oluşturulsun mu?");
    if (MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo) == controls::Answer::No) sys::endProgramNow();
    YedekDenetimi yedekler(yedek);
    const QString kaynak = GeriYüklenecekYedeğiSeç(yedek, yedekler.denetim());
    if (kaynak.isEmpty()) sys::endProgramNow();
    if (kaynak != yedek) HasarBulundu(yedek);
    if (!sys::files().copyFile(kaynak, veritabanı)) geriYüklenemedi(veritabanı, kaynak);
    if (kaynak != yedek) hasarlıYedekKenaraAlınsın(yedek);
}

bool YedeğiGüncelle(const QString& veritabanı, const QString& yedek)
{
    std::unique_ptr<sys::FolderLock> kilit;
    bool öncekiVar = false;
    bool onarıldı = false;
    for (;;) {
        bool kendisiHasarlı = false;
        ÇalışmaHatası hata;
        try {
            if (!DosyaVarMı(YedekKlasörü())) {
                if (!DosyaVarMı(ÜreticiKlasörü())) klasörOluştur(ÜreticiKlasörü());
                klasörOluştur(YedekKlasörü());
            }
            // One refresh at a time: a program started at the same moment that holds the lock is
            // refreshing, or clearing what an earlier refresh left; the start waits for it, since
            // that refresh may find the database damaged and put it right.
            if (!kilit) kilit = sys::FolderLock::take(YedekKlasörü());
            if (!kilit) return false;
            yarımKalanlarıTemizle(YedekKlasörü(), kYedekAdı);
            öncekiVar = DosyaVarMı(yedek);
            // A database marked damaged is looked at now: the refresh finds the damage, or writes a
            // backup of a database that was put right meanwhile. A backup marked damaged is checked
            // before it is kept as an older one. A database rebuilt just now from its rows has its
            // backup written from the rebuilt file.
            const bool işaretli = Hasarİşaretli(veritabanı);
            const bool yedekİşaretli = Hasarİşaretli(yedek);
            if (öncekiVar && !onarıldı && !işaretli && !yedekİşaretli && !yenilemeZamanı(veritabanı, yedek)) return true;
            yeniYedekYaz(veritabanı, yedek, kendisiHasarlı, işaretli || yedekİşaretli);
            // The database passed its own check, and the backup is a checked copy of it.
            if (işaretli) SağlamDosyaYerinde(veritabanı);
            SağlamDosyaYerinde(yedek);
            return true;
        } catch (const std::exception&) {
            hata = HatayıÇöz(std::current_exception());
        }
        // Another desk took the file whole meanwhile: the start waits for it, then begins again.
        if (hata.numara == jet::errors::kExclusivelyLocked) return false;
        const YenilemeHatası neden = yenilemeHatasınınNedeni(hata, veritabanı, kendisiHasarlı);
        // The damage is marked before anything is done about it, so that a start cut short before a
        // sound file is in its place has the next one look again.
        if (neden.veritabanıHasarlı) HasarBulundu(veritabanı);
        // A damaged database whose rows all read whole is rebuilt from them in its place; only one
        // whose rows do not is offered its backup. A rebuild that could not be put in place has
        // told why, and the mark has the next start look again.
        if (neden.veritabanıHasarlı && !onarıldı) {
            const OnarımSonucu onarım = HasarlıVeritabanınıOnar(veritabanı, yedek, parolaBağlantısı(), OnarımAnı::Başlangıçta);
            if (onarım == OnarımSonucu::BaşkaProgramlardaAçık) başkaMasalardaAçıkOlduğuİçinKapat();
            if (onarım == OnarımSonucu::Olmadı) {
                if (veritabanıOlarakAçılamıyor(veritabanı)) yenidenDenetlenmekÜzereKapat(veritabanı);
                HasarlıVeritabanıylaDevamEdilsin();
                return true;
            }
            onarıldı = onarım == OnarımSonucu::Onarıldı;
            if (onarıldı) continue;
        }
        // Every other failure is the refresh's own: the user is told why, the backups stay as they
        // were, the mark stays where the database is damaged, and the start-up goes on; a damaged
        // database is offered its backup in its place, and one that does not open, kept, ends the
        // program. A start that goes on with a damaged database, told so, writes into it.
        const bool önerilecek = neden.veritabanıHasarlı && öncekiVar;
        YedekDenetimi yedekler(yedek);
        MesajGöster(neden.neden + u'\n' + yenilenemediMetni(öncekiVar, önerilecek ? &yedekler : nullptr), controls::Icon::Exclamation);
        if (önerilecek) {
            const YedekÖnerisi öneri = hasarlıVeritabanıYerineYedeğiÖner(veritabanı, yedekler);
            if (öneri == YedekÖnerisi::BaşkaProgramlardaAçık) başkaMasalardaAçıkOlduğuİçinKapat();
            if (öneri == YedekÖnerisi::Yerinde) return true;
            if (veritabanıOlarakAçılamıyor(veritabanı)) yenidenDenetlenmekÜzereKapat(veritabanı);
        }
        if (neden.veritabanıHasarlı) HasarlıVeritabanıylaDevamEdilsin();
        return true;
    }
}

bool VeritabanınıAç(const QString& veritabanı)
{
    jet::OpenOptions seçenekler;
    seçenekler.connect = parolaBağlantısı();
    try {
        kendiParolasıyla([&] { Veritabanı = jet::Connection::open(veritabanı, seçenekler); });
    } catch (const std::exception&) {
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        // Another desk holds the file whole: the start waits for it.
        if (hata.numara == jet::errors::kExclusivelyLocked) return false;
        HataMesajıGöster(hata);
        return true;
    }
    Veritabanı->setWriteCheck(HasarlıVeritabanınaYazmaDenetimi(veritabanı));
    return true;
}

void VeritabanınaKadarBaşlat(const QString& veritabanı, const QString& yedek)
{
    for (;;) {
        std::unique_ptr<sys::FolderLock> başlangıç;
        if (!SerbestKalıncayaKadarBekle(QStringLiteral("Veritabanınız, başka bir bilgisayarda denetleniyor ya da düzeltiliyor; bu iş "
                                                       "bitince program açılacak.\nBeklemek istemiyorsanız, Vazgeç düğmesine "
                                                       "basınız; program kapanacak."),
                                        [&] { return başkaMasaDosyaylaUğraşıyor(veritabanı, başlangıç); }))
            sys::endProgramNow();
        HasarlıVeritabanıylaDevamEdilsin(false);
        EksikVeritabanınıGeriYükle(veritabanı, yedek);
        if (YedeğiGüncelle(veritabanı, yedek) && VeritabanınıAç(veritabanı)) return;
    }
}

void HasarlıVeritabanınıBildir()
{
    const QString veritabanı = VeritabanıDosyasıYolu();
    const QString yedek = YedekDosyasıYolu();
    HasarBulundu(veritabanı);
    // The program's own connection must not hold the file while it is rebuilt or replaced; the
    // steps still under way find it closed.
    if (Veritabanı) Veritabanı->close();
    const OnarımSonucu onarım = HasarlıVeritabanınıOnar(veritabanı, yedek, parolaBağlantısı(), OnarımAnı::ProgramÇalışırken);
    if (onarım == OnarımSonucu::BaşkaProgramlardaAçık) return BaşkaMasalardaAçıkOlduğuİçinDüzeltilemediniBildir();
    if (onarım != OnarımSonucu::SatırlarOkunmuyor) return;
    if (!DosyaVarMı(yedek)) {
        MesajGöster(hasarlıMetni() + QStringLiteral("\nLütfen, kontrol edip tekrar deneyiniz."), controls::Icon::Exclamation);
        return;
    }
    YedekDenetimi yedekler(yedek);
    switch (hasarlıVeritabanıYerineYedeğiÖner(veritabanı, yedekler)) {
    case YedekÖnerisi::Hayır: kapanacağınıBildir(); return;
    case YedekÖnerisi::BaşkaProgramlardaAçık: BaşkaMasalardaAçıkOlduğuİçinDüzeltilemediniBildir(); return;
    case YedekÖnerisi::Olmadı: return;
    case YedekÖnerisi::Yerinde: break;
    }
    MesajGöster(QStringLiteral("Veritabanınız yedekten oluşturuldu. Lütfen, programı yeniden başlatınız."), controls::Icon::Information);
}
