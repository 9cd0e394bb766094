// Times the database layer against SQLite's own API on a generated stock of 1,000,000 movement
// rows: (a) MevcutStokSorgusu for all warehouses and dates through the layer, as a snapshot read
// to its end, against (b) the same figures by hand-written SQL; (c) compacting the file through
// the layer against a plain VACUUM INTO; (d) the check that the backup refresh runs on its
// compacted copy, through the layer against the whole PRAGMA integrity_check; (e) the whole current
// stock list built in its window, offscreen, through its progress job, against (b); (f) the first
// start of a day as the user waits for it, from the restore test through the backup refresh, the
// opening and the upgrades to the main window shown, offscreen, against (c)'s VACUUM INTO, and a
// later start of the same day; and the check of the database itself (SQLite's quick check and the
// reads of the copy's check) that the refresh runs beside the compaction. Prints each time (the best of a few runs) and the ratio layer / raw.
#include "GeneratedDatabase.h"

#include "app/frame/AnaForm.h"
#include "app/frame/BaslangicModulu.h"
#include "app/frame/VeritabaniDosyasi.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MessageBoxes.h"
#include "platform/jet/Jet.h"
#include "platform/jet/TextRules.h"
#include "platform/system/Settings.h"
#include "resources/DatabasePassword.h"
#include "stocklists/StokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRuns = 5;
const QString kLocale = QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0");
const QDate kFirstDate(2020, 1, 1);
const QDate kLastDate(2024, 12, 31);
constexpr int kReasonLimit = 99;

// What both ways read, summed over the rows: enough to tell whether they computed the same figures.
struct Figures {
    long long rows = 0;
    double entered = 0;
    double enteredWeight = 0;
    double issued = 0;
    double issuedWeight = 0;
};

struct Timings {
    double layer = 1e300;
    double raw = 1e300;
};

double seconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The best of a few runs of each way, the two ways taking turns so that a busy spell of the
// machine weighs on both alike; tidy runs after each run, untimed.
Timings bestOfTurns(const std::function<void()>& layer, const std::function<void()>& raw, const std::function<void()>& tidy = {})
{
    Timings best;
    for (int i = 0; i < kRuns; ++i) {
        best.layer = std::min(best.layer, seconds(layer));
        if (tidy) tidy();
        best.raw = std::min(best.raw, seconds(raw));
        if (tidy) tidy();
    }
    return best;
}

Figures throughLayer(jet::Connection& connection)
{
    jet::QueryDef query = connection.queryDef(QStringLiteral("MevcutStokSorgusu"));
    query.setParameter(0, jet::Value(1));
    query.setParameter(1, jet::Value(bench::kWarehouses));
    query.setParameter(2, jet::Value(kFirstDate));
    query.setParameter(3, jet::Value(kLastDate));
    query.setParameter(4, jet::Value(kReasonLimit));
    jet::Recordset rows = query.openRecordset(jet::RecordsetType::Snapshot);
    Figures figures;
    for (; !rows.eof(); rows.moveNext()) {
        ++figures.rows;
        rows.field(QStringLiteral("UrunKodu")).toText();
        rows.field(QStringLiteral("UrunAdi")).toText();
        figures.entered += rows.field(QStringLiteral("GirenToplamMiktar")).toDouble();
        figures.enteredWeight += rows.field(QStringLiteral("GirenToplamAgirlik")).toDouble();
        figures.issued += rows.field(QStringLiteral("CikanToplamMiktar")).toDouble();
        figures.issuedWeight += rows.field(QStringLiteral("CikanToplamAgirlik")).toDouble();
    }
    return figures;
}

// The same rows written directly for SQLite: entries and exits summed per product apart, then
// joined to the products.
const char* const kRawQuery =
    "SELECT p.UrunKodu, p.UrunAdi, g.Miktar, g.Miktar * p.BirimAgirligi, c.Miktar, c.Miktar * p.BirimAgirligi "
    "FROM (SELECT UrunNo, sum(GirisMiktari) AS Miktar FROM GirisIslemleriTablosu "
    "      WHERE DepoNo BETWEEN ?1 AND ?2 AND IslemTarihi BETWEEN ?3 AND ?4 AND GirisNedeni < ?5 GROUP BY UrunNo) AS g "
    "LEFT JOIN UrunBilgileriTablosu AS p ON p.UrunNo = g.UrunNo "
    "LEFT JOIN (SELECT UrunNo, sum(CikisMiktari) AS Miktar FROM CikisIslemleriTablosu "
    "      WHERE DepoNo BETWEEN ?1 AND ?2 AND IslemTarihi BETWEEN ?3 AND ?4 AND CikisNedeni < ?5 GROUP BY UrunNo) AS c "
    "ON c.UrunNo = g.UrunNo";

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    // The file's text columns declare the Turkish collation; rebuilding their indexes needs it.
    jet::registerTextRules(db);
    return db;
}

Figures throughSqlite(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kRawQuery, -1, &statement, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_bind_int(statement, 1, 1);
    sqlite3_bind_int(statement, 2, bench::kWarehouses);
    const QByteArray first = kFirstDate.toString(Qt::ISODate).toUtf8();
    const QByteArray last = kLastDate.toString(Qt::ISODate).toUtf8();
    sqlite3_bind_text(statement, 3, first.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 4, last.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 5, kReasonLimit);
    Figures figures;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++figures.rows;
        sqlite3_column_text(statement, 0);
        sqlite3_column_text(statement, 1);
        figures.entered += sqlite3_column_double(statement, 2);
        figures.enteredWeight += sqlite3_column_double(statement, 3);
        figures.issued += sqlite3_column_double(statement, 4);
        figures.issuedWeight += sqlite3_column_double(statement, 5);
    }
    sqlite3_finalize(statement);
    return figures;
}

// The current stock list as the user gets it: job 30 in the progress window runs the window's
// ListeOluştur, which reads the saved query for all warehouses and dates, fills the list and shows
// the total weight of the shown rows.
struct ListBuild {
    long long rows = 0;
    QString total;
};

ListBuild throughWindow(StokListesiFormu& window)
{
    İlerlemeİşiniÇalıştır(StokListesiFormu::kListeİşi, &window);
    return {window.StokListesi->rowCount(), window.ToplamAğırlıkKutusu->text()};
}

void vacuumInto(const QString& source, const QString& destination)
{
    sqlite3* db = openRaw(source);
    const std::string sql = "VACUUM INTO '" + destination.toStdString() + "'";
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message ? message : "VACUUM INTO");
}

bool wholeOnRaw(const QString& path)
{
    sqlite3* db = openRaw(path);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    const bool ok = sqlite3_step(statement) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return ok;
}

// The machine of a start-up in a temporary folder: the program folder holds a copy of the database,
// the Program Files folder the backup folder, and the settings are a new user's. Every message box
// the start-up would show is noted and answered No, so that a start-up that did not go as it should
// fails the benchmark.
class StartUpMachine : public controls::MessageBoxService {
public:
    explicit StartUpMachine(const QString& database) : previous_(controls::installMessageBoxService(this))
    {
        QDir(root_.path()).mkpath(QStringLiteral("program"));
        QDir(root_.path()).mkpath(QStringLiteral("pf"));
        QDir(root_.path()).mkpath(QStringLiteral("settings"));
        sys::setSettingsFolder(root_.filePath(QStringLiteral("settings")));
        qputenv("ProgramFiles", QFile::encodeName(root_.filePath(QStringLiteral("pf"))));
        ProgramKlasörü = root_.filePath(QStringLiteral("program")) + u'/';
        if (!QFile::copy(database, VeritabanıDosyasıYolu())) throw std::runtime_error("cannot copy the database");
    }
    ~StartUpMachine() override
    {
        closeMainWindow();
        controls::installMessageBoxService(previous_);
        sys::setSettingsFolder(QString());
    }
    StartUpMachine(const StartUpMachine&) = delete;
    StartUpMachine& operator=(const StartUpMachine&) = delete;

    controls::Answer show(const controls::MessageBoxRequest& request) override
    {
        boxes.append(request.text);
        return controls::Answer::No;
    }

    // The morning of a new day: the database last written yesterday, a backup from the day before.
    void newDay()
    {
        closeMainWindow();
        QDir(YedekKlasörü()).removeRecursively();
        QDir().mkpath(YedekKlasörü());
        QFile::copy(QStringLiteral(ZELVORA_BUILD_DIR "/delivered/Qlm.vtb"), YedekDosyasıYolu());
        setWritten(YedekDosyasıYolu(), QDateTime::currentDateTime().addDays(-2));
        setWritten(VeritabanıDosyasıYolu(), QDateTime::currentDateTime().addDays(-1));
    }

    // The start-up as the user waits for it, as Main runs it: from the restore test through the
    // backup refresh, the opening and the upgrades to the main window shown.
    static void startUp()
    {
        AnaFormaKadarBaşlat(VeritabanıDosyasıYolu(), YedekDosyasıYolu());
        if (!AçıkAnaForm() || !AçıkAnaForm()->isVisible()) throw std::runtime_error("the main window is not shown");
    }

    // The program as it was before a start: no main window, no connection.
    static void closeMainWindow()
    {
        delete AçıkAnaForm();
        Veritabanı.reset();
    }

    // Whether the backup was refreshed today from the database.
    static bool refreshedToday()
    {
        const QFileInfo backup(YedekDosyasıYolu());
        return backup.lastModified().date() == QDate::currentDate() && backup.size() > QFileInfo(VeritabanıDosyasıYolu()).size() / 2;
    }

    QStringList boxes;

private:
    static void setWritten(const QString& path, const QDateTime& written)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(written, QFileDevice::FileModificationTime))
            throw std::runtime_error("cannot date " + path.toStdString());
    }

    QTemporaryDir root_;
    controls::MessageBoxService* previous_;
};

bool same(const Figures& a, const Figures& b)
{
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)); };
    return a.rows == b.rows && near(a.entered, b.entered) && near(a.enteredWeight, b.enteredWeight) && near(a.issued, b.issued) &&
           near(a.issuedWeight, b.issuedWeight);
}

void print(const char* what, const Figures& f)
{
    std::printf("  %-6s %lld rows, entered %.3f (weight %.3f), issued %.3f (weight %.3f)\n", what, f.rows, f.entered, f.enteredWeight,
                f.issued, f.issuedWeight);
}

void line(const char* what, const Timings& t)
{
    std::printf("%-44s layer %8.3f s   raw %8.3f s   layer/raw %5.2f\n", what, t.layer, t.raw, t.layer / t.raw);
}

}  // namespace

int main(int argc, char** argv)
{
    // The list window is built and filled as on screen, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZELVORA_BUILD_DIR "/bench/Qlm-bench.vtb");
    const QString connect = QStringLiteral(";Pwd=") + VeritabanıParolası();
    return bench::reportingFailures([&] {
        QElapsedTimer timer;
        timer.start();
        if (bench::ensureGeneratedDatabase(QStringLiteral(ZELVORA_BUILD_DIR "/delivered/Qlm.vtb"), path))
            std::printf("generated %d movement rows in %.1f s: %s\n", bench::kMovementRows, static_cast<double>(timer.elapsed()) / 1000.0,
                        qPrintable(path));
        else
            std::printf("using the generated database %s\n", qPrintable(path));

        jet::OpenOptions options;
        options.connect = connect;
        const auto connection = jet::Connection::open(path, options);
        sqlite3* raw = openRaw(path);
        Figures layerFigures = throughLayer(*connection);  // warms the file cache for both
        const Figures rawFigures = throughSqlite(raw);
        if (!same(layerFigures, rawFigures)) {
            std::printf("the two queries disagree:\n");
            print("layer", layerFigures);
            print("raw", rawFigures);
            return 1;
        }
        std::printf("MevcutStokSorgusu: %lld rows, both ways the same figures\n", layerFigures.rows);
        const Timings query = bestOfTurns([&] { throughLayer(*connection); }, [&] { throughSqlite(raw); });

        Veritabanı = jet::Connection::open(path, options);
        StokListesiPencereleriniKaydet();
        StokListesiFormu& window = Formlar::Al<StokListesiFormu>();
        window.YükleGerekirse();
        window.IlkDepo = 1;
        window.SonDepo = bench::kWarehouses;
        window.IlkTarih = kFirstDate;
        window.SonTarih = kLastDate;
        window.Neden = kReasonLimit;
        const ListBuild built = throughWindow(window);
        if (built.rows != rawFigures.rows) {
            std::printf("the list shows %lld rows, the query gives %lld\n", built.rows, rawFigures.rows);
            return 1;
        }
        std::printf("current stock list: %lld rows, total weight %s\n", built.rows, qPrintable(built.total));
        const Timings list = bestOfTurns([&] { throughWindow(window); }, [&] { throughSqlite(raw); });
        Formlar::HepsiniKaldır();
        Veritabanı.reset();
        sqlite3_close_v2(raw);
        connection->close();

        const QString layerCopy = path + QStringLiteral(".layer-copy");
        const QString rawCopy = path + QStringLiteral(".raw-copy");
        QFile::remove(layerCopy);
        QFile::remove(rawCopy);
        const Timings compaction = bestOfTurns([&] { jet::compactDatabase(path, layerCopy, kLocale + connect, kLocale + connect); },
                                               [&] { vacuumInto(path, rawCopy); },
                                               [&] {
                                                   QFile::remove(layerCopy);
                                                   QFile::remove(rawCopy);
                                               });

        // The refresh checks its compacted copy, not the shared database.
        jet::compactDatabase(path, layerCopy, kLocale + connect, kLocale + connect);
        bool sound = true;
        const Timings check = bestOfTurns(
            [&] { sound = jet::examineDatabaseFile(layerCopy, connect, jet::Connection::Check::Compacted) == jet::Soundness::Sound && sound; },
            [&] { sound = wholeOnRaw(layerCopy) && sound; });
        QFile::remove(layerCopy);
        if (!sound) {
            std::printf("the compacted copy fails its integrity check\n");
            return 1;
        }
        // The refresh also checks the database itself, on connections of its own beside the
        // compaction and the copy's check.
        const double ownCheck = seconds([&] {
            sound = jet::examineDatabaseFile(path, connect, jet::Connection::Check::InPlace) == jet::Soundness::Sound;
        });
        if (!sound) {
            std::printf("the database fails its own check\n");
            return 1;
        }

        StartUpMachine machine(path);
        machine.newDay();
        bool refreshed = true;
        const Timings firstStart = bestOfTurns(
            [&] {
                StartUpMachine::startUp();
                refreshed = StartUpMachine::refreshedToday() && refreshed;
            },
            [&] { vacuumInto(path, rawCopy); },
            [&] {
                QFile::remove(rawCopy);
                machine.newDay();
            });
        StartUpMachine::startUp();
        const QDateTime backupWritten = QFileInfo(YedekDosyasıYolu()).lastModified();
        StartUpMachine::closeMainWindow();
        const double laterStart = seconds(StartUpMachine::startUp);
        if (!refreshed || !machine.boxes.isEmpty()) {
            std::printf("the first start of a day did not refresh the backup: %s\n", qPrintable(machine.boxes.join(u'|')));
            return 1;
        }
        if (QFileInfo(YedekDosyasıYolu()).lastModified() != backupWritten) {
            std::printf("a later start of the same day refreshed the backup again\n");
            return 1;
        }

        std::printf("\n");
        line("(a/b) MevcutStokSorgusu, snapshot read to end", query);
        line("(c) compaction against VACUUM INTO", compaction);
        line("(d) refresh's check against integrity_check", check);
        line("(e) current stock list window against (b)", list);
        line("(f) first start of a day to the main window", firstStart);
        std::printf("\nbackup refresh: check of the compacted copy %.3f s beside compaction %.3f s (check/compaction %.2f)\n",
                    check.layer, compaction.layer, check.layer / compaction.layer);
        std::printf("beside them the check of the database itself %.3f s (own check/VACUUM INTO %.2f)\n", ownCheck,
                    ownCheck / compaction.raw);
        std::printf("a later start of the same day %.3f s to the main window (no refresh)\n", laterStart);
        return 0;
    });
}
