/*
 * Drives the photo chooser the way a user does: from the button of the product window, with the
 * dialog steps queued beforehand and run while the chooser is open. The fixture lays out two
 * temporary folders and puts the product window in adding mode, so each test starts from the same
 * files. Tests act inside the dialog through a lambda, then check what came out of it: message
 * boxes shown, the path and picture on the product window, the remembered folder and, in two
 * tests, the saved database row.
 */
#include "masterdata/FotografSecFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "platform/controls/FileLists.h"
#include "platform/controls/PictureBox.h"
#include "tests/masterdata/TanimlamaFixture.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString kDosyaSeçiniz = QStringLiteral("Lütfen, listeden bir fotoğraf dosyası seçiniz!");

// The product window adding a product, with the program folder and another folder of pictures.
class FotoğrafSeçimi : public TanımlamaTesti {
protected:
    FotoğrafSeçimi()
    {
        // Cleaned paths, so that they compare equal as strings to the paths the folder list
        // reports and to the remembered folder.
        programKlasörü = QDir::cleanPath(program.path());
        başkaKlasör = QDir::cleanPath(başka.path());
        // Set before any chooser opens, because the chooser takes its first folder from this
        // global, which here ends in a slash.
        ProgramKlasörü = programKlasörü + u'/';
        resimYaz(programKlasörü, QStringLiteral("manzara.bmp"), {640, 480});
        resimYaz(programKlasörü, QStringLiteral("DİKEY.JPG"), {480, 640});
        resimYaz(başkaKlasör, QStringLiteral("kare.jpg"), {500, 500});
        QFile bozuk(QDir(programKlasörü).filePath(QStringLiteral("bozuk.jpg")));
        bozuk.open(QIODevice::WriteOnly);
        // A picture name with plain text inside: it passes the name filter of the file list but
        // cannot be loaded. The text reaches the disk at the latest when the QFile is destroyed at
        // the end of the constructor, before a test opens the chooser.
        bozuk.write("resim değil");
        QFile metin(QDir(programKlasörü).filePath(QStringLiteral("not.txt")));
        metin.open(QIODevice::WriteOnly);

        ürün = &aç<ÜrünİşlemleriFormu>();
        sürme::tıkla(ürün->EkleDüğmesi);
    }

    // Kept as a void function because ASSERT_TRUE returns from the function it stands in and so
    // cannot be used directly in a constructor. The picture format follows from the extension in
    // the name.
    static void resimYaz(const QString& klasör, const QString& ad, QSize boyut)
    {
        QImage resim(boyut, QImage::Format_RGB32);
        resim.fill(Qt::darkRed);
        ASSERT_TRUE(resim.save(QDir(klasör).filePath(ad)));
    }
    // Opens the chooser from the product window and runs the action in it.
    void seçiciyle(const std::function<void(FotoğrafSeçFormu&)>& eylem)
    {
        // Queued before the click, since the click opens a modal dialog and comes back only when
        // that has closed. The cast is unchecked, so the next dialog shown must be the chooser. An
        // ASSERT that fails inside the action leaves only the action, not the test.
        runner.then([eylem](QDialog& d) { eylem(static_cast<FotoğrafSeçFormu&>(d)); });
        sürme::tıkla(ürün->FotoğrafEkleDeğiştirDüğmesi);
    }
    static QStringList dosyalar(const FotoğrafSeçFormu& s) { return sürme::metinler(*s.DosyaListesi); }
    static void dosyaSeç(FotoğrafSeçFormu& s, const QString& ad)
    {
        // A name that is not listed gives -1, the same index as no selection.
        s.DosyaListesi->setListIndex(static_cast<int>(sürme::metinler(*s.DosyaListesi).indexOf(ad)));
    }
    QString sonKlasör() { return AyarOku(SonKlasörAnahtarı); }

    ScriptedModalRunner runner;
    QTemporaryDir program;
    QTemporaryDir başka;
    QString programKlasörü;
    QString başkaKlasör;
    ÜrünİşlemleriFormu* ürün = nullptr;
};

TEST_F(FotoğrafSeçimi, TheFirstOpeningShowsThePicturesOfTheProgramFolderAndTamamAsksForAFile)
{
    bool açıkKaldı = false;
    seçiciyle([&](FotoğrafSeçFormu& s) {
        EXPECT_EQ(s.KlasörListesi->path(), programKlasörü);
        // The order ignores letter case, not.txt is left out, and the damaged picture is listed
        // because only its name counts here.
        EXPECT_EQ(dosyalar(s), (QStringList{"bozuk.jpg", "DİKEY.JPG", "manzara.bmp"}));
        EXPECT_EQ(s.DosyaListesi->listIndex(), -1);
        EXPECT_FALSE(s.ÖrnekKutusu->hasPicture());
        sürme::tıkla(s.TamamDüğmesi);
        // Read before the dialog is closed, as afterwards it could no longer show that Tamam had
        // left it open.
        açıkKaldı = s.isVisible();
        EXPECT_EQ(QApplication::focusWidget(), s.DosyaListesi);
        s.close();  // the close box
    });
    EXPECT_TRUE(açıkKaldı);
    EXPECT_EQ(boxes.texts(), QStringList{kDosyaSeçiniz});
    EXPECT_EQ(boxes.asked().at(0).icon, controls::Icon::Information);
    EXPECT_EQ(sonKlasör(), programKlasörü) << "kept on the close box too";
    EXPECT_TRUE(ürün->FotoğrafBilgisi.isEmpty());
}

TEST_F(FotoğrafSeçimi, TamamHandsThePathAndTheFittedPictureToTheProductWindow)
{
    QImage önizleme;
    seçiciyle([&](FotoğrafSeçFormu& s) {
        dosyaSeç(s, QStringLiteral("DİKEY.JPG"));
        ASSERT_TRUE(s.ÖrnekKutusu->hasPicture());
        // This copy outlives the dialog and is compared below with the picture the product window
        // received.
        önizleme = s.ÖrnekKutusu->picture();
        // The picture is 68 pixels wide in a box of 120, so it starts at column (120 - 68) / 2 =
        // 26 and column 10 lies in the left band.
        EXPECT_EQ(önizleme.pixelColor(10, 45), QColor(Qt::white)) << "white bands beside a tall picture";
        sürme::tıkla(s.TamamDüğmesi);
    });
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_TRUE(runner.showings().at(0).closedItself);
    EXPECT_EQ(runner.showings().at(0).owner, ürün);
    EXPECT_TRUE(boxes.asked().isEmpty());
    const QString yol = QDir(programKlasörü).filePath(QStringLiteral("DİKEY.JPG"));
    EXPECT_EQ(ürün->FotoğrafBilgisi, yol);
    EXPECT_EQ(ürün->ÜrünFotoğrafıKutusu->picture(), önizleme);
    EXPECT_EQ(önizleme.size(), QSize(120, 91));
    EXPECT_EQ(sonKlasör(), programKlasörü);

    // The product record takes the path when the product is saved.
    ürün->ÜrünKoduKutusu->setText(QStringLiteral("F-1"));
    ürün->ÜrünAdıKutusu->setPlainText(QStringLiteral("FOTOĞRAFLI"));
    sürme::tıkla(ürün->SilKaydetDüğmesi);
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunFotografi FROM UrunBilgileriTablosu WHERE UrunKodu='F-1'")).toText(), yol);
}

TEST_F(FotoğrafSeçimi, APathLongerThanItsFieldIsRefusedAndTheProductSavedWithoutIt)
{
    // Folders deep enough for a path of more than 255 characters, whose file name itself is short.
    QString derin = başkaKlasör;
    while (derin.size() <= 255) derin += QStringLiteral("/uzun-bir-klasör-adı");
    // Each turn of the loop adds 20 characters, so the folder ends up with 256 to 275 and the file
    // name brings 9 more with its slash. No single folder name comes near the length limits of
    // file systems; only the sum is long.
    ASSERT_TRUE(QDir().mkpath(derin));
    resimYaz(derin, QStringLiteral("foto.jpg"), {64, 48});
    bool açıkKaldı = false;
    seçiciyle([&](FotoğrafSeçFormu& s) {
        ASSERT_TRUE(s.KlasörListesi->setPath(derin));
        dosyaSeç(s, QStringLiteral("foto.jpg"));
        // The long path loads and previews normally; the refusal comes only with Tamam.
        ASSERT_TRUE(s.ÖrnekKutusu->hasPicture());
        sürme::tıkla(s.TamamDüğmesi);
        açıkKaldı = s.isVisible();
        EXPECT_EQ(QApplication::focusWidget(), s.DosyaListesi);
        s.close();
    });
    EXPECT_TRUE(açıkKaldı);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Seçtiğiniz fotoğraf dosyasının yolu 255 karakterden UZUN olduğu için "
                                                        "kaydedilemez!\r\n\r\nLütfen, daha kısa bir yoldaki bir fotoğraf "
                                                        "dosyası seçiniz.")});
    EXPECT_TRUE(ürün->FotoğrafBilgisi.isEmpty());
    EXPECT_FALSE(ürün->ÜrünFotoğrafıKutusu->hasPicture());

    ürün->ÜrünKoduKutusu->setText(QStringLiteral("F-2"));
    ürün->ÜrünAdıKutusu->setPlainText(QStringLiteral("FOTOĞRAFSIZ"));
    sürme::tıkla(ürün->SilKaydetDüğmesi);
    EXPECT_TRUE(db.value(QStringLiteral("SELECT UrunFotografi FROM UrunBilgileriTablosu WHERE UrunKodu='F-2'")).toText().isEmpty());
}

TEST_F(FotoğrafSeçimi, AFolderChosenAfterTheFileAsksForAFileAndIptalKeepsTheFolderForNextTime)
{
    seçiciyle([&](FotoğrafSeçFormu& s) {
        dosyaSeç(s, QStringLiteral("manzara.bmp"));
        ASSERT_TRUE(s.ÖrnekKutusu->hasPicture());
        // Moving to another folder drops the chosen file, so Tamam must ask again instead of
        // handing over manzara.bmp from the folder just left.
        ASSERT_TRUE(s.KlasörListesi->setPath(başkaKlasör));
        EXPECT_EQ(dosyalar(s), QStringList{"kare.jpg"});
        sürme::tıkla(s.TamamDüğmesi);
        sürme::tıkla(s.İptalDüğmesi);
    });
    EXPECT_EQ(boxes.texts(), QStringList{kDosyaSeçiniz});
    EXPECT_TRUE(ürün->FotoğrafBilgisi.isEmpty());
    EXPECT_FALSE(ürün->ÜrünFotoğrafıKutusu->hasPicture());
    EXPECT_EQ(sonKlasör(), başkaKlasör);

    QString açıldığıKlasör;
    // A second chooser from the same product window, which must start in the folder remembered on
    // İptal and not in the program folder.
    seçiciyle([&](FotoğrafSeçFormu& s) {
        açıldığıKlasör = s.KlasörListesi->path();
        sürme::esc();
    });
    EXPECT_EQ(açıldığıKlasör, başkaKlasör);
    EXPECT_TRUE(ürün->FotoğrafBilgisi.isEmpty());
}

TEST_F(FotoğrafSeçimi, ADamagedFileLeavesThePreviewAndOnlyTheGoodFileIsHandedOver)
{
    seçiciyle([&](FotoğrafSeçFormu& s) {
        dosyaSeç(s, QStringLiteral("manzara.bmp"));
        const QImage iyi = s.ÖrnekKutusu->picture();
        dosyaSeç(s, QStringLiteral("bozuk.jpg"));
        // The earlier picture stays visible although its file is no longer the chosen one, so a
        // filled preview does not mean that Tamam has something to hand over.
        EXPECT_EQ(s.ÖrnekKutusu->picture(), iyi);
        sürme::tıkla(s.TamamDüğmesi);
        EXPECT_TRUE(s.isVisible());
        dosyaSeç(s, QStringLiteral("manzara.bmp"));
        sürme::tıkla(s.TamamDüğmesi);
    });
    EXPECT_EQ(boxes.texts(), QStringList{kDosyaSeçiniz}) << "no message for the damaged file itself";
    EXPECT_EQ(ürün->FotoğrafBilgisi, QDir(programKlasörü).filePath(QStringLiteral("manzara.bmp")));
}

TEST_F(FotoğrafSeçimi, AnUnreachableDriveIsReportedAndTheProgramsDriveComesBack)
{
    seçiciyle([&](FotoğrafSeçFormu& s) {
        s.SürücüListesi->setDrives({QStringLiteral("/"), QStringLiteral("/yok/surucu")});
        // The second entry does not exist, so choosing it must bring the drive, folder and file
        // lists back to the root together, with a single message.
        s.SürücüListesi->setCurrentIndex(1);
        EXPECT_EQ(s.SürücüListesi->drive(), QStringLiteral("/"));
        EXPECT_EQ(s.KlasörListesi->path(), QStringLiteral("/"));
        EXPECT_EQ(s.DosyaListesi->folder(), QStringLiteral("/"));
        s.close();
    });
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Seçtiğiniz sürücüye ulaşılamıyor!")});
}

TEST_F(FotoğrafSeçimi, AFolderThatCannotBeReadFallsBackToTheWorkingFolderThenGivesUp)
{
    const QString öncekiÇalışma = QDir::currentPath();
    QTemporaryDir çalışma;
    resimYaz(çalışma.path(), QStringLiteral("çalışma.jpg"), {64, 48});
    // Both earlier candidates are made unreadable, the program folder and the remembered one,
    // which leaves the working folder. The chooser looks at them when it opens, so changing them
    // after the product window exists is early enough.
    ProgramKlasörü = programKlasörü + QStringLiteral("/yok/");
    AyarYaz(SonKlasörAnahtarı, başkaKlasör + QStringLiteral("/silindi"));
    ASSERT_TRUE(QDir::setCurrent(çalışma.path()));
    seçiciyle([&](FotoğrafSeçFormu& s) {
        EXPECT_EQ(dosyalar(s), QStringList{"çalışma.jpg"});
        s.close();
    });

    // Working folder gone as well: the file list stays empty, without a message and without end.
    QTemporaryDir silinecek;
    ASSERT_TRUE(QDir::setCurrent(silinecek.path()));
    // Unix lets a process delete its own working folder, which leaves the last fallback without a
    // readable folder too. ProgramKlasörü still points to a missing one from above.
    silinecek.remove();
    AyarYaz(SonKlasörAnahtarı, QString());
    seçiciyle([&](FotoğrafSeçFormu& s) {
        EXPECT_EQ(s.DosyaListesi->count(), 0);
        s.close();
    });
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(öncekiÇalışma);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
