// What each of the three windows shows when it opens: its caption, labels, buttons, columns
// (hidden key columns included), reasons, the person list and the starting state; and the
// question on closing with lines.
#include "app/shared/Ayarlar.h"
#include "tests/movements/HareketFixture.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>

namespace {

// Runs the same checks over the entry, exit and transfer forms through their common base. The
// table from tanımlar() holds the expected texts and an opener for each form; a looping test opens
// a form with aç, compares it and removes it before the next one. Where a question is due, the
// answer is queued in boxes before the action that raises it. The checks rely on sorulanlar()
// giving only the questions asked since it was last read, so reading it also clears the way for
// the next check.
struct PencereTanımı {
    const char* ad;
    // Takes the base fixture because Pencereler is declared only below. The functions stored here
    // cast it back to Pencereler, so they may only be called with a fixture of that class.
    std::function<YapılacakListeDüzeni&(HareketTest&)> aç;
    QString başlık;
    QStringList etiketler;
    // The place in the list fixes the column number: entry 0 describes column 1. The size of the
    // list is also used as the number of columns in the layout test.
    QStringList sütunlar;  // title:width, right-aligned columns with ">"
    QStringList listeDüğmeleri;
    QString çerçeve;
    QString kapanışSorusu;
};

// The tests need one reference type for three different forms, so the openers below return each
// concrete form as YapılacakListeDüzeni. What only one form has must be reached by its own opener
// or by a cast, as satırEkle does.
class Pencereler : public HareketTest {
public:
    YapılacakListeDüzeni& giriş() { return girişPenceresi(); }
    YapılacakListeDüzeni& çıkış() { return çıkışPenceresi(); }
    YapılacakListeDüzeni& transfer() { return transferPenceresi(); }

protected:
    // Built anew on each call, so a test may index it or copy from it freely. The order entry,
    // exit, transfer matters to the layout test, which pairs entries 0, 1 and 2 with their
    // settings sections.
    static std::vector<PencereTanımı> tanımlar()
    {
        // Widths are in twips, and a width of 1 marks a key column that is present but practically
        // invisible. ">Miktarı:1300" means a right-aligned column captioned Miktarı, 1300 wide.
        // Captions are compared exactly, so ampersands, double spaces and trailing spaces count.
        return {
            {"entry", [](HareketTest& t) -> YapılacakListeDüzeni& { return static_cast<Pencereler&>(t).giriş(); },
             "Giriş İşlemleri",
             {"Firm&alar (Satıcılar) :", "Firma &Bul :", "Ürü&nler :", "Ürün B&ul :", "Dep&olar :", "Depo Bul :", "Ürün Kodu :",
              "Mevcut Sayı :", "Mevcut Ağırlık :", "Girişi &Yapan :", "Giriş &Tarihi :", "Giriş &Miktarı :", "Toplam Ağırlık :"},
             {"Firma No:1", "Ürün No:1", "Depo No:1", "Girişi Yapan:1", "Tarihi:1200", "Firması:1600", "Ürün Kodu:1300",
              "Ürün Adı:2000", "Depo Adı:1900", ">Miktarı:1300", ">Miktar Ağırlığı:1300"},
             {"Listeyi Stoğa &Ekle", "Girişi Listeden Çıka&r", "Listeyi Temi&zle", "&Giriş Fişi Yazdır",
              "Listeyi Microsoft E&xcel'e Aktar", "Kapat (Esc)"},
             "Girişi Yapılacak Ürün Listesi ",
             "Listenizde stoğa EKLENMEMİŞ ürünler var, devam ederseniz bu ürünler stoğa eklenmeyecek!\r\n\r\n"
             "Bu ürünleri stoğa eklemeden devam etmek istediğinize emin misiniz?"},
            {"exit", [](HareketTest& t) -> YapılacakListeDüzeni& { return static_cast<Pencereler&>(t).çıkış(); },
             "Çıkış İşlemleri",
             {"Dep&olar :", "Depo &Bul :", "Ürü&nler :", "Ürün B&ul :", "Firm&alar (Müşteriler) :", "Firma Bul :", "Mevcut Sayı :",
              "Mevcut Ağırlık :", "Çıkışı &Yapan :", "Çıkış &Tarihi :", "Çıkış &Miktarı :", "Çıkış Ne&deni :", "Toplam Ağırlık :"},
             {"Firma No:1", "Ürün No:1", "Depo No:1", "Çıkışı Yapan:1", "Çıkış Nedeni:1", "Tarihi:1200", "Firması:1900",
              "Ürün Kodu:1200", "Ürün Adı:2000", "Depo Adı:1900", ">Miktarı:1200", ">Miktar Ağırlığı:1200"},
             {"Listeyi Stoktan Çı&k", "Seçilen Çıkış Bilgisini  Listeden Çıka&r", "Listeyi Temi&zle",
              "Listeyi Microsoft E&xcel'e Aktar", "Kapat (Esc)"},
             "Çıkışı Yapılacak Ürün Listesi ",
             "Listenizde stoktan ÇIKILMAMIŞ ürünler var, devam ederseniz bu ürünler stoktan düşülmeyecek!\r\n\r\n"
             "Bu ürünleri stoktan çıkmadan devam etmek istediğinize emin misiniz?"},
            {"transfer", [](HareketTest& t) -> YapılacakListeDüzeni& { return static_cast<Pencereler&>(t).transfer(); },
             "Depodan Depoya Transfer",
             {"Ürünün Bulunduğu &Depo :", "Depo &Bul :", "Ürü&nler :", "Ürün B&ul :", "Transfer Edilecek Dep&o :", "Depo Bul :",
              "Ürün Kodu :", "Mevcut Sayı :", "Mevcut Ağırlık :", "Transferi  &Yapan :", "Transfer &Tarihi :",
              "Transfer &Miktarı :", "Toplam Ağırlık :"},
             {"Çıkan Depo No:1", "Ürün No:1", "Giren Depo No:1", "Transferi Yapan:1", "Tarihi:1200", "Çıkan Depo:1900",
              "Ürün Kodu:1200", "Ürün Adı:2000", "Giren Depo:1900", ">Miktarı:1200", ">Miktar Ağırlığı:1200"},
             {"Listeyi Transfer &Et", "Transferi Listeden Çıka&r", "Listeyi Temi&zle", "Transfer &Fişi Yazdır",
              "Listeyi Microsoft E&xcel'e Aktar", "Kapat (Esc)"},
             "Transfer Edilecek Ürün Listesi ",
             "Listenizde transfer EDİLMEMİŞ ürünler var, devam ederseniz bu ürünler transfer edilmeyecek!\r\n\r\n"
             "Bu ürünleri transfer etmeden devam etmek istediğinize emin misiniz?"},
        };
    }

    // The texts of the buttons under the list, in any order.
    static QStringList düğmeMetinleri(const YapılacakListeDüzeni& p)
    {
        QStringList metinler;
        // The search goes through all levels below the window, so the close button is found too
        // and its caption belongs in listeDüğmeleri. Only the add button is left out, as it has a
        // check of its own.
        for (QPushButton* düğme : p.findChildren<QPushButton*>())
            if (düğme != p.ListeyeEkleDüğmesi) metinler << düğme->text();
        // The search returns buttons in the order of the object tree, which says nothing about
        // what the user sees. Sorting here and in sıralı() makes the comparison depend on the
        // texts alone.
        metinler.sort();
        return metinler;
    }
    static QStringList sıralı(QStringList metinler)
    {
        // Sorts its own copy, so the table can keep the buttons in a readable order.
        metinler.sort();
        return metinler;
    }

    // A line in whatever window: the first item of each list it needs, a person and a quantity.
    void satırEkle(YapılacakListeDüzeni& p)
    {
        // The choices and boxes differ by form, so the concrete type decides which branch fills
        // them; the add button is common to all three and is pressed once at the end.
        if (auto* giriş = dynamic_cast<GirişİşlemleriFormu*>(&p)) {
            seç(giriş->FirmaListesi, 1), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
            yazVeÇık(giriş->GirişiYapanKutusu, "AHMET YILMAZ", giriş->GirişMiktarıKutusu);
            yazVeÇık(giriş->GirişMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
        } else if (auto* çıkış = dynamic_cast<ÇıkışİşlemleriFormu*>(&p)) {
            // The warehouse goes first because choosing it loads the products of the exit window.
            // A product chosen before that would be lost with the reload.
            depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(çıkış->FirmaListesi, 1);
            yazVeÇık(çıkış->ÇıkışıYapanKutusu, "AHMET YILMAZ", çıkış->ÇıkışMiktarıKutusu);
            yazVeÇık(çıkış->ÇıkışMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
            // The reason box opens with nothing chosen, so a reason must be set before the line is
            // added. Index 0 is SATIŞ.
            çıkış->ÇıkışNedeniKutusu->setCurrentIndex(0);
        } else if (auto* transfer = dynamic_cast<DepodanDepoyaTransferFormu*>(&p)) {
            // The goods leave warehouse 1 and go to warehouse 2, so source and target differ.
            depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(transfer->YeniDepoListesi, 2);
            yazVeÇık(transfer->TransferiYapanKutusu, "AHMET YILMAZ", transfer->TransferMiktarıKutusu);
            yazVeÇık(transfer->TransferMiktarıKutusu, "1", p.ListeyeEkleDüğmesi);
        }
        sürme::tıkla(p.ListeyeEkleDüğmesi);
        // Shows that the line was accepted without a message, and leaves no earlier question for
        // the caller's next read. A failure here returns from this helper only; the calling test
        // runs on.
        ASSERT_EQ(sorulanlar(), QStringList());
    }
};

TEST_F(Pencereler, OpenWithTheirCaptionsColumnsAndAnEmptyList)
{
    for (const PencereTanımı& tanım : tanımlar()) {
        SCOPED_TRACE(tanım.ad);
        YapılacakListeDüzeni& p = tanım.aç(*this);
        EXPECT_EQ(p.windowTitle(), tanım.başlık);
        EXPECT_EQ(p.size(), QSize(794, 568));
        QStringList etiketler;
        // The three forms share the Etiket array with 13 labels in use, and the table lists the
        // texts in the order of that array. A label added to a form needs both this bound and the
        // table changed.
        for (int i = 0; i < 13; ++i) etiketler << p.Etiket[i]->text();
        EXPECT_EQ(etiketler, tanım.etiketler);
        EXPECT_EQ(p.Çerçeve[0]->title(), QStringLiteral("Ürün Seçme "));
        EXPECT_EQ(p.Çerçeve[1]->title(), tanım.çerçeve);
        EXPECT_EQ(p.ListeyeEkleDüğmesi->text(), QStringLiteral("&Listeye Ekle"));
        EXPECT_EQ(düğmeMetinleri(p), sıralı(tanım.listeDüğmeleri));

        const controls::ListView& liste = p.YapılacakListe();
        QStringList sütunlar;
        // List columns are numbered from 1, unlike the label array above, so the loop runs up to
        // and including columnCount().
        for (int sütun = 1; sütun <= liste.columnCount(); ++sütun)
            sütunlar << (liste.columnAlignment(sütun) == Qt::AlignRight ? QStringLiteral(">") : QString()) +
                            liste.columnCaption(sütun) + u':' + QString::number(liste.columnWidthTwips(sütun));
        EXPECT_EQ(sütunlar, tanım.sütunlar);

        // Empty: the list's frame and its buttons disabled, the total empty; the add and close
        // buttons, the choices and the boxes ready; today in the date box; names chosen.
        EXPECT_FALSE(p.Çerçeve[1]->isEnabled());
        // A Qt widget counts as disabled when its parent is, so buttons inside the disabled frame
        // report false whatever their own setting. The close button can be enabled here only
        // because it stands outside that frame.
        for (QPushButton* düğme : p.findChildren<QPushButton*>()) {
            const bool herZaman = düğme == p.ListeyeEkleDüğmesi || düğme == p.KapatDüğmesi;
            EXPECT_EQ(düğme->isEnabled(), herZaman) << düğme->text().toStdString();
        }
        EXPECT_EQ(p.ToplamAğırlıkKutusu->text(), QString());
        EXPECT_FALSE(p.MevcutÜrünSayısıKutusu->isEnabled());
        EXPECT_FALSE(p.MevcutÜrünAğırlığıKutusu->isEnabled());
        EXPECT_EQ(p.findChild<QDateEdit*>()->date(), QDate(2026, 3, 5));
        EXPECT_TRUE(p.ÜrünKoduAdıSeçeneği->isSelected(0));
        // The options come in pairs with the first of each pair on: with four of them, 0 and 2 are
        // selected, 1 and 3 are not. Going by count() lets one line serve windows with different
        // numbers of pairs.
        for (int i = 0; i < p.DepoKoduAdıSeçeneği->count(); ++i) EXPECT_EQ(p.DepoKoduAdıSeçeneği->isSelected(i), i % 2 == 0);

        // The person box has a different name in each form, so it is found by type. The exit
        // window also has the reason box, which is not editable; the next check therefore also
        // shows that the right box was found.
        auto* kişi = p.findChild<controls::ComboBox*>();
        EXPECT_TRUE(kişi->isEditable());
        EXPECT_EQ(kişi->currentText(), QString());
        // Stops the test on a wrong count, since the lines below read items 0 and 1.
        ASSERT_EQ(kişi->count(), 2);
        EXPECT_EQ(kişi->text(0), QStringLiteral("AHMET YILMAZ"));
        EXPECT_EQ(kişi->itemData(0), 1);
        EXPECT_EQ(kişi->itemData(1), 2);

        // Closes and destroys the window, so p must not be used after this. With no lines in the
        // list no question comes up, which the check after the loop confirms for all three.
        Formlar::Kaldır(&p);
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

// Laid out for the program's 8-point dialog font: every control stands whole inside the window,
// frame or panel that holds it, beside its neighbours rather than over them, and shows its whole
// caption.
TEST_F(Pencereler, EveryControlStandsWholeInItsPlaceAndShowsItsWholeCaption)
{
    // The font belongs to the whole application and would carry over into later tests, so it is
    // kept and put back at the end. The loop uses only EXPECT checks for that reason: an ASSERT
    // would return before the font is restored.
    const QFont öncekiYazı = QApplication::font();
    QFont yazı = öncekiYazı;
    yazı.setPointSize(8);
    // Set before the windows are opened, so that they are built and measured with this font.
    QApplication::setFont(yazı);
    for (const PencereTanımı& tanım : tanımlar()) {
        SCOPED_TRACE(tanım.ad);
        YapılacakListeDüzeni& p = tanım.aç(*this);
        // The controls are checked holder by holder, taking direct children only. A child's
        // geometry is given in its parent's coordinates, so comparing it with the holder's rect()
        // or with a sibling is only valid within one holder.
        std::vector<QWidget*> kaplar = {&p, p.Çerçeve[0], p.Çerçeve[1]};
        for (int i = 0; i < p.Altlık.count(); ++i) kaplar.push_back(p.Altlık[i]);
        int denetimSayısı = 0;
        for (QWidget* kap : kaplar) {
            const QList<QWidget*> denetimler = kap->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (qsizetype i = 0; i < denetimler.size(); ++i) {
                QWidget* denetim = denetimler[i];
                // isVisibleTo() leaves out controls hidden on purpose. Children that are windows
                // themselves are skipped because their geometry is in screen coordinates.
                if (denetim->isWindow() || !denetim->isVisibleTo(&p)) continue;
                ++denetimSayısı;
                const auto* etiket = qobject_cast<QLabel*>(denetim);
                const auto* düğme = qobject_cast<QAbstractButton*>(denetim);
                // Used only in failure messages: the class name, followed by the caption where
                // there is one.
                const QString ad = QString::fromLatin1(denetim->metaObject()->className()) + u' ' +
                                   (etiket ? etiket->text() : düğme ? düğme->text() : QString());
                EXPECT_TRUE(kap->rect().contains(denetim->geometry())) << ad.toStdString() << " sticks out";
                if (etiket || düğme) {
                    // The size hint of a label or button is the room its caption needs in the
                    // current font, so anything smaller cuts the text. Other controls are checked
                    // for position and overlap only.
                    EXPECT_GE(denetim->width(), denetim->sizeHint().width()) << ad.toStdString() << " is cut";
                    EXPECT_GE(denetim->height(), denetim->sizeHint().height()) << ad.toStdString() << " is cut";
                }
                // Starting at i + 1 compares each pair once. Controls that merely touch pass: one
                // covering x 0 to 9 does not intersect one starting at 10.
                for (qsizetype j = i + 1; j < denetimler.size(); ++j)
                    if (denetimler[j]->isVisibleTo(&p) && !denetimler[j]->isWindow()) {
                        EXPECT_FALSE(denetim->geometry().intersects(denetimler[j]->geometry()))
                            << ad.toStdString() << " covers a " << denetimler[j]->metaObject()->className();
                    }
            }
        }
        // Guards against an empty pass. If the controls were hidden or the holders empty, the
        // loops above would check nothing and still succeed.
        EXPECT_GT(denetimSayısı, 40);
        Formlar::HepsiniKaldır();
    }
    QApplication::setFont(öncekiYazı);
}

TEST_F(Pencereler, ExitReasonsAreTheSevenWithTheirCodesAndNoneChosen)
{
    auto& p = çıkışPenceresi();
    QStringList nedenler;
    for (int i = 0; i < p.ÇıkışNedeniKutusu->count(); ++i)
        nedenler << p.ÇıkışNedeniKutusu->text(i) + u'=' + QString::number(p.ÇıkışNedeniKutusu->itemData(i));
    // Each text is tied to the code stored with it as item data, so a reordered list or a shifted
    // code fails here.
    EXPECT_EQ(nedenler, QStringList({"SATIŞ=0", "NUMUNE=1", "İŞÇİLİK=2", "HURDA=3", "ZAYİ=4", "FİRE=5", "HEDİYE=6"}));
    EXPECT_FALSE(p.ÇıkışNedeniKutusu->isEditable());
    EXPECT_EQ(p.ÇıkışNedeniKutusu->listIndex(), -1);
}

TEST_F(Pencereler, EntryListsKeepTheirOrderTheOthersSortByText)
{
    auto& giriş = girişPenceresi();
    // Filled against the alphabet on purpose: D-2 stays first only in a list that keeps its
    // filling order, while a sorted one puts D-1 first.
    doldur(giriş.DepoListesi, {{"D-2", 2}, {"D-1", 1}});
    EXPECT_EQ(giriş.DepoListesi->text(0), QStringLiteral("D-2"));
    EXPECT_FALSE(giriş.GirişiYapanKutusu->isSorted());
    auto& çıkış = çıkışPenceresi();
    doldur(çıkış.DepoListesi, {{"D-2", 2}, {"D-1", 1}});
    EXPECT_EQ(çıkış.DepoListesi->text(0), QStringLiteral("D-1"));
    // The key must move along with its text when the list sorts, or choosing D-1 would yield the
    // key of D-2.
    EXPECT_EQ(çıkış.DepoListesi->itemData(0), 1);
    EXPECT_TRUE(çıkış.ÜrünListesi->isSorted());
    EXPECT_TRUE(çıkış.FirmaListesi->isSorted());
    EXPECT_TRUE(çıkış.ÇıkışıYapanKutusu->isSorted());
    auto& transfer = transferPenceresi();
    for (controls::ListBox* liste : {transfer.DepoListesi, transfer.ÜrünListesi, transfer.YeniDepoListesi}) EXPECT_TRUE(liste->isSorted());
    EXPECT_TRUE(transfer.TransferiYapanKutusu->isSorted());
}

TEST_F(Pencereler, ClosingWithLinesAsksAndNoKeepsEverything)
{
    // The stock that the exit and transfer lines draw on. It is also the single entry row counted
    // at the end.
    girişYap(1, 1, "10");
    for (const PencereTanımı& tanım : tanımlar()) {
        SCOPED_TRACE(tanım.ad);
        YapılacakListeDüzeni& p = tanım.aç(*this);
        satırEkle(p);
        // Turns null when the window is destroyed, which the plain reference p cannot show.
        QPointer<YapılacakListeDüzeni> canlı(&p);

        boxes.answer(controls::Answer::No);
        // Puts the focus inside this window so that the Esc key reaches it.
        sürme::odakla(p.ListeyeEkleDüğmesi);
        sürme::esc();
        EXPECT_EQ(sorulanlar(), QStringList(tanım.kapanışSorusu));
        EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Question);
        EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::YesNo);
        EXPECT_EQ(boxes.asked().last().defaultAnswer, controls::Answer::Yes);
        // Must stop the test if the window is gone, because the next lines read through p.
        ASSERT_TRUE(canlı);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.YapılacakListe().rowCount(), 1);

        boxes.answer(controls::Answer::Yes);
        // Removing the window from code asks the same question as Esc does, so this needs its own
        // queued answer. After Yes the window is destroyed at once.
        Formlar::Kaldır(&p);
        EXPECT_EQ(sorulanlar(), QStringList(tanım.kapanışSorusu));
        EXPECT_FALSE(canlı);
    }
    // Nothing was written but the stock row of the fixture.
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM GirisIslemleriTablosu")).toInteger(), 1);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM CikisIslemleriTablosu")).toInteger(), 0);
}

TEST_F(Pencereler, TheColumnLayoutIsSavedOnClosingAndComesBackAtTheNextOpening)
{
    girişYap(1, 1, "10");
    for (const auto& [tanım, bölüm] : {std::pair{tanımlar()[0], GirişListesiBölümü}, std::pair{tanımlar()[1], ÇıkışListesiBölümü},
                                       std::pair{tanımlar()[2], TransferListesiBölümü}}) {
        SCOPED_TRACE(tanım.ad);
        YapılacakListeDüzeni& p = tanım.aç(*this);
        p.YapılacakListe().setColumnWidthTwips(6, 2500);
        // Moving column 8 to position 5 pushes columns 5, 6 and 7 one place on, to 6, 7 and 8;
        // later columns stay where they are. That is why column 5 is expected at position 6 after
        // reopening.
        p.YapılacakListe().setColumnPosition(8, 5);
        // The line makes closing ask, so both outcomes can be tried: refused, where nothing may be
        // stored yet, and accepted.
        satırEkle(p);
        // Kept open by the question: nothing is saved.
        boxes.answer(controls::Answer::No);
        sürme::tıkla(p.KapatDüğmesi);
        // The last argument is what comes back when the key has no value, so getting "yok" proves
        // that the width was not stored.
        EXPECT_EQ(AyarOku(bölüm, SütunGenişliğiAnahtarı(6), QStringLiteral("yok")), QStringLiteral("yok"));
        boxes.answer(controls::Answer::Yes);
        Formlar::Kaldır(&p);
        // Reads away the two closing questions, so the check after the loop sees only unexpected
        // ones.
        sorulanlar();
        const int sütunSayısı = static_cast<int>(tanım.sütunlar.size());
        EXPECT_EQ(AyarOku(bölüm, SütunGenişliğiAnahtarı(1), QString()), QStringLiteral("1"));
        EXPECT_EQ(AyarOku(bölüm, SütunGenişliğiAnahtarı(6), QString()), QStringLiteral("2500"));
        EXPECT_EQ(AyarOku(bölüm, SütunKonumuAnahtarı(8), QString()), QStringLiteral("5"));
        // The last column was not touched by the move, so it is stored with its own number as
        // position: 11 for entry, 12 for exit. This also shows that saving reaches the end of the
        // list.
        EXPECT_EQ(AyarOku(bölüm, SütunKonumuAnahtarı(sütunSayısı), QString()), QString::number(sütunSayısı));

        // A new window object, so the values below can only have come from the stored settings.
        YapılacakListeDüzeni& yeni = tanım.aç(*this);
        EXPECT_EQ(yeni.YapılacakListe().columnWidthTwips(6), 2500);
        EXPECT_EQ(yeni.YapılacakListe().columnPosition(8), 5);
        EXPECT_EQ(yeni.YapılacakListe().columnPosition(5), 6);
        Formlar::Kaldır(&yeni);
    }
    EXPECT_EQ(sorulanlar(), QStringList());
}

TEST_F(Pencereler, ClosingAnEmptyWindowAsksNothing)
{
    auto& p = girişPenceresi();
    QPointer<GirişİşlemleriFormu> canlı(&p);
    sürme::tıkla(p.KapatDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    // Accepts both ways of closing: the window may already be destroyed, leaving the pointer null,
    // or still exist but be hidden.
    EXPECT_FALSE(canlı && canlı->isVisible());
}

// Typing on in a find box whose choice stays the same runs the list's click no more: the exit
// window neither reloads the warehouse's products nor drops the product chosen meanwhile.
TEST_F(Pencereler, TypingOnInTheFindBoxKeepsTheWarehouseAndTheProductChosen)
{
    // Gives warehouse 1 exactly one product, so the list has something to choose and a known count
    // once the warehouse is found.
    girişYap(1, 1, "10");
    auto& p = çıkışPenceresi();
    sürme::odakla(p.DepoBulKutusu);
    sürme::yaz(p.DepoBulKutusu, QStringLiteral("M"));
    ASSERT_EQ(p.DepoListesi->itemData(p.DepoListesi->listIndex()), 1);
    ASSERT_EQ(p.ÜrünListesi->count(), 1);
    seç(p.ÜrünListesi, 1);
    // Counted after the warehouse's products were loaded and one was chosen, so any growth comes
    // from the typing that follows.
    const size_t yüklemeler = runner.showings().size();
    // The box goes from M to MER and still matches warehouse 1. A reload would raise the count of
    // showings and clear the chosen product, so the two checks below catch either effect.
    sürme::yaz(p.DepoBulKutusu, QStringLiteral("ER"));
    EXPECT_EQ(runner.showings().size(), yüklemeler) << "the products were loaded again";
    EXPECT_EQ(p.ÜrünListesi->itemData(p.ÜrünListesi->listIndex()), 1) << "the chosen product was dropped";
}

}  // namespace
