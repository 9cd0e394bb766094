// The add checks of the three windows, walked in their order: each step puts right what the
// last refusal asked for, and the next press of "&Listeye Ekle" is refused by the next check (with
// its text and its control in the focus) until the line is added.
#include "tests/movements/HareketFixture.h"

#include <QApplication>
#include <functional>

namespace {

// One step of a walk, read by yürü in the order of its fields: ne names the step in a failure, yap
// changes the window, and the press that follows must end as mesaj says. The steps of a walk share
// one window, so what a step chooses or types is still there for the next one, and moving or
// dropping a step changes which check refuses the later presses.
struct Adım {
    const char* ne;
    std::function<void()> yap;
    const char* mesaj;  // nullptr: the line is added
    // Compared with the focused widget after a refusal. A step that adds a line skips that
    // comparison and passes nullptr.
    QWidget* odak;
};

class EklemeDenetimleri : public HareketTest {
protected:
    // Runs the action of a step, presses the add button once and judges that single press. A
    // refused press must leave the row count alone, and an added line must raise it by exactly
    // one.
    void yürü(YapılacakListeDüzeni& p, const std::vector<Adım>& adımlar)
    {
        for (const Adım& adım : adımlar) {
            SCOPED_TRACE(adım.ne);
            // Taken before the action, so that a row added by anything in this step, the action
            // included, shows in the comparison below.
            const int önce = p.YapılacakListe().rowCount();
            adım.yap();
            // Reading the texts also empties them. This drops what the action itself may have
            // asked, and the list read after the press holds the answer to the press alone.
            sorulanlar();
            sürme::tıkla(p.ListeyeEkleDüğmesi);
            if (!adım.mesaj) {
                EXPECT_EQ(sorulanlar(), QStringList());
                EXPECT_EQ(p.YapılacakListe().rowCount(), önce + 1);
                // No box belongs to a successful press, so the checks of icon, buttons and focus
                // below would look at the box of an earlier step.
                continue;
            }
            // The list must hold this one text: a press stops at the first check that refuses and
            // does not go on to report the next fault as well.
            EXPECT_EQ(sorulanlar(), QStringList(QString::fromUtf8(adım.mesaj)));
            // Emptying the texts leaves the box records themselves in place, which is why the last
            // box can still be looked at here.
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
            EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::Ok);
            EXPECT_TRUE(boxes.asked().last().centred);
            EXPECT_EQ(QApplication::focusWidget(), adım.odak);
            EXPECT_EQ(p.YapılacakListe().rowCount(), önce);
        }
    }

    // A line typed and added as a user does.
    static void ekle(YapılacakListeDüzeni& p, QWidget* kişi, const QString& ad, QLineEdit* miktar, const QString& sayı)
    {
        // The last argument is the control the user goes to on leaving the box. The person box is
        // left for the quantity box, and that one for the add button, as with the tab order of a
        // real entry.
        yazVeÇık(kişi, ad, miktar);
        yazVeÇık(miktar, sayı, p.ListeyeEkleDüğmesi);
        sürme::tıkla(p.ListeyeEkleDüğmesi);
    }
};

TEST_F(EklemeDenetimleri, EntryWindowRefusesInItsOrderAndTreatsEveryZeroAsNoQuantity)
{
    auto& p = girişPenceresi();
    auto* kişi = p.GirişiYapanKutusu;
    auto* miktar = p.GirişMiktarıKutusu;
    // Makes the action of a step out of a quantity text. The text is captured by value because the
    // returned function runs later, inside yürü, when the parameter of this call is gone.
    const auto miktarYaz = [&](const char* metin) { return [&, metin] { yazVeÇık(miktar, metin, p.ListeyeEkleDüğmesi); }; };
    const char* miktarİste = "Lütfen, GİRİŞ MİKTARINI giriniz!";
    // The first step adds 1-2-3, and the empty second step is refused for the firm, so adding a
    // line clears the choices. Choosing 1-2-3 again with the person emptied gives the duplicate
    // message, which puts that check before the one for the person. The quantities then run
    // through the spellings of zero; 0,001 is above zero but counts as none too, while 7 is
    // accepted.
    yürü(p, {
                {"first line", [&] { seç(p.FirmaListesi, 1); seç(p.ÜrünListesi, 2); seç(p.DepoListesi, 3);
                                     yazVeÇık(kişi, "ahmet", miktar); yazVeÇık(miktar, "4", p.ListeyeEkleDüğmesi); },
                 nullptr, nullptr},
                {"nothing chosen", [] {}, "Lütfen, listeden bir FİRMA seçiniz!", p.FirmaListesi},
                {"firm", [&] { seç(p.FirmaListesi, 1); }, "Lütfen, listeden bir ÜRÜN seçiniz!", p.ÜrünListesi},
                {"product", [&] { seç(p.ÜrünListesi, 2); }, "Lütfen, ürünün ekleneceği DEPOYU listeden seçiniz!", p.DepoListesi},
                {"same firm, product and warehouse, person emptied",
                 [&] { seç(p.DepoListesi, 3); yazVeÇık(kişi, "", miktar); },
                 "Bu GİRİŞ İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, firmayı, ürünü ya da depoyu değiştiriniz.",
                 p.FirmaListesi},
                {"another warehouse", [&] { seç(p.DepoListesi, 1); }, "Lütfen, GİRİŞİ YAPANI giriniz!", kişi},
                {"blanks only", [&] { yazVeÇık(kişi, "   ", miktar); }, "Lütfen, GİRİŞİ YAPANI giriniz!", kişi},
                {"person", [&] { yazVeÇık(kişi, "zeynep kaya", miktar); }, miktarİste, miktar},
                {"0", miktarYaz("0"), miktarİste, miktar},
                {"00", miktarYaz("00"), miktarİste, miktar},
                {"0,0", miktarYaz("0,0"), miktarİste, miktar},
                {"0,", miktarYaz("0,"), miktarİste, miktar},
                {"0,00", miktarYaz("0,00"), miktarİste, miktar},
                {"0,001", miktarYaz("0,001"), miktarİste, miktar},
                {"a quantity", miktarYaz("7"), nullptr, nullptr},
            });
}

TEST_F(EklemeDenetimleri, IdentitiesCompareAsWholeStrings)
{
    // The numbers 23 and 33 are given outright because the test lives on their digits: strung
    // together, 1-2-33 begins with 1-2-3, and 1-23-3 differs from it by one digit more. A
    // comparison by part of the string would take them for the same line.
    db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunNo, UrunKodu, UrunAdi) VALUES (23, 'İ-23', 'İPEK')"));
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoNo, DepoKodu, DepoAdi) VALUES (33, 'D-33', 'YENİ DEPO')"));
    auto& p = girişPenceresi();
    // Gives the two lists the rows that the choices below pick by number, the new 33 and 23 among
    // them.
    doldur(p.DepoListesi, {{"ARKA DEPO", 3}, {"YENİ DEPO", 33}});
    doldur(p.ÜrünListesi, {{"KETEN KUMAŞ", 2}, {"İPEK", 23}});
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 2), seç(p.DepoListesi, 3);
    ekle(p, p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu, "1");
    // 1-2-33 and 1-23-3 are other lines than 1-2-3.
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 2), seç(p.DepoListesi, 33);
    // Adds 1-2-33 while 1-2-3 is pending. It becomes the second row of the list, the one that is
    // removed further down.
    ekle(p, p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu, "1");
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 23), seç(p.DepoListesi, 3);
    ekle(p, p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu, "1");
    // Besides showing that the three lines were added without a refusal, this empties the texts,
    // so the count of 1 below belongs to the repeated line alone.
    EXPECT_EQ(sorulanlar(), QStringList());
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 3);
    // Once its line is removed, a combination is accepted again.
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 2), seç(p.DepoListesi, 33);
    // The same 1-2-33 a second time, refused as a duplicate. The person and the quantity typed
    // here stay in their boxes after the refusal.
    ekle(p, p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu, "1");
    EXPECT_EQ(sorulanlar().size(), 1);
    // Rows count from 0, so row 1 is the second line added, 1-2-33.
    p.GirişiYapılacakÜrünListesi->setCurrentRow(1);
    sürme::tıkla(p.GirişiListedenÇıkarDüğmesi);
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 2), seç(p.DepoListesi, 33);
    // Nothing is typed before this press: the person and the quantity of the refused attempt are
    // still in the boxes, and only the choices were made anew.
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList());
    // Three lines, less the one removed, plus the one added again.
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 3);
}

// The stock a line may take is what the database holds less the pending lines of the same product
// and warehouse. The steps also fix that the customer is asked for before the stock is looked at,
// and the stock before the duplicate.
TEST_F(EklemeDenetimleri, ExitWindowChecksStockLessThePendingLinesAndRefusesZeroOrBelow)
{
    // Product, warehouse and quantity. Product 1 has 10 to issue.
    girişYap(1, 1, "10");
    // Product 2 ends at 5 - 5 = 0, the case of nothing left.
    girişYap(2, 1, "5");
    çıkışYap(2, 1, "5");
    // Product 3 ends at 3 - 4 = -1. A stock below zero must be refused like zero, with the same
    // text.
    girişYap(3, 1, "3");
    çıkışYap(3, 1, "4");
    auto& p = çıkışPenceresi();
    auto* kişi = p.ÇıkışıYapanKutusu;
    auto* miktar = p.ÇıkışMiktarıKutusu;
    const char* stokYok = "Bu ürünün stokta MEVCUDU kalmamış!\r\n\r\nLütfen, başka bir ürün seçiniz.";
    // The first line takes 4 of the 10, so 6 are left for the second. 6,01 is refused and the box
    // then holds 6,00, which the next step finds without typing; that press gets past the quantity
    // and is stopped by the missing reason. The last step therefore adds 6,00 and uses up the
    // product.
    yürü(p, {
                {"first line: 4 of the 10", [&] { depoSeç(p, 1); seç(p.ÜrünListesi, 1); seç(p.FirmaListesi, 1);
                                                 yazVeÇık(kişi, "ahmet yılmaz", miktar); yazVeÇık(miktar, "4", p.ListeyeEkleDüğmesi);
                                                 // The reason must be set here for the first line to
                                                 // be added. Adding clears it, as the refusal near
                                                 // the end of the walk shows.
                                                 p.ÇıkışNedeniKutusu->setCurrentIndex(0); },
                 nullptr, nullptr},
                {"nothing chosen", [] {}, "Lütfen, ürünün bulunduğu DEPOYU listeden seçiniz!", p.DepoListesi},
                {"warehouse", [&] { depoSeç(p, 1); }, "Lütfen, listeden bir ÜRÜN seçiniz!", p.ÜrünListesi},
                {"product with nothing left", [&] { seç(p.ÜrünListesi, 2); }, "Lütfen, listeden bir FİRMA seçiniz!", p.FirmaListesi},
                {"customer", [&] { seç(p.FirmaListesi, 1); }, stokYok, p.ÜrünListesi},
                {"product issued beyond its entries", [&] { seç(p.ÜrünListesi, 3); }, stokYok, p.ÜrünListesi},
                {"product of the first line", [&] { seç(p.ÜrünListesi, 1); },
                 "Bu ÇIKIŞ İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, firmayı, ürünü ya da depoyu değiştiriniz.",
                 p.FirmaListesi},
                {"another customer", [&] { seç(p.FirmaListesi, 2); yazVeÇık(kişi, "", miktar); },
                 "Lütfen, ÇIKIŞI YAPANI giriniz!", kişi},
                {"person", [&] { yazVeÇık(kişi, "ZEYNEP KAYA", miktar); }, "Lütfen, ÇIKIŞ MİKTARINI giriniz!", miktar},
                {"00", [&] { yazVeÇık(miktar, "00", p.ListeyeEkleDüğmesi); }, "Lütfen, ÇIKIŞ MİKTARINI giriniz!", miktar},
                {"more than the 6 left", [&] { yazVeÇık(miktar, "6,01", p.ListeyeEkleDüğmesi); },
                 "Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!", miktar},
                {"the figure put in the box", [&] { EXPECT_EQ(miktar->text(), QStringLiteral("6,00")); },
                 "Lütfen ÇIKIŞ NEDENİ'ni belirtiniz.", p.ÇıkışNedeniKutusu},
                {"reason", [&] { p.ÇıkışNedeniKutusu->setCurrentIndex(6); }, nullptr, nullptr},
            });
    // Nothing is left of product 1 in warehouse 1 for a third line, though 10,00 stands committed:
    // the figure shows it.
    depoSeç(p, 1);
    seç(p.ÜrünListesi, 1);
    // 10 committed, less 4 and 6 pending, leaves 0,00.
    EXPECT_EQ(p.MevcutÜrünSayısıKutusu->text(), QStringLiteral("0,00"));
    // Customer 1 with product 1 from warehouse 1 is also the first pending line. The message
    // expected below is still the one about the stock, because that check comes before the
    // duplicate check.
    seç(p.FirmaListesi, 1);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    EXPECT_EQ(sorulanlar(), QStringList(QString::fromUtf8(stokYok)));
}

TEST_F(EklemeDenetimleri, TransferWindowRefusesTheSameWarehouseBeforeTheDuplicateAndChecksTheSourceStock)
{
    girişYap(1, 1, "10");
    auto& p = transferPenceresi();
    auto* kişi = p.TransferiYapanKutusu;
    auto* miktar = p.TransferMiktarıKutusu;
    const char* fazla = "Transfer miktarı mevcuttan FAZLA olamaz!";
    // Here the figure typed is kept after a refusal: 6,01 stays in the box and a second press is
    // refused in the same way, where the exit window puts the remaining stock in its place.
    // Exactly 6 is accepted, so the limit includes the whole remainder of 10 - 4.
    yürü(p, {
                {"first line: 4 of the 10 to warehouse 2",
                 [&] { depoSeç(p, 1); seç(p.ÜrünListesi, 1); seç(p.YeniDepoListesi, 2);
                       yazVeÇık(kişi, "ahmet yılmaz", miktar); yazVeÇık(miktar, "4", p.ListeyeEkleDüğmesi); },
                 nullptr, nullptr},
                {"nothing chosen", [&] { yazVeÇık(kişi, "", miktar); }, "Lütfen, ürünün bulunduğu DEPOYU seçiniz!", p.DepoListesi},
                {"source", [&] { depoSeç(p, 1); }, "Lütfen, listeden bir ÜRÜN seçiniz!", p.ÜrünListesi},
                {"product", [&] { seç(p.ÜrünListesi, 1); }, "Lütfen, ürünün transfer edileceği DEPOYU listeden seçiniz!",
                 p.YeniDepoListesi},
                {"the source as target", [&] { seç(p.YeniDepoListesi, 1); },
                 "Ürünün transfer edileceği depo, bulunduğu depodan FARKLI olmalıdır!", p.YeniDepoListesi},
                {"the first line's target", [&] { seç(p.YeniDepoListesi, 2); },
                 "Bu TRANSFER İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, ürünü ya da depoyu değiştiriniz.", p.DepoListesi},
                {"another target", [&] { seç(p.YeniDepoListesi, 3); }, "Lütfen, TRANSFERİ YAPANI giriniz!", kişi},
                {"person", [&] { yazVeÇık(kişi, "AHMET YILMAZ", miktar); }, "Lütfen, TRANSFER MİKTARINI giriniz!", miktar},
                {"0,0", [&] { yazVeÇık(miktar, "0,0", p.ListeyeEkleDüğmesi); }, "Lütfen, TRANSFER MİKTARINI giriniz!", miktar},
                {"more than the 6 left", [&] { yazVeÇık(miktar, "6,01", p.ListeyeEkleDüğmesi); }, fazla, miktar},
                {"the box keeps what was typed", [&] { EXPECT_EQ(miktar->text(), QStringLiteral("6,01")); }, fazla, miktar},
                {"all that is left", [&] { yazVeÇık(miktar, "6", p.ListeyeEkleDüğmesi); }, nullptr, nullptr},
            });
    // With nothing left in the source every quantity is refused, the smallest too: to a warehouse
    // added since the window opened.
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D-4', 'YENİ DEPO')"));
    // The two pending lines, 4 and 6, have used up the 10 of product 1 in warehouse 1.
    depoSeç(p, 1);
    seç(p.ÜrünListesi, 1);
    // Warehouses 2 and 3 already stand as targets of pending lines for this product and source,
    // and 1 is the source itself. Only a fourth warehouse gets past those checks to the one for
    // the quantity.
    doldur(p.YeniDepoListesi, {{"MERKEZ DEPO", 1}, {"ŞUBE DEPO", 2}, {"ARKA DEPO", 3}, {"YENİ DEPO", 4}});
    seç(p.YeniDepoListesi, 4);
    yazVeÇık(miktar, "0,01", p.ListeyeEkleDüğmesi);
    sürme::tıkla(p.ListeyeEkleDüğmesi);
    // The transfer window has no message of its own for an empty source here: 0,01 is simply more
    // than the 0 that is left.
    EXPECT_EQ(sorulanlar(), QStringList(QString::fromUtf8(fazla)));
}

TEST_F(EklemeDenetimleri, APressThatLeavesNoBoxStillSeesTheTextsTheLeavingRulesMake)
{
    auto& p = girişPenceresi();
    seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
    yazVeÇık(p.GirişiYapanKutusu, "o'neil", p.GirişMiktarıKutusu);
    // The user types the quantity and presses the button without the focus ever leaving the box.
    sürme::yaz(p.GirişMiktarıKutusu, "5");
    // Setting the text from code does not take the focus out of a box, so the outer blanks and the
    // straight apostrophe are still there when the button is pressed.
    p.GirişiYapanKutusu->setEditText(QStringLiteral("  O'NEİL  "));
    // click() presses the button without moving the focus to it, unlike the driven mouse click of
    // the other tests. The add itself must therefore bring the texts into their final form.
    p.ListeyeEkleDüğmesi->click();
    EXPECT_EQ(sorulanlar(), QStringList());
    const QStringList hücreler = satır(*p.GirişiYapılacakÜrünListesi, 0);
    EXPECT_EQ(hücreler[9], QStringLiteral("5,00"));
    // Five pieces of product 1 at 2,5 each give 12,50, so the weight was worked out from the
    // quantity just typed.
    EXPECT_EQ(hücreler[10], QStringLiteral("12,50"));
    // The name is stored as soon as the line is added, before a commit: without the outer blanks
    // and with the typographic apostrophe.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GirisCikisYapanAdi FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo=3")).toText(),
              QStringLiteral("O\u2019NEİL"));
    // And a quantity of zero, typed and pressed at once, is no quantity.
    seç(p.FirmaListesi, 2), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 1);
    // Firm 2 makes this another line than the pending one, so the press gets past the duplicate
    // check and reaches the quantity.
    sürme::odakla(p.GirişMiktarıKutusu);
    sürme::yaz(p.GirişMiktarıKutusu, "00");
    p.ListeyeEkleDüğmesi->click();
    EXPECT_EQ(sorulanlar(), QStringList(QStringLiteral("Lütfen, GİRİŞ MİKTARINI giriniz!")));
}

}  // namespace
