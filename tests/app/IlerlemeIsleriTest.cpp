/*
 * Checks how progress jobs are registered under a code and then run. The first two tests look at
 * the registry alone: which window a code leads to, and when two registrations count as a clash.
 * The fixture then fills a small database, and its run method starts a job while an event filter
 * copies the texts, icon and bar of the progress window as it hides, because the window is gone
 * once the run returns. For those runs the function that finds a job's window is replaced, so the
 * test's own window receives the lists to fill and the calls to build or export.
 */
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/progress/IlerlemeSimgeleri.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

#include <QLabel>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Counts loads across lookups: a window loaded again at the second lookup would make it 2.
int yüklemeler = 0;

class BirinciHedef : public Pencere, public İlerlemeHedefi {
protected:
    void Form_Load() override { ++yüklemeler; }
};
class İkinciHedef : public Pencere, public İlerlemeHedefi {};

// Codes no window of the program uses, so that the registered windows stay as they are.
TEST(IlerlemeHedefleri, ARegisteredCodeNamesTheLoadedSingleInstanceAndAnUnregisteredCodeNamesNothing)
{
    yüklemeler = 0;
    İlerlemeİşiniKaydet(240, {.hedef = Hazır<BirinciHedef>});
    İlerlemeİşiniKaydet(241, {.hedef = Hazır<BirinciHedef>});
    İlerlemeİşiniKaydet(241, {.hedef = Hazır<İkinciHedef>});

    İlerlemeHedefi* birinci = İlerlemeHedefiniAl(240);
    ASSERT_EQ(birinci, static_cast<İlerlemeHedefi*>(Formlar::Açık<BirinciHedef>()));
    EXPECT_TRUE(Formlar::Açık<BirinciHedef>()->Yüklendi());
    EXPECT_EQ(İlerlemeHedefiniAl(240), birinci) << "the same live window, loaded once";
    EXPECT_EQ(yüklemeler, 1);
    İlerlemeHedefi* ikinci = İlerlemeHedefiniAl(241);
    EXPECT_EQ(ikinci, static_cast<İlerlemeHedefi*>(Formlar::Açık<İkinciHedef>())) << "a code registered again names the later window";
    EXPECT_EQ(İlerlemeHedefiniAl(242), nullptr);
    Formlar::HepsiniKaldır();
}

TEST(IlerlemeHedefleri, ACodeTwoWindowsRegisterIsNotedAndOneWindowRegisteringItsCodeAgainIsNot)
{
    // True for exactly one entry, so the check of 245 also fails when a clash is noted twice.
    const auto çakışıyor = [](İşKodu kod) { return std::ranges::count(ÇakışanİşKodları(), kod) == 1; };
    İlerlemeİşiniKaydet(243, ListeOluşturmaİşi());
    İlerlemeİşiniKaydet(243, {.hedef = Hazır<BirinciHedef>});
    İlerlemeİşiniKaydet(244, {.hedef = Hazır<BirinciHedef>});
    İlerlemeİşiniKaydet(244, {.hedef = Hazır<BirinciHedef>});
    EXPECT_FALSE(çakışıyor(243)) << "a job without a window, then its window";
    EXPECT_FALSE(çakışıyor(244)) << "a window registering its code again";
    İlerlemeİşiniKaydet(245, {.hedef = Hazır<BirinciHedef>});
    İlerlemeİşiniKaydet(245, {.hedef = Hazır<İkinciHedef>});
    EXPECT_TRUE(çakışıyor(245));
}

// A window with the lists and options a loading job reads, and the two methods the other kinds
// call.
class Hedef : public Pencere, public İlerlemeHedefi {
public:
    Hedef()
    {
        // The loop goes through the addresses of the inherited pointers, so it sets the members a
        // loading job reads and not copies of them.
        for (controls::ListBox** liste : {&FirmaListesi, &ÜrünListesi, &DepoListesi, &YeniDepoListesi})
            *liste = new controls::ListBox(this);
        // The two choices differ on purpose: option 1 makes the products appear as codes (U2, U1),
        // option 0 makes the warehouse appear by its name (MERKEZ).
        ÜrünKoduAdıSeçeneği = new controls::OptionArray(2, this);
        DepoKoduAdıSeçeneği = new controls::OptionArray(2, this);
        (*ÜrünKoduAdıSeçeneği)[1]->setChecked(true);
        (*DepoKoduAdıSeçeneği)[0]->setChecked(true);
    }
    int aktarma = 0;
    int oluşturma = 0;
    void MSExceleAktar() override
    {
        ++aktarma;
        // The work itself takes the progress window down when it is done; the run method expects
        // none to be open afterwards.
        İlerlemeFormunuKaldır();
    }
    void ListeOluştur() override
    {
        ++oluşturma;
        İlerlemeFormunuKaldır();
    }
};

// The engine knows a job only by what was registered under its code: codes far from those of the
// program's windows run as their registration says.
class Kayıtlıİşler : public FrameTest {
protected:
    Kayıtlıİşler()
    {
        // The product names sort against their codes, SOMUN (U2) before VİDA (U1), so a list of
        // codes ordered by name differs from one ordered by code.
        db.execute(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('MÜŞTERİ')"));
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U1', 'VİDA')"));
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('U2', 'SOMUN')"));
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'MERKEZ')"));
        Veritabanı = db.openAnother();
        // Firms, products and warehouses as inserted above; the bar's maximum is made from these
        // counts, so a row added above needs its count changed here.
        KayıtSayıları = {1, 2, 1};
    }
    // Runs before the members are destroyed, so the windows are unloaded while the database and
    // the modal runner still exist.
    ~Kayıtlıİşler() override { Formlar::HepsiniKaldır(); }

    // The caption, message and icon it showed and the bar's maximum and value at its end.
    struct Görünüm {
        QString başlık, etiket;
        QImage simge;
        // The values left when no progress window was hidden: -1 here and empty texts above, which
        // is how the unregistered code 205 is recognised.
        int enÇok = -1, değer = -1;
    };
    class Gözcü : public QObject {
    public:
        explicit Gözcü(İlerlemeGösterFormu& pencere) : pencere_(pencere) { pencere.installEventFilter(this); }
        Görünüm görünüm;

    protected:
        bool eventFilter(QObject*, QEvent* olay) override
        {
            // At the hide event the labels and the bar still hold their last values. Returning
            // false lets the event go on to the window.
            if (olay->type() == QEvent::Hide)
                görünüm = {pencere_.windowTitle(), pencere_.Etiket->text(), pencere_.SimgeKutusu->pixmap().toImage(),
                           pencere_.İlerlemeÇubuğu->maximum(), pencere_.İlerlemeÇubuğu->value()};
            return false;
        }

    private:
        İlerlemeGösterFormu& pencere_;
    };

    Görünüm çalıştır(İşKodu kod)
    {
        // The progress window is fetched before the job starts, so that the filter already sits on
        // the single instance the job will show.
        Gözcü gözcü(Formlar::Al<İlerlemeGösterFormu>());
        İlerlemeİşiniÇalıştır(kod, nullptr);
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
        return gözcü.görünüm;
    }

    TestDatabase db;
    ScriptedModalRunner koşucu;
};

TEST_F(Kayıtlıİşler, EachKindRunsWithItsOwnTextsAndWorkWhateverItsCode)
{
    // Asks for firms, products and both warehouse lists. The one warehouse lands in two lists but
    // is counted once, so the bar ends at 1 + 2 + 1 = 4.
    İlerlemeİşiniKaydet(200, {İşTürü::ListeYükleme,
                              {.firmalar = HareketTürü::Çıkış, .ürünler = ListeYüklemesi::Ürünler::Hepsi,
                               .depolar = ListeYüklemesi::Depolar::İkisine},
                              İşMetinleri::Listelerin});
    İlerlemeİşiniKaydet(201, ListeYüklemeİşi({.ürünler = ListeYüklemesi::Ürünler::Hepsi, .önceBoşaltılır = true}));
    İlerlemeİşiniKaydet(202, Aktarmaİşi());
    İlerlemeİşiniKaydet(203, ListeOluşturmaİşi());
    İlerlemeİşiniKaydet(204, ListeOluşturmaİşi(İşMetinleri::Listelerin));
    Hedef pencere;
    Hedef* hedef = &pencere;
    // The replacement ignores the code, so each run below reaches this window, the unregistered
    // 205 included.
    const İlerlemeHedefiBulucu öncekiBulucu = İlerlemeHedefiBulucusunuDeğiştir([&](İşKodu) { return hedef; });

    Görünüm görünüm = çalıştır(200);
    EXPECT_EQ(görünüm.başlık, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(görünüm.etiket, QStringLiteral("Listeler yüklenirken lütfen bekleyiniz!"));
    EXPECT_EQ(görünüm.simge, NotDefteriSimgesi().toImage());
    EXPECT_EQ(sürme::metinler(*hedef->FirmaListesi), QStringList({"MÜŞTERİ"}));
    EXPECT_EQ(sürme::metinler(*hedef->ÜrünListesi), QStringList({"U2", "U1"})) << "codes, in the order of the names";
    EXPECT_EQ(sürme::metinler(*hedef->DepoListesi), QStringList({"MERKEZ"}));
    EXPECT_EQ(sürme::metinler(*hedef->YeniDepoListesi), QStringList({"MERKEZ"}));
    EXPECT_EQ(görünüm.enÇok, 4) << "firms, products and warehouses counted";
    EXPECT_EQ(görünüm.değer, 4) << "each warehouse counted once";

    görünüm = çalıştır(201);
    EXPECT_EQ(görünüm.başlık, QStringLiteral("Liste Yükleniyor"));
    EXPECT_EQ(görünüm.etiket, QStringLiteral("Liste yüklenirken lütfen bekleyiniz!"));
    // Run 200 left two products here; without the emptying the list would now hold 4.
    EXPECT_EQ(hedef->ÜrünListesi->count(), 2) << "emptied first";
    EXPECT_EQ(hedef->FirmaListesi->count(), 1) << "a list the job does not fill stays as it was";
    // Only the two products count towards this job, against 4 for the run that filled three kinds
    // of list.
    EXPECT_EQ(görünüm.enÇok, 2);
    EXPECT_EQ(görünüm.değer, 2);

    görünüm = çalıştır(202);
    EXPECT_EQ(görünüm.başlık, QStringLiteral("MS Excel'e Aktarılıyor..."));
    EXPECT_EQ(görünüm.etiket, QStringLiteral("MS Excel'e aktarılırken lütfen, bekleyiniz!"));
    EXPECT_EQ(görünüm.simge, HesapTablosuSimgesi().toImage());
    EXPECT_EQ(hedef->aktarma, 1);

    görünüm = çalıştır(203);
    EXPECT_EQ(görünüm.başlık, QStringLiteral("Liste Oluşturuluyor..."));
    EXPECT_EQ(görünüm.etiket, QStringLiteral("Liste oluşturulurken lütfen, bekleyiniz!"));
    EXPECT_EQ(görünüm.simge, NotDefteriSimgesi().toImage());
    görünüm = çalıştır(204);
    EXPECT_EQ(görünüm.başlık, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(görünüm.etiket, QStringLiteral("Listeler yüklenirken lütfen bekleyiniz!"));
    // One build each from 203 and 204: the second changes the texts, not the work.
    EXPECT_EQ(hedef->oluşturma, 2);
    EXPECT_EQ(hedef->aktarma, 1);

    // A code nobody registered runs nothing, even when a window stands ready for it.
    görünüm = çalıştır(205);
    EXPECT_EQ(görünüm.başlık, QString());
    // Still the two builds and one export from before.
    EXPECT_EQ(hedef->oluşturma + hedef->aktarma, 3);
    EXPECT_TRUE(boxes.asked().isEmpty());
    // The replacement refers to local variables of this test, so it must not stay in place after
    // the return. The checks above are EXPECT and not ASSERT, which would leave the test before
    // this line.
    İlerlemeHedefiBulucusunuDeğiştir(öncekiBulucu);
}

}  // namespace
