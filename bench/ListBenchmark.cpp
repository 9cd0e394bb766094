// Times the entry list as the user gets it on the generated stock of 1,000,000 movement rows: the
// list button of GirişÇıkışİşlemleriListesiFormu, offscreen, for all warehouses and all dates and
// for one year, each built through progress job 34, against a raw read of the same rows and columns
// with SQLite's own API; then a header click that sorts the built list by date and one by
// quantity; and the memory the open list holds per row. Prints each time (the best of a few runs),
// the ratios to the targets, and the figures.
#include "GeneratedDatabase.h"

#include "app/lists/DonemSecimi.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/HareketListesiPencereleri.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/jet/Jet.h"
#include "platform/jet/TextRules.h"
#include "resources/DatabasePassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int kRuns = 5;
constexpr int kDateColumn = 4;
constexpr int kQuantityColumn = 5;

double seconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The same rows as the window's query (ordinary entries of every warehouse in the period, with the
// product's code and name and the supplier's name from outer joins), each column read as text or
// number: what any program must at least do to show them.
const char* const kRawQuery =
    "SELECT p.UrunKodu, p.UrunAdi, f.FirmaAdi, g.IslemTarihi, g.GirisMiktari "
    "FROM GirisIslemleriTablosu AS g "
    "LEFT JOIN SaticiFirmaBilgileriTablosu AS f ON g.SaticiFirmaNo = f.FirmaNo "
    "LEFT JOIN UrunBilgileriTablosu AS p ON g.UrunNo = p.UrunNo "
    "WHERE g.IslemTarihi BETWEEN ?1 AND ?2 AND g.DepoNo BETWEEN 1 AND ?3 AND g.GirisNedeni < 99";

long long rawRead(sqlite3* db, const QDate& first, const QDate& last)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kRawQuery, -1, &statement, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    const QByteArray from = first.toString(Qt::ISODate).toUtf8();
    const QByteArray to = last.toString(Qt::ISODate).toUtf8();
    sqlite3_bind_text(statement, 1, from.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, to.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, bench::kWarehouses);
    long long rows = 0;
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < 4; ++column) sqlite3_column_text(statement, column);
        sum += sqlite3_column_double(statement, 4);
    }
    sqlite3_finalize(statement);
    return sum >= 0 ? rows : -rows;
}

size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

struct Build {
    const char* what;
    QDate first;  // invalid: all dates
    QDate last;
};

// The criteria as the user sets them: all warehouses, and all dates or a custom period.
void choosePeriod(GirişÇıkışİşlemleriListesiFormu& window, const Build& build)
{
    DönemSeçimi& period = *window.Dönem;
    period.TümTarihleriGösterOnayı->setChecked(!build.first.isValid());
    if (!build.first.isValid()) return;
    period.DönemSeçKutusu->setListIndex(4);  // "TARİH BELİRLE"
    period.BaşlangıçTarihiKutusu->setDate(build.first);
    period.BitişTarihiKutusu->setDate(build.last);
}

void line(const char* what, double time, double reference, const char* referenceName, double target)
{
    std::printf("%-40s %8.3f s   %-12s %8.3f s   ratio %5.2f (target %s %.1f)\n", what, time, referenceName, reference,
                time / reference, "at most", target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZELVORA_BUILD_DIR "/bench/Qlm-bench.vtb");
    return bench::reportingFailures([&] {
        if (bench::ensureGeneratedDatabase(QStringLiteral(ZELVORA_BUILD_DIR "/delivered/Qlm.vtb"), path))
            std::printf("generated %d movement rows: %s\n", bench::kMovementRows, qPrintable(path));
        jet::OpenOptions options;
        options.connect = QStringLiteral(";Pwd=") + VeritabanıParolası();
        Veritabanı = jet::Connection::open(path, options);
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the file");
        jet::registerTextRules(raw);

        HareketListesiPencereleriniKaydet();
        auto& window = Formlar::Al<GirişÇıkışİşlemleriListesiFormu>();
        window.GirişÇıkışTürüBilgisi = QStringLiteral("Giris");
        window.YükleGerekirse();
        window.setWindowTitle(QStringLiteral("Giriş İşlemleri Listesi"));
        controls::ListView& list = *window.GirişÇıkışListesi;

        const Build builds[] = {
            {"all warehouses, all dates", {}, {}},
            {"all warehouses, the year 2024", QDate(2024, 1, 1), QDate(2024, 12, 31)},
        };
        for (const Build& build : builds) {
            choosePeriod(window, build);
            window.ListeleDüğmesi_Click();  // warms the file cache for both ways
            const long long rows = rawRead(raw, window.BaşlangıçTarihi, window.BitişTarihi);
            if (rows != list.rowCount()) {
                std::printf("the list shows %d rows, the raw read gives %lld\n", list.rowCount(), rows);
                return 1;
            }
            double windowBest = 1e300, rawBest = 1e300;
            for (int i = 0; i < kRuns; ++i) {
                windowBest = std::min(windowBest, seconds([&] { window.ListeleDüğmesi_Click(); }));
                rawBest = std::min(rawBest, seconds([&] { rawRead(raw, window.BaşlangıçTarihi, window.BitişTarihi); }));
            }
            std::printf("\n%s: %lld rows (%s to %s)\n", build.what, rows, qPrintable(window.BaşlangıçTarihi.toString(Qt::ISODate)),
                        qPrintable(window.BitişTarihi.toString(Qt::ISODate)));
            line("  build through the window", windowBest, rawBest, "raw read", 3);

            for (int column : {kDateColumn, kQuantityColumn}) {
                double sortBest = 1e300;
                for (int i = 0; i < kRuns; ++i)
                    sortBest = std::min(sortBest, seconds([&] { emit list.header()->sectionClicked(column - 1); }));
                line(column == kDateColumn ? "  header click sort by date" : "  header click sort by quantity", sortBest,
                     windowBest, "build", 0.5);
            }
        }

        // The heap the open list holds: the list emptied, then built whole again.
        list.clear();
        const size_t before = heapInUse();
        choosePeriod(window, builds[0]);
        window.ListeleDüğmesi_Click();
        const size_t after = heapInUse();
        std::printf("\nmemory of the open list: %.0f bytes per row over %d rows (target under 1024)\n",
                    static_cast<double>(after - before) / list.rowCount(), list.rowCount());

        Formlar::HepsiniKaldır();
        Veritabanı.reset();
        sqlite3_close_v2(raw);
        return 0;
    });
}
