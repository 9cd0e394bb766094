// The spreadsheet program an export finds and starts: the desktop's default application for
// workbooks, as the mimeapps.list and .desktop files of the XDG folders name it, on a machine with
// no desktop scripts on its path (the set-up script installs none).
//
// The desktop's library reads the XDG folders once in a process, so each case runs its export in
// a fresh run of this test program with the folders of its own desktop, then checks what the
// export left behind.
#include "app/output/ExcelListeDuzeni.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ListView.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <ostream>

// Texts in failure messages as text.
static void PrintTo(const QString& metin, std::ostream* akış)
{
    *akış << '"' << metin.toStdString() << '"';
}

namespace {

// The run of this program that makes the export names the folder of its desktop here.
constexpr char kMasaüstüDeğişkeni[] = "ZELVORA_DENEME_MASAUSTU";

// A list window as small as an export needs: two columns, exported as the per-firm stock list is.
class AktaranPencere : public Pencere, public İlerlemeHedefi {
public:
    AktaranPencere() : liste(new controls::ListView(this))
    {
        düzen.birleşikAlan = QStringLiteral("A1:B1");
        düzen.sonListeSütunu = 2;
    }
    void MSExceleAktar() override { ExcelListeDüzeni(düzen, *liste); }

    controls::ListView* liste;
    ExcelDüzeniDeğerleri düzen{.işKodu = 25, .sayfaAdı = QStringLiteral("Stok Listesi"), .başlıkBoyutu = 14};
};

// XDG folders holding only what a case registers, and, when it has one, a handler of workbooks:
// a .desktop file named the default application for the type in mimeapps.list, whose program
// writes the file it was given into a record.
class KendiMasaüstü {
public:
    explicit KendiMasaüstü(bool işleyiciVar)
    {
        for (const char* klasör : {"veri/applications", "ayar", "sistem-veri", "sistem-ayar", "yol", "cache"})
            QDir().mkpath(kök.filePath(QString::fromLatin1(klasör)));
        if (!işleyiciVar) return;
        const QString program = kök.filePath(QStringLiteral("tablo.sh"));
        yaz(program, "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + QFile::encodeName(kayıt()) + "'\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        yaz(kök.filePath(QStringLiteral("veri/applications/zelvora-deneme-tablosu.desktop")),
            "[Desktop Entry]\nType=Application\nName=Deneme Tablosu\nExec=" + QFile::encodeName(program) +
                " %f\nMimeType=application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;\n");
        yaz(kök.filePath(QStringLiteral("ayar/mimeapps.list")),
            "[Default Applications]\napplication/vnd.openxmlformats-officedocument.spreadsheetml.sheet=zelvora-deneme-tablosu.desktop\n");
    }

    QString kayıt() const { return kök.filePath(QStringLiteral("kayit")); }
    QStringList kitaplar() const { return QDir(kök.filePath(QStringLiteral("cache"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files); }
    QString kitapYolu(const QString& ad) const { return kök.filePath(QStringLiteral("cache/") + ad); }

    // Runs the case again in a program of its own on this desktop; its output when it failed.
    void çalıştır() const
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        const std::pair<const char*, const char*> klasörler[] = {{"XDG_DATA_HOME", "veri"},     {"XDG_CONFIG_HOME", "ayar"},
                                                                 {"XDG_DATA_DIRS", "sistem-veri"}, {"XDG_CONFIG_DIRS", "sistem-ayar"},
                                                                 {"PATH", "yol"}};
        for (const auto& [değişken, klasör] : klasörler) ortam.insert(QString::fromLatin1(değişken), kök.filePath(QString::fromLatin1(klasör)));
        ortam.insert(QString::fromLatin1(kMasaüstüDeğişkeni), kök.path());
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess süreç;
        süreç.setProcessEnvironment(ortam);
        süreç.setProcessChannelMode(QProcess::MergedChannels);
        süreç.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        ASSERT_TRUE(süreç.waitForFinished(60000));
        EXPECT_EQ(süreç.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(süreç.exitCode(), 0) << süreç.readAll().toStdString();
    }

private:
    static void yaz(const QString& yol, const QByteArray& içerik)
    {
        QFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(içerik);
    }

    QTemporaryDir kök;
};

// The run that exports: a list of two rows, exported through the button's half, the progress
// window and all, with the desktop's real registry and shell.
class ExcelProgramı : public FrameTest {
protected:
    ExcelProgramı()
        : öncekiBulucu(İlerlemeHedefiBulucusunuDeğiştir([this](std::uint8_t kod) { return kod == 25 ? &pencere : nullptr; }))
    {
        İlerlemeİşiniKaydet(25, Aktarmaİşi());
        pencere.liste->addColumn(QStringLiteral("Ürün Kodu"), 1400);
        pencere.liste->addColumn(QStringLiteral("Miktarı"), 1200);
        pencere.liste->addRow({QStringLiteral("P-100"), QStringLiteral("6.556,03")});
        pencere.liste->addRow({QStringLiteral("K-200"), QStringLiteral("34.363,26")});
    }
    ~ExcelProgramı() override
    {
        İlerlemeHedefiBulucusunuDeğiştir(öncekiBulucu);
        Formlar::HepsiniKaldır();
    }

    static bool aktaranSüreç() { return qEnvironmentVariableIsSet(kMasaüstüDeğişkeni); }
    void aktar()
    {
        const FakeFolders klasörler(QDir::tempPath(), QDir::tempPath(), qEnvironmentVariable(kMasaüstüDeğişkeni) + QStringLiteral("/cache"));
        ExceleAktarmayıBaşlat(*pencere.liste, 25, nullptr);
    }

    ScriptedModalRunner koşucu;
    AktaranPencere pencere;
    İlerlemeHedefiBulucu öncekiBulucu;
};

TEST_F(ExcelProgramı, AnExportOpensItsWorkbookWithTheDesktopsDefaultApplicationForWorkbooks)
{
    if (aktaranSüreç()) {
        aktar();
        EXPECT_EQ(boxes.texts(), QStringList());
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        return;
    }
    const KendiMasaüstü masaüstü(true);
    masaüstü.çalıştır();

    const QStringList kitaplar = masaüstü.kitaplar();
    ASSERT_EQ(kitaplar.size(), 1);
    // The handler runs beside the program, which does not wait for it.
    QFile kayıt(masaüstü.kayıt());
    for (QDeadlineTimer süre(20000); !süre.hasExpired() && kayıt.size() == 0;) QThread::msleep(50);
    ASSERT_TRUE(kayıt.open(QIODevice::ReadOnly)) << "the handler was not started";
    EXPECT_EQ(QString::fromLocal8Bit(kayıt.readAll()), masaüstü.kitapYolu(kitaplar[0]) + u'\n');
}

TEST_F(ExcelProgramı, WithoutADefaultApplicationForWorkbooksTheExportSaysNoSpreadsheetProgramIsInstalled)
{
    if (aktaranSüreç()) {
        aktar();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Bilgisayarınızda MS Excel kurulu değil!")});
        EXPECT_TRUE(koşucu.showings().empty());
        return;
    }
    const KendiMasaüstü masaüstü(false);
    masaüstü.çalıştır();

    EXPECT_EQ(masaüstü.kitaplar(), QStringList());
}

}  // namespace
