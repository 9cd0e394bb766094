/*
 * Drives the product window the way a user would, through its boxes, buttons and list, and then
 * compares three things: what the window shows, which messages were asked, and what the database
 * holds. The fixture opens the window on first use, so a test can put rows, settings and photo
 * files in place beforehand. A typical test searches and picks a product or starts a new one,
 * fills the boxes, presses the save button and reads the row back by its code. Where two desks
 * meet, a second connection to the same file writes between the showing and the save, or while a
 * message stands. Message counts run on through a whole test, so the tests that loop over cases
 * remember the count first and look at what came after it.
 */
#include "masterdata/UrunIslemleriFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/system/Regional.h"
#include "tests/masterdata/TanimlamaFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using controls::Answer;
using controls::Icon;

// Compared whole with the message asked, line breaks included, so a change of its wording in the
// window has to be made here too.
const QString kKodYineleniyor = QStringLiteral(
    "Girmeye çalıştığınız ÜRÜN KODU daha önce girilmiş!\r\n\r\nLütfen, değiştirip yeniden deneyiniz.");

// Keeps one window per test and wraps the steps a user takes in it. The helpers reach the window
// through p(), so whichever comes first opens it.
class ÜrünPenceresi : public TanımlamaTesti {
protected:
    // Opens the window at the first call and hands out the same one afterwards. Rows and settings
    // a test needs at opening must therefore be written before its first call of this or of a
    // helper that uses it.
    ÜrünİşlemleriFormu& p() { return pencere ? *pencere : *(pencere = &aç<ÜrünİşlemleriFormu>()); }
    void yeniden()
    {
        Formlar::HepsiniKaldır();
        // Without this p() would go on handing out the window just removed instead of opening a
        // new one.
        pencere = nullptr;
    }
    // Search option 1 looks in the codes and option 0 in the names. The option is set on each
    // search, so one by code does not carry over into the next.
    void ara(const QString& metin, bool kodaGöre = false)
    {
        p().ArananÜrünKutusu->setText(metin);
        p().AramaSeçeneği.select(kodaGöre ? 1 : 0);
        sürme::tıkla(p().AraDüğmesi);
    }
    // Picks the first hit, so where several products match, the caller has to make sure that the
    // wanted one is listed first.
    void seç(const QString& metin, bool kodaGöre = false)
    {
        ara(metin, kodaGöre);
        // A failed ASSERT returns from this helper and not from the test that called it; the test
        // runs on with nothing picked.
        ASSERT_GT(p().BulunanÜrünlerListesi->count(), 0) << metin.toStdString();
        p().BulunanÜrünlerListesi->setListIndex(0);
    }
    // Leaves the window in its editing mode with nothing stored yet. The texts are set directly,
    // without moving the focus, so what a box does on being left is not exercised by this helper.
    void ekle(const QString& kod, const QString& ad)
    {
        sürme::tıkla(p().EkleDüğmesi);
        p().ÜrünKoduKutusu->setText(kod);
        p().ÜrünAdıKutusu->setPlainText(ad);
    }
    // One button serves both modes: it saves while editing and deletes while browsing. The delete
    // tests therefore call this too, with a product picked.
    void kaydet() { sürme::tıkla(p().SilKaydetDüğmesi); }
    // The mode is read from what the user can see: the button's caption, the search frame (0)
    // enabled, the product's frame (1) disabled and the photo button disabled. A window stuck
    // halfway between the modes fails both this and düzenlemeKipinde().
    bool gözatmaKipinde()
    {
        return p().SilKaydetDüğmesi->text() == QStringLiteral("Ürünü &Sil") && p().Çerçeve[0]->isEnabled() &&
               !p().Çerçeve[1]->isEnabled() && !p().FotoğrafEkleDeğiştirDüğmesi->isEnabled();
    }
    bool düzenlemeKipinde()
    {
        return p().SilKaydetDüğmesi->text() == QStringLiteral("Kaydet") && !p().Çerçeve[0]->isEnabled() &&
               p().Çerçeve[1]->isEnabled() && p().FotoğrafEkleDeğiştirDüğmesi->isEnabled() && p().FotoğrafıSilDüğmesi->isEnabled();
    }
    // The code goes into the statement as it is, so it must not contain an apostrophe. A test that
    // changes or deletes the code has to look the row up another way.
    jet::Value alan(const QString& alanAdı, const QString& kod)
    {
        return db.value(QStringLiteral("SELECT %1 FROM UrunBilgileriTablosu WHERE UrunKodu='%2'").arg(alanAdı, kod));
    }
    // The picture format follows from the extension of the name, so the name needs one Qt can
    // write, such as .jpg.
    QString resimYaz(const QString& ad, QSize boyut = {640, 480})
    {
        QImage resim(boyut, QImage::Format_RGB32);
        resim.fill(Qt::darkGreen);
        const QString yol = klasör.filePath(ad);
        resim.save(yol);
        return yol;
    }
    QWidget* odak() { return QApplication::focusWidget(); }

    // GoogleTest builds a new fixture for each test, so each has an empty folder of its own,
    // removed with its files when the fixture goes.
    QTemporaryDir klasör;
    // Borrowed: the fixture does not delete it. Null until p() opens the window, and again after
    // yeniden().
    ÜrünİşlemleriFormu* pencere = nullptr;
};

TEST_F(ÜrünPenceresi, NumberBoxesWithoutANumberStoreZeroAndRegionalNumbersAreStoredAsNumbers)
{
    // The number boxes are left untouched here, so the save itself has to supply the zeros.
    ekle(QStringLiteral("V-1"), QStringLiteral("VİDA"));
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    EXPECT_EQ(alan(QStringLiteral("BirimAgirligi"), QStringLiteral("V-1")).toDouble(), 0.0);
    // Zero has to be in the field as a value; an empty field would not do.
    EXPECT_FALSE(alan(QStringLiteral("PaketlemeAdedi"), QStringLiteral("V-1")).isNull());
    EXPECT_EQ(p().BirimAğırlığıKutusu->text(), QStringLiteral("0,00"));
    EXPECT_EQ(p().PaketlemeAdediKutusu->text(), QStringLiteral("0"));
    EXPECT_EQ(p().AskılamaSayısıKutusu->text(), QStringLiteral("0"));

    // Typed as the user types them: the boxes format on leaving, the database reads numbers.
    sürme::tıkla(p().EkleDüğmesi);
    p().ÜrünKoduKutusu->setText(QStringLiteral("V-2"));
    p().ÜrünAdıKutusu->setPlainText(QStringLiteral("VİDA 2"));
    sürme::odakla(p().BirimAğırlığıKutusu);
    sürme::yaz(p().BirimAğırlığıKutusu, QStringLiteral("1234,5"));
    // Moving to the next box is what formats the one left: 1234,5 becomes 1.234,50 with two
    // decimals, while the two count boxes get thousands separators and no decimals.
    sürme::odakla(p().PaketlemeAdediKutusu);
    EXPECT_EQ(p().BirimAğırlığıKutusu->text(), QStringLiteral("1.234,50"));
    sürme::yaz(p().PaketlemeAdediKutusu, QStringLiteral("1234"));
    sürme::odakla(p().AskılamaSayısıKutusu);
    EXPECT_EQ(p().PaketlemeAdediKutusu->text(), QStringLiteral("1.234"));
    sürme::yaz(p().AskılamaSayısıKutusu, QStringLiteral("12"));
    kaydet();

    const jet::Value ağırlık = alan(QStringLiteral("BirimAgirligi"), QStringLiteral("V-2"));
    // The box shows 1.234,50, which must not reach the field as text; the field has to hold the
    // number 1234.5.
    EXPECT_TRUE(ağırlık.isNumber());
    EXPECT_DOUBLE_EQ(ağırlık.toDouble(), 1234.5);
    EXPECT_EQ(alan(QStringLiteral("PaketlemeAdedi"), QStringLiteral("V-2")).toInteger(), 1234);
    EXPECT_EQ(alan(QStringLiteral("AskilamaSayisi"), QStringLiteral("V-2")).toInteger(), 12);
    EXPECT_EQ(p().BirimAğırlığıKutusu->text(), QStringLiteral("1.234,50")) << "shown back from the stored number";
    EXPECT_EQ(p().PaketlemeAdediKutusu->text(), QStringLiteral("1.234"));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// The number boxes show a number whole whatever their length limit, keep it up to
// 9.999.999.999.999,99 as typed and refuse more with the one message of every number box.
TEST_F(ÜrünPenceresi, NumberBoxesKeepEveryNumberAsTypedUpToTheLargest)
{
    // The fourth case types 23 digits and the box keeps 20 of them. The limit applies to the
    // digits typed and not to the formatted text, which with its six points is 26 characters long.
    // The number is beyond a signed 64-bit integer and is still shown digit for digit before the
    // save refuses it.
    const struct {
        const char* ağırlık;
        const char* paket;
        const char* askı;
        QStringList kutularda;
        int reddeden;  // the box refused (0 to 2), or -1
    } durumlar[] = {
        {"1234567,5", "1000000", "123456789", {"1.234.567,50", "1.000.000", "123.456.789"}, -1},
        {"9999999999999,99", "9999999999999", "100000000000", {"9.999.999.999.999,99", "9.999.999.999.999", "100.000.000.000"}, -1},
        {"10000000000000", "1", "1", {"10.000.000.000.000,00", "1", "1"}, 0},
        {"1", "12345678901234567890123", "1", {"1,00", "12.345.678.901.234.567.890", "1"}, 1},
        {"1", "1", "10000000000000", {"1,00", "1", "10.000.000.000.000"}, 2},
    };
    // Products of the accepted cases stay in the table, so each case takes a new code, B-1, B-2
    // and so on; a repeated one would be refused as a duplicate.
    int kod = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ağırlık);
        const qsizetype sorulmuş = boxes.texts().size();
        const QString ürünKodu = QStringLiteral("B-%1").arg(++kod);
        ekle(ürünKodu, QStringLiteral("BÜYÜK ") + ürünKodu);
        QLineEdit* const kutular[] = {p().BirimAğırlığıKutusu, p().PaketlemeAdediKutusu, p().AskılamaSayısıKutusu};
        // The first pair is spelled out to give the braced list its element type; the other two
        // are converted to it.
        for (const auto& [kutu, yazılan] : {std::pair{kutular[0], d.ağırlık}, {kutular[1], d.paket}, {kutular[2], d.askı}}) {
            sürme::odakla(kutu);
            // Emptied after the focus has arrived, so the typing does not join on to whatever the
            // box holds by then.
            kutu->clear();
            sürme::yaz(kutu, QString::fromUtf8(yazılan));
        }
        // The third box is formatted on being left as well, so the focus has to move on before the
        // texts are compared.
        sürme::odakla(p().AçıklamaKutusu);
        EXPECT_EQ(QStringList({kutular[0]->text(), kutular[1]->text(), kutular[2]->text()}), d.kutularda);
        kaydet();
        if (d.reddeden >= 0) {
            EXPECT_EQ(boxes.texts().mid(sorulmuş), QStringList(SayıSınırıMesajı()));
            // The focus goes to the box whose number was refused, so the user can correct it at
            // once; nothing else typed is lost, as the window is still editing.
            EXPECT_EQ(odak(), kutular[d.reddeden]);
            EXPECT_TRUE(düzenlemeKipinde());
            EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM UrunBilgileriTablosu WHERE UrunKodu='%1'").arg(ürünKodu)).toInteger(), 0);
            // A refused save leaves the window editing. Cancelling brings it back to browsing,
            // where the next case can start a new product.
            sürme::tıkla(p().KapatİptalDüğmesi);
            continue;
        }
        EXPECT_EQ(boxes.texts().mid(sorulmuş), QStringList());
        // The expected number is parsed from the typed text by the same regional rules. Comparing
        // exactly is sound here: 9999999999999,99 has 15 significant digits, which a double
        // carries without loss.
        EXPECT_EQ(alan(QStringLiteral("BirimAgirligi"), ürünKodu).toDouble(), *regional::parseNumber(QString::fromUtf8(d.ağırlık)));
        // Read as 64-bit, since 9999999999999 does not fit into 32 bits.
        EXPECT_EQ(alan(QStringLiteral("PaketlemeAdedi"), ürünKodu).toInteger(), QString::fromUtf8(d.paket).toLongLong());
        EXPECT_EQ(alan(QStringLiteral("AskilamaSayisi"), ürünKodu).toInteger(), QString::fromUtf8(d.askı).toLongLong());
        EXPECT_EQ(QStringList({kutular[0]->text(), kutular[1]->text(), kutular[2]->text()}), d.kutularda)
            << "shown back from the stored numbers";
    }
}

TEST_F(ÜrünPenceresi, APastedNameLosesItsTabsAndLineBreaksWhenTheBoxIsLeft)
{
    sürme::tıkla(p().EkleDüğmesi);
    p().ÜrünKoduKutusu->setText(QStringLiteral("V-1"));
    sürme::odakla(p().ÜrünAdıKutusu);
    // Holds one of each kind: a leading tab, a tab inside, a CR LF pair, a lone LF and trailing
    // spaces. Those at the ends disappear, and each one inside becomes a single space, the CR LF
    // pair included.
    p().ÜrünAdıKutusu->setPlainText(QStringLiteral("\tVİDA\t10\r\nMM'LİK\nÇELİK  "));
    sürme::odakla(p().BirimTürüKutusu);
    // The straight apostrophe has become a typographic one as well, so the name typed as MM'LİK is
    // stored with the other character.
    EXPECT_EQ(p().ÜrünAdıKutusu->toPlainText(), QStringLiteral("VİDA 10 MM’LİK ÇELİK"));
    kaydet();
    EXPECT_EQ(alan(QStringLiteral("UrunAdi"), QStringLiteral("V-1")).toText(), QStringLiteral("VİDA 10 MM’LİK ÇELİK"));

    // Enter in the name box moves on without a line break.
    sürme::tıkla(p().DeğiştirDüğmesi);
    sürme::odakla(p().ÜrünAdıKutusu);
    sürme::enter();
    EXPECT_EQ(odak(), p().BirimTürüKutusu);
    EXPECT_EQ(p().ÜrünAdıKutusu->toPlainText(), QStringLiteral("VİDA 10 MM’LİK ÇELİK"));
}

TEST_F(ÜrünPenceresi, TheCodeIsRequiredAndUniqueIgnoringCaseWhileTheOwnCodeMayChangeItsCase)
{
    // The number is kept because the code of this product changes its case below.
    const int abc = ürünEkle(QStringLiteral("ABC-1"), QStringLiteral("BİRİNCİ"));
    ürünEkle(QStringLiteral("XYZ"), QStringLiteral("İKİNCİ"));

    sürme::tıkla(p().EkleDüğmesi);
    // Code and name are both empty here, and the code is the one reported: the checks stop at the
    // first thing wrong.
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("ÜRÜN KODU boş bırakılamaz!"));
    EXPECT_EQ(odak(), p().ÜrünKoduKutusu);
    p().ÜrünKoduKutusu->setText(QStringLiteral("abc-1"));
    // Emptied on purpose. A save that filled in the zeros before checking the code would leave
    // 0,00 here.
    p().BirimAğırlığıKutusu->setText(QString());
    // The name is still empty, yet the duplicate is what gets reported, so both checks of the code
    // come before the check of the name.
    kaydet();
    EXPECT_EQ(boxes.texts().last(), kKodYineleniyor);
    EXPECT_EQ(odak(), p().ÜrünKoduKutusu);
    EXPECT_TRUE(p().BirimAğırlığıKutusu->text().isEmpty()) << "a refused save leaves the number boxes alone";
    p().ÜrünKoduKutusu->setText(QStringLiteral("YENİ"));
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("ÜRÜN ADI boş bırakılamaz!"));
    EXPECT_EQ(odak(), p().ÜrünAdıKutusu);
    p().ÜrünAdıKutusu->setPlainText(QStringLiteral("BİRİNCİ"));  // the name may repeat
    kaydet();
    EXPECT_TRUE(gözatmaKipinde());
    // One message for each of the three refusals and none for the save that went through.
    EXPECT_EQ(boxes.asked().size(), 3);

    // Changing: the own code kept or changed only in case passes; another product's code does not.
    seç(QStringLiteral("ABC"), true);
    // The cases build on one another: the second leaves the product stored as abc-1, and the third
    // starts from there. The refused one comes last because it leaves the window editing.
    const struct {
        const char* kod;
        bool kabul;
    } durumlar[] = {{"ABC-1", true}, {"abc-1", true}, {"xyz", false}};
    for (const auto& d : durumlar) {
        sürme::tıkla(p().DeğiştirDüğmesi);
        p().ÜrünKoduKutusu->setText(QString::fromUtf8(d.kod));
        kaydet();
        EXPECT_EQ(gözatmaKipinde(), d.kabul) << d.kod;
        if (!d.kabul) {
            EXPECT_EQ(boxes.texts().last(), kKodYineleniyor);
        }
    }
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM UrunBilgileriTablosu WHERE UrunKodu='abc-1'")), 1);
    // Found by its number, so the spelling of the code is compared here by Qt, which tells abc-1
    // from ABC-1.
    EXPECT_EQ(db.value(QStringLiteral("SELECT UrunKodu FROM UrunBilgileriTablosu WHERE UrunNo=%1").arg(abc)).toText(),
              QStringLiteral("abc-1"));
}

TEST_F(ÜrünPenceresi, AMissingPhotoIsReportedOnceAndItsPathCleared)
{
    // The file is not created; the path merely points into a folder that exists.
    const QString yok = klasör.filePath("silinmis.jpg");
    const int ürün = ürünEkle(QStringLiteral("F-1"), QStringLiteral("FOTOĞRAFLI"));
    // Written straight into the row before the window opens, so the window first meets the path
    // when the product is picked.
    db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunFotografi='%1' WHERE UrunNo=%2").arg(yok).arg(ürün));

    seç(QStringLiteral("FOTO"));
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().at(0).text,
              QStringLiteral("Ürün için seçtiğiniz fotoğraf dosyası bulunamadığı için fotoğraf bilgisi SİLİNECEK!\r\n\r\n"
                             "Bulunamayan Dosya: \"%1\"")
                  .arg(yok));
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Exclamation);
    EXPECT_TRUE(p().FotoğrafBilgisi.isEmpty());
    EXPECT_TRUE(alan(QStringLiteral("UrunFotografi"), QStringLiteral("F-1")).toText().isEmpty());
    EXPECT_FALSE(p().ÜrünFotoğrafıKutusu->hasPicture());
    EXPECT_EQ(p().ÜrünKoduKutusu->text(), QStringLiteral("F-1")) << "the product is shown all the same";

    // Picking the row once more must not bring the message back, as the path has been cleared by
    // then.
    p().BulunanÜrünlerListesi->setListIndex(0);
    EXPECT_EQ(boxes.asked().size(), 1);
}

// The path of a missing photo is taken from the product only while the product still holds it
// when the user has read the message, and the product is shown as it stands then: what another
// desk wrote to it while the message stood is kept and shown.
TEST_F(ÜrünPenceresi, AMissingPhotoIsForgottenOnlyWhileTheProductStillHoldsItsPath)
{
    const auto eksikMesajı = [](const QString& yol) {
        return QStringLiteral("Ürün için seçtiğiniz fotoğraf dosyası bulunamadığı için fotoğraf bilgisi SİLİNECEK!\r\n\r\n"
                              "Bulunamayan Dosya: \"%1\"")
            .arg(yol);
    };
    const QString yok = klasör.filePath("silinmis.jpg");
    // Of the three paths this is the one with a file behind it, so the case that uses it is the
    // one that ends with a picture shown.
    const QString var = resimYaz(QStringLiteral("yeni.jpg"));
    const QString başkaYok = klasör.filePath("o da yok.jpg");
    const QString ad = QStringLiteral("FOTOĞRAFLI");
    // Follow the case of another missing photo: the pick asks about the first path, the other desk
    // stores the second meanwhile, and the window then finds that one missing too. It asks again,
    // nobody writes this time, and the path is cleared, hence two messages and an empty path. In
    // the deleted case no row is left, but the window goes on showing the name.
    const struct {
        const char* ne;
        const char* başkası;  // the other desk's statement, %1 the product's number, %2 a path; nullptr: nothing
        QString yol;
        QStringList sonra;     // the stored path and name afterwards; empty: no row
        QStringList gösterilen;  // the path and name the window holds
        QStringList mesajlar;  // the boxes asked
    } durumlar[] = {
        {"nothing meanwhile", nullptr, {}, {"", ad}, {"", ad}, {eksikMesajı(yok)}},
        {"another photo given", "UPDATE UrunBilgileriTablosu SET UrunFotografi= '%2' WHERE UrunNo= %1", var, {var, ad}, {var, ad},
         {eksikMesajı(yok)}},
        {"another missing photo given", "UPDATE UrunBilgileriTablosu SET UrunFotografi= '%2' WHERE UrunNo= %1", başkaYok, {"", ad},
         {"", ad}, {eksikMesajı(yok), eksikMesajı(başkaYok)}},
        {"the name changed", "UPDATE UrunBilgileriTablosu SET UrunAdi= 'FOTOĞRAFSIZ' WHERE UrunNo= %1", {}, {"", "FOTOĞRAFSIZ"},
         {"", "FOTOĞRAFSIZ"}, {eksikMesajı(yok)}},
        {"the product deleted", "DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1", {}, {}, {"", ad}, {eksikMesajı(yok)}},
    };
    // A connection of its own, so that its write would run into any lock the window kept on the
    // product while its message stands.
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Removes the window before its table is emptied, so no case starts with a list or a
        // product left from the one before.
        yeniden();
        db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu"));
        const int ürün = ürünEkle(QStringLiteral("F-1"), ad);
        db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunFotografi='%1' WHERE UrunNo=%2").arg(yok).arg(ürün));
        const qsizetype önce = boxes.asked().size();
        {
            // The block limits the hook to this one pick. It waits for the message with the first
            // path, so the message about a second missing file does not set off another write.
            WhileAsked mesajda(eksikMesajı(yok), [&] {
                if (!d.başkası) return;
                // The statement runs while the window is showing its message. An exception would
                // travel out through the window's own code, so it is turned into a test failure
                // here.
                try {
                    masa->execute(QString::fromUtf8(d.başkası).arg(QString::number(ürün), d.yol));
                } catch (const std::exception& hata) {
                    ADD_FAILURE() << "the other desk cannot write while the message stands: " << hata.what();
                }
            });
            seç(QStringLiteral("FOTO"));
        }
        EXPECT_EQ(boxes.texts().mid(önce), d.mesajlar);
        EXPECT_EQ(kayıtAlanları(QStringLiteral("UrunBilgileriTablosu"), QStringLiteral("UrunNo"), ürün,
                                {QStringLiteral("UrunFotografi"), QStringLiteral("UrunAdi")}),
                  d.sonra);
        EXPECT_EQ((QStringList{p().FotoğrafBilgisi, p().ÜrünAdıKutusu->toPlainText()}), d.gösterilen);
        // A picture may be shown just when the window holds a path: one left standing after its
        // path was dropped fails here, and so does a path without its picture.
        EXPECT_EQ(p().ÜrünFotoğrafıKutusu->hasPicture(), !d.gösterilen.at(0).isEmpty());
    }
}

TEST_F(ÜrünPenceresi, AStoredPhotoIsShownFittedAndAPathWithAnApostropheIsStored)
{
    // The apostrophe would end a quoted SQL text early if the save did not take care of it.
    const QString yol = resimYaz(QStringLiteral("ali'nin fotoğrafı.jpg"), {500, 500});
    ekle(QStringLiteral("F-2"), QStringLiteral("KARE"));
    p().FotoğrafBilgisi = yol;  // as the photo chooser hands it over
    kaydet();
    ASSERT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(alan(QStringLiteral("UrunFotografi"), QStringLiteral("F-2")).toText(), yol);

    EXPECT_EQ(p().FotoğrafBilgisi, yol);
    ASSERT_TRUE(p().ÜrünFotoğrafıKutusu->hasPicture());
    const QImage gösterilen = p().ÜrünFotoğrafıKutusu->picture();
    // The display picture has a fixed size whatever the photo's shape. Its centre pixel must
    // belong to the photo; it is tested for not being white and not for the exact green, as JPEG
    // does not keep colours exactly.
    EXPECT_EQ(gösterilen.size(), QSize(120, 91));
    EXPECT_NE(gösterilen.pixelColor(60, 45), QColor(Qt::white));
    // The second box holds the photo at its full size, next to the fitted one.
    EXPECT_EQ(p().OrjinalFotoğrafKutusu->picture().size(), QSize(500, 500));

    // Removing the photo is stored with the next save.
    sürme::tıkla(p().DeğiştirDüğmesi);
    sürme::tıkla(p().FotoğrafıSilDüğmesi);
    EXPECT_FALSE(p().ÜrünFotoğrafıKutusu->hasPicture());
    // The button has emptied the window's box, but the row still has the path until the save.
    EXPECT_EQ(alan(QStringLiteral("UrunFotografi"), QStringLiteral("F-2")).toText(), yol);
    kaydet();
    EXPECT_TRUE(alan(QStringLiteral("UrunFotografi"), QStringLiteral("F-2")).toText().isEmpty());
}

TEST_F(ÜrünPenceresi, AFileThatIsNoPictureIsReportedAndTheProductStillShown)
{
    const QString yol = klasör.filePath("bozuk.jpg");
    QFile bozuk(yol);
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("resim değil");
    // Closed before the window reads it, so that the bytes are on disk and not in the buffer.
    bozuk.close();
    const int ürün = ürünEkle(QStringLiteral("F-3"), QStringLiteral("BOZUK FOTOĞRAFLI"));
    db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET UrunFotografi='%1' WHERE UrunNo=%2").arg(yol).arg(ürün));
    seç(QStringLiteral("BOZUK"));
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Critical);
    // The message is recognised by the number in it, so the rest of its wording is free to change.
    EXPECT_TRUE(boxes.asked().at(0).text.contains(QStringLiteral("481")));
    EXPECT_EQ(p().ÜrünAdıKutusu->toPlainText(), QStringLiteral("BOZUK FOTOĞRAFLI"));
    EXPECT_FALSE(p().ÜrünFotoğrafıKutusu->hasPicture());
}

TEST_F(ÜrünPenceresi, AFailedSaveStaysInItsModeWithItsInput)
{
    ürünEkle(QStringLiteral("A-1"), QStringLiteral("ALFA"));
    seç(QStringLiteral("ALFA"));
    // Comes after the product is stored and picked, so the write that fails is the save further
    // down.
    yalnızOkunur();
    sürme::tıkla(p().DeğiştirDüğmesi);
    p().ÜrünAdıKutusu->setPlainText(QStringLiteral("ALFA YENİ"));
    p().BirimTürüKutusu->setEditText(QStringLiteral("KOLİ"));
    kaydet();
    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked().at(0).icon, Icon::Critical);
    EXPECT_TRUE(düzenlemeKipinde());
    EXPECT_EQ(p().ÜrünAdıKutusu->toPlainText(), QStringLiteral("ALFA YENİ"));
    EXPECT_EQ(p().BirimTürüKutusu->currentText(), QStringLiteral("KOLİ"));
    // The window adds a unit type to its list after a save that succeeded, so the failed one must
    // leave the list empty.
    EXPECT_EQ(p().BirimTürüKutusu->count(), 0) << "an unsaved unit type is not remembered";
    EXPECT_EQ(alan(QStringLiteral("UrunAdi"), QStringLiteral("A-1")).toText(), QStringLiteral("ALFA"));
}

// Another desk on the same file, with a connection of its own, writes to the product between its
// showing and the save of a change: a product it changed meanwhile is not written over, the user
// is told and shown it as it stands now, still changing, and a second save typed on that is
// written; a product it deleted is told gone and leaves the list.
TEST_F(ÜrünPenceresi, AChangeNeverWritesOverWhatAnotherDeskSavedToTheProductSinceItWasShown)
{
    // What counts is whether the product's values differ from those shown when it was picked.
    // Writing the same weight again, 1.25 over 1.25, therefore raises no message, while a change
    // made before the editing began does: pressing the change button does not take a new starting
    // point.
    const struct {
        const char* ne;
        const char* başkası;  // the other desk's statement, %1 ALFA's number; nullptr: nothing
        bool değiştirmedenÖnce;  // written before Değiştir is pressed, not after the typing
        bool söylenir;
        const char* ad;  // ALFA's stored name and unit weight after the first save; nullptr: no row
        const char* ağırlık;
    } durumlar[] = {
        {"nothing meanwhile", nullptr, false, false, "ALFA YENİ", "2,50"},
        {"the unit weight changed", "UPDATE UrunBilgileriTablosu SET BirimAgirligi= 1.26 WHERE UrunNo= %1", false, true, "ALFA",
         "1,26"},
        {"the name changed", "UPDATE UrunBilgileriTablosu SET UrunAdi= 'ALFA BAŞKA' WHERE UrunNo= %1", false, true, "ALFA BAŞKA",
         "1,25"},
        {"the description changed", "UPDATE UrunBilgileriTablosu SET Aciklama= 'NOT' WHERE UrunNo= %1", false, true, "ALFA", "1,25"},
        {"the weight changed before the change began", "UPDATE UrunBilgileriTablosu SET BirimAgirligi= 1.26 WHERE UrunNo= %1",
         true, true, "ALFA", "1,26"},
        {"the same weight saved again", "UPDATE UrunBilgileriTablosu SET BirimAgirligi= 1.25 WHERE UrunNo= %1", false, false,
         "ALFA YENİ", "2,50"},
        {"another product changed", "UPDATE UrunBilgileriTablosu SET BirimAgirligi= 9, UrunAdi= 'ALFA İKİ' WHERE UrunNo<> %1",
         false, false, "ALFA YENİ", "2,50"},
        {"the product deleted", "DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= %1", false, true, nullptr, nullptr},
    };
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    // The weight is formatted to two decimals, so 1.25 compares with the table's 1,25. It needs
    // the row A-1 to exist, which is why the deleted case is finished before this is called.
    const auto saklanan = [&] {
        return QStringList{alan(QStringLiteral("UrunAdi"), QStringLiteral("A-1")).toText(),
                           regional::formatNumber(alan(QStringLiteral("BirimAgirligi"), QStringLiteral("A-1")).toDouble(), 2)};
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        yeniden();
        db.execute(QStringLiteral("DELETE * FROM UrunBilgileriTablosu"));
        const int alfa = ürünEkle(QStringLiteral("A-1"), QStringLiteral("ALFA"));
        // SQL takes a decimal point whatever the regional settings are, unlike the boxes, which
        // are given 2,50.
        db.execute(QStringLiteral("UPDATE UrunBilgileriTablosu SET BirimAgirligi= 1.25 WHERE UrunNo= %1").arg(alfa));
        // Its name also contains ALFA, so the search lists both products. It shows that a change
        // to another listed product does not block the save, and that it stays listed when the
        // first one is deleted.
        ürünEkle(QStringLiteral("A-2"), QStringLiteral("ALFA İKİ"));
        const auto başkası = [&] {
            if (d.başkası) masa->execute(QString::fromUtf8(d.başkası).arg(alfa));
        };
        seç(QStringLiteral("ALFA"));
        // The other desk's statements work on this product, so the test is pointless if the pick
        // landed on the other one.
        ASSERT_EQ(p().ÜrünKoduKutusu->text(), QStringLiteral("A-1"));
        if (d.değiştirmedenÖnce) başkası();
        const qsizetype önce = boxes.asked().size();
        sürme::tıkla(p().DeğiştirDüğmesi);
        p().ÜrünAdıKutusu->setPlainText(QStringLiteral("ALFA YENİ"));
        // Name and weight are both typed, so a save that wrote just the untouched fields over the
        // other desk's would show in one of them.
        p().BirimAğırlığıKutusu->setText(QStringLiteral("2,50"));
        if (!d.değiştirmedenÖnce) başkası();
        kaydet();
        // A null name in the table stands for a row that is gone.
        if (!d.ad) {
            // Gone: told as a pick of it is, the list loses it with nothing selected, in browse mode.
            silinmişSöylendi(önce, QStringLiteral("ürün"), QStringLiteral("ALFA"));
            EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM UrunBilgileriTablosu WHERE UrunKodu= 'A-1'")), 0);
            EXPECT_TRUE(gözatmaKipinde());
            EXPECT_EQ(sürme::metinler(*p().BulunanÜrünlerListesi), QStringList{QStringLiteral("ALFA İKİ")});
            EXPECT_EQ(p().BulunanÜrünlerListesi->listIndex(), -1);
            EXPECT_EQ(p().ÜrünKoduKutusu->text(), QString());
            EXPECT_EQ(odak(), p().BulunanÜrünlerListesi);
            continue;
        }
        başkaMasaSöylendi(önce, d.söylenir);
        // With the weight changed elsewhere this expects ALFA and 1,26: neither the typed name nor
        // the typed 2,50 was written.
        EXPECT_EQ(saklanan(), (QStringList{QString::fromUtf8(d.ad), QString::fromUtf8(d.ağırlık)}));
        if (!d.söylenir) {
            EXPECT_TRUE(gözatmaKipinde());
            continue;
        }
        // Still changing, the product shown as it stands now; a save typed on that is written.
        EXPECT_TRUE(düzenlemeKipinde());
        // The typed values have given way to the stored ones. Whatever the user wanted to change
        // has to be typed again on top of them.
        EXPECT_EQ(p().ÜrünAdıKutusu->toPlainText(), QString::fromUtf8(d.ad));
        EXPECT_EQ(p().BirimAğırlığıKutusu->text(), QString::fromUtf8(d.ağırlık));
        EXPECT_EQ(p().AçıklamaKutusu->toPlainText(), alan(QStringLiteral("Aciklama"), QStringLiteral("A-1")).toText());
        EXPECT_EQ(odak(), p().ÜrünKoduKutusu);
        // Just the name is typed again. The weight must then stay what the other desk stored, 1,26
        // for instance, and not return to the 2,50 of the first attempt.
        p().ÜrünAdıKutusu->setPlainText(QStringLiteral("ALFA YENİ"));
        kaydet();
        başkaMasaSöylendi(önce, true);
        EXPECT_TRUE(gözatmaKipinde());
        EXPECT_EQ(saklanan(), (QStringList{QStringLiteral("ALFA YENİ"), QString::fromUtf8(d.ağırlık)}));
    }
}

TEST_F(ÜrünPenceresi, SavedUnitTypesAreRememberedNewestFirstTenAtMost)
{
    // Number 1 is the newest. The settings are written before the first call of p(), as the window
    // takes its list from them.
    for (int n = 1; n <= 9; ++n) AyarYaz(BirimTürleriBölümü, SıraAnahtarı(n), QStringLiteral("B%1").arg(n));
    EXPECT_EQ(sürme::metinler(*p().BirimTürüKutusu).size(), 9);
    EXPECT_TRUE(p().BirimTürüKutusu->currentText().isEmpty()) << "the boxes start empty";

    // From B1 to B9, KOLİ goes to the front and makes ten; koli and the empty type change nothing;
    // TOP goes to the front and pushes out B9, the oldest.
    const struct {
        const char* kod;
        const char* tür;
    } kayıtlar[] = {{"K-1", "KOLİ"}, {"K-2", "koli"}, {"K-3", ""}, {"K-4", "TOP"}};
    for (const auto& k : kayıtlar) {
        ekle(QString::fromUtf8(k.kod), QStringLiteral("ÜRÜN"));
        p().BirimTürüKutusu->setEditText(QString::fromUtf8(k.tür));
        kaydet();
        ASSERT_TRUE(gözatmaKipinde()) << k.kod;
    }
    const QStringList enYeniÖnce = {"TOP", "KOLİ", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
    EXPECT_EQ(sürme::metinler(*p().BirimTürüKutusu), enYeniÖnce) << "a case-only copy and an empty type add nothing; ten are kept";
    // The list keeps the spelling KOLİ, but the product is stored with the unit type as it was
    // typed.
    EXPECT_EQ(alan(QStringLiteral("BirimTuru"), QStringLiteral("K-2")).toText(), QStringLiteral("koli"));

    yeniden();
    EXPECT_EQ(sürme::metinler(*p().BirimTürüKutusu), enYeniÖnce) << "the next opening shows the stored order";
}

TEST_F(ÜrünPenceresi, AProductWithEntriesCannotBeDeleted)
{
    const int ürün = ürünEkle(QStringLiteral("G-1"), QStringLiteral("GİRİŞLİ"));
    const int depo = depoEkle(QStringLiteral("D"), QStringLiteral("DEPO"));
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('VELİ')"));
    db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                              "IslemTarihi, GirisMiktari) VALUES (1, %1, %2, 1, 1, #3/2/2024#, 5)")
                   .arg(ürün)
                   .arg(depo));
    ürünEkle(QStringLiteral("G-2"), QStringLiteral("GİRİŞSİZ"));
    seç(QStringLiteral("GİRİŞLİ"));
    // The window is browsing, so this presses delete.
    kaydet();
    // The blocker's message is the one text asked: an entry stops the delete before the user is
    // asked to confirm it.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Bu üründen GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")});

    seç(QStringLiteral("GİRİŞSİZ"));
    // The answer is set before the press, because the question is asked and answered within the
    // click.
    boxes.answer(Answer::Yes);
    kaydet();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("Seçilen ürünü SİLMEK istediğinizden emin misiniz?"));
    // The one left is the product with the entry.
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM UrunBilgileriTablosu")), 1);
    EXPECT_EQ(p().BulunanÜrünlerListesi->count(), 0);
    EXPECT_EQ(odak(), p().BulunanÜrünlerListesi);
}

TEST_F(ÜrünPenceresi, ADeleteTheDatabaseRefusesKeepsTheProductListed)
{
    // Exits name the product (entries deleted since): the relation refuses the delete.
    const int ürün = ürünEkle(QStringLiteral("Ç-1"), QStringLiteral("ÇIKIŞLI"));
    const int depo = depoEkle(QStringLiteral("D"), QStringLiteral("DEPO"));
    db.execute(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('VELİ')"));
    // There is an exit but no entry, so the window's own check for entries finds nothing and the
    // question is asked; the refusal then comes from the database.
    db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                              "IslemTarihi, CikisMiktari, GirisIslemNo) VALUES (1, %1, %2, 1, 0, #3/2/2024#, 5, 0)")
                   .arg(ürün)
                   .arg(depo));
    seç(QStringLiteral("ÇIKIŞLI"));
    boxes.answer(Answer::Yes);
    kaydet();
    // First the question, then the error. Deleting from the list before the database had agreed
    // would show in the checks that follow, which expect the product still listed, selected and
    // displayed.
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_EQ(boxes.asked().at(1).icon, Icon::Critical);
    EXPECT_EQ(sürme::metinler(*p().BulunanÜrünlerListesi), QStringList{QStringLiteral("ÇIKIŞLI")});
    EXPECT_EQ(p().BulunanÜrünlerListesi->listIndex(), 0);
    EXPECT_EQ(p().ÜrünKoduKutusu->text(), QStringLiteral("Ç-1"));
    EXPECT_EQ(sayı(QStringLiteral("SELECT Count(*) FROM UrunBilgileriTablosu")), 1);
}

}  // namespace
