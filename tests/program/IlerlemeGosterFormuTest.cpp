#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/progress/IlerlemeSimgeleri.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ModalRunner.h"
#include "platform/controls/ProgressBar.h"
#include "program/Pencereler.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/IsSirasindaYazma.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QVBoxLayout>
#include <functional>

namespace {

// A window a job names, as small as the jobs need: the four list boxes and the two option arrays,
// the transfer window's four warehouse options in two frames (0, 1 the source, 2, 3 the target).
class SahteHedef : public Pencere, public İlerlemeHedefi {
public:
    explicit SahteHedef(bool sıralı = false)
    {
        auto* düzen = new QVBoxLayout(this);
        for (controls::ListBox** liste : {&FirmaListesi, &ÜrünListesi, &DepoListesi, &YeniDepoListesi}) {
            *liste = new controls::ListBox(this);
            (*liste)->setSorted(sıralı);
            düzen->addWidget(*liste);
        }
        ÜrünKoduAdıSeçeneği = new controls::OptionArray(2, this);
        DepoKoduAdıSeçeneği = new controls::OptionArray(4, this);
        const auto çerçeveye = [this](controls::OptionArray* seçenek, int ilk) {
            auto* çerçeve = new QWidget(this);
            for (int öğe : {ilk, ilk + 1}) (*seçenek)[öğe]->setParent(çerçeve);
            (*seçenek)[ilk]->setChecked(true);
        };
        çerçeveye(ÜrünKoduAdıSeçeneği, 0);
        çerçeveye(DepoKoduAdıSeçeneği, 0);
        çerçeveye(DepoKoduAdıSeçeneği, 2);
    }

    std::function<void()> aktarırken;
    std::function<void()> oluştururken;
    int aktarmaSayısı = 0;
    int oluşturmaSayısı = 0;
    void MSExceleAktar() override
    {
        ++aktarmaSayısı;
        if (aktarırken) aktarırken();
    }
    void ListeOluştur() override
    {
        ++oluşturmaSayısı;
        if (oluştururken) oluştururken();
    }

};

// What the progress window showed at the moment it closed.
struct Görünüm {
    int enÇok = -1;
    int değer = -1;
    bool kumSaati = false;
    QImage simge;
};

class KapanışGözcüsü : public QObject {
public:
    explicit KapanışGözcüsü(İlerlemeGösterFormu& pencere) : pencere_(pencere) { pencere.installEventFilter(this); }
    Görünüm görünüm;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Hide) {
            görünüm.enÇok = pencere_.İlerlemeÇubuğu->maximum();
            görünüm.değer = pencere_.İlerlemeÇubuğu->value();
            görünüm.kumSaati = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            görünüm.simge = pencere_.SimgeKutusu->pixmap().toImage();
        }
        return false;
    }

private:
    İlerlemeGösterFormu& pencere_;
};

// The jobs as the program's windows register them, each run in a small window of the case's own.
class İlerlemeİşleri : public FrameTest {
protected:
    İlerlemeİşleri() : öncekiBulucu(İlerlemeHedefiBulucusunuDeğiştir([this](std::uint8_t kod) { return hedef(kod); }))
    {
        ProgramınPencereleriniKaydet();
        // Firms, products and warehouses inserted out of name order; product codes run against
        // the names, so a list by code is in the reverse order of the rows it receives.
        for (const char* ad : {"ZEYTİN TİCARET", "ÇINAR LTD", "ARMUT AŞ"})
            db.execute(QStringLiteral("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('%1')").arg(QString::fromUtf8(ad)));
        db.execute(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('ALICI FİRMA')"));
        const QStringList adlar = {"İĞNE", "AYNA", "ÇATAL", "IBRIK", "BARDAK", "DEMLİK", "ELEK", "FINCAN", "GÜVEÇ", "HAVAN"};
        for (const QString& ad : adlar) {
            const QString kod = QStringLiteral("U%1").arg(50 - ürünSırası(ad));
            db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('%1', '%2')").arg(kod, ad));
        }
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D2', 'MERKEZ DEPO')"));
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D1', 'ÇARŞI DEPO')"));
        Veritabanı = db.openAnother();
        KayıtSayıları = {3, 10, 2};
    }
    ~İlerlemeİşleri() override { İlerlemeHedefiBulucusunuDeğiştir(öncekiBulucu); }

    // The place of a product's name in the Turkish order of the names.
    static int ürünSırası(const QString& ad)
    {
        static const QStringList sıralı = {"AYNA", "BARDAK", "ÇATAL", "DEMLİK", "ELEK", "FINCAN", "GÜVEÇ", "HAVAN", "IBRIK", "İĞNE"};
        return static_cast<int>(sıralı.indexOf(ad));
    }

    İlerlemeHedefi* hedef(std::uint8_t kod) { return hedefler.value(kod, nullptr); }

    Görünüm çalıştır(std::uint8_t kod)
    {
        KapanışGözcüsü gözcü(Formlar::Al<İlerlemeGösterFormu>());
        İlerlemeİşiniÇalıştır(kod, &sahip);
        EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr) << "job " << int(kod);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "job " << int(kod);
        EXPECT_TRUE(koşucu.showings().back().closedItself) << "job " << int(kod);
        return gözcü.görünüm;
    }

    // Key numbers by a field's text.
    QMap<QString, int> numaralar(const QString& sorgu)
    {
        QMap<QString, int> sonuç;
        jet::Recordset kayıtlar = db.connection().openRecordset(sorgu, jet::RecordsetType::Snapshot);
        for (; !kayıtlar.eof(); kayıtlar.moveNext())
            sonuç[kayıtlar.field(kayıtlar.fieldName(1)).toText()] = static_cast<int>(kayıtlar.field(kayıtlar.fieldName(0)).toInteger());
        return sonuç;
    }

    void girişEkle(int ürün, int depo)
    {
        db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, GirisMiktari) VALUES (%1, %2, 1, 5)")
                       .arg(ürün)
                       .arg(depo));
    }

    TestDatabase db;
    İlerlemeHedefiBulucu öncekiBulucu;
    QMap<std::uint8_t, İlerlemeHedefi*> hedefler;
    QDialog sahip;
    ScriptedModalRunner koşucu;
};

TEST_F(İlerlemeİşleri, Job1FillsTheEntryWindowsThreeListsAndCountsOnThroughThem)
{
    SahteHedef giriş(true);
    (*giriş.ÜrünKoduAdıSeçeneği)[1]->setChecked(true);  // products by code
    hedefler[1] = &giriş;

    const Görünüm görünüm = çalıştır(1);

    EXPECT_EQ(görünüm.enÇok, 15);
    EXPECT_EQ(görünüm.değer, 15);
    EXPECT_TRUE(görünüm.kumSaati);
    EXPECT_EQ(görünüm.simge, NotDefteriSimgesi().toImage());
    const auto& gösterim = koşucu.showings().back();
    EXPECT_EQ(gösterim.title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(gösterim.owner, &sahip);

    const QMap<QString, int> firmalar = numaralar(QStringLiteral("SELECT FirmaNo, FirmaAdi FROM SaticiFirmaBilgileriTablosu"));
    EXPECT_EQ(sürme::metinler(*giriş.FirmaListesi), QStringList({"ARMUT AŞ", "ÇINAR LTD", "ZEYTİN TİCARET"}));
    for (int i = 0; i < giriş.FirmaListesi->count(); ++i)
        EXPECT_EQ(giriş.FirmaListesi->itemData(i), firmalar[giriş.FirmaListesi->text(i)]);

    // The sorted list received the rows in name order and shows codes in code order, each item
    // still carrying its own product's number.
    const QMap<QString, int> ürünler = numaralar(QStringLiteral("SELECT UrunNo, UrunKodu FROM UrunBilgileriTablosu"));
    QStringList kodlar = ürünler.keys();
    EXPECT_EQ(sürme::metinler(*giriş.ÜrünListesi), kodlar);
    for (int i = 0; i < giriş.ÜrünListesi->count(); ++i)
        EXPECT_EQ(giriş.ÜrünListesi->itemData(i), ürünler[giriş.ÜrünListesi->text(i)]) << i;

    const QMap<QString, int> depolar = numaralar(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu"));
    EXPECT_EQ(sürme::metinler(*giriş.DepoListesi), QStringList({"ÇARŞI DEPO", "MERKEZ DEPO"}));
    EXPECT_EQ(sürme::veriler(*giriş.DepoListesi), QList<int>({depolar["ÇARŞI DEPO"], depolar["MERKEZ DEPO"]}));
    EXPECT_TRUE(giriş.YeniDepoListesi->count() == 0);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, ARowCountBeyondTheDispatchersCountRaisesTheMaximumWithoutAnError)
{
    SahteHedef çıkış;
    hedefler[2] = &çıkış;
    KayıtSayıları = {1, 10, 1};  // firms and warehouses added since the count

    const Görünüm görünüm = çalıştır(2);

    EXPECT_EQ(görünüm.değer, 3);
    EXPECT_EQ(görünüm.enÇok, 3);
    EXPECT_EQ(sürme::metinler(*çıkış.FirmaListesi), QStringList({"ALICI FİRMA"}));
    EXPECT_EQ(çıkış.DepoListesi->count(), 2);
    EXPECT_EQ(çıkış.ÜrünListesi->count(), 0);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, OneWarehousesProductsAreListedOnceEachAndAnEmptyWarehouseGivesAnEmptyList)
{
    const QMap<QString, int> ürünler = numaralar(QStringLiteral("SELECT UrunNo, UrunAdi FROM UrunBilgileriTablosu"));
    const QMap<QString, int> depolar = numaralar(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu"));
    const int merkez = depolar["MERKEZ DEPO"], çarşı = depolar["ÇARŞI DEPO"];
    for (int i = 0; i < 3; ++i) girişEkle(ürünler["HAVAN"], merkez);
    girişEkle(ürünler["AYNA"], merkez);
    girişEkle(ürünler["ELEK"], çarşı);
    db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D3', 'BOŞ DEPO')"));
    const int boş = numaralar(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu"))["BOŞ DEPO"];

    for (std::uint8_t kod : {7, 9, 14}) {
        SCOPED_TRACE(int(kod));
        SahteHedef pencere;
        hedefler[kod] = &pencere;
        pencere.ÜrünListesi->addItem(QStringLiteral("ESKİ"));

        İlerlemeGösterFormu::DepoNoBilgisi = merkez;
        Görünüm görünüm = çalıştır(kod);
        EXPECT_EQ(koşucu.showings().back().title, QStringLiteral("Liste Yükleniyor"));
        EXPECT_EQ(sürme::metinler(*pencere.ÜrünListesi), QStringList({"AYNA", "HAVAN"}));
        EXPECT_EQ(sürme::veriler(*pencere.ÜrünListesi), QList<int>({ürünler["AYNA"], ürünler["HAVAN"]}));
        EXPECT_EQ(görünüm.enÇok, 2);
        EXPECT_EQ(görünüm.değer, 2);

        İlerlemeGösterFormu::DepoNoBilgisi = boş;
        görünüm = çalıştır(kod);
        EXPECT_EQ(pencere.ÜrünListesi->count(), 0);
        EXPECT_EQ(görünüm.enÇok, 1);
        EXPECT_EQ(görünüm.değer, 0);
        EXPECT_EQ(İlerlemeGösterFormu::DepoNoBilgisi, boş);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, Job8FillsBothTransferListsAlikeAndJob11FollowsTheTargetsOwnOption)
{
    SahteHedef transfer(true);
    for (std::uint8_t kod : {8, 11}) hedefler[kod] = &transfer;
    const QMap<QString, int> depolar = numaralar(QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu"));

    Görünüm görünüm = çalıştır(8);
    EXPECT_EQ(görünüm.enÇok, 2);
    EXPECT_EQ(görünüm.değer, 2);  // one count per warehouse, though it went into two lists
    const QStringList adlar = {"ÇARŞI DEPO", "MERKEZ DEPO"};
    const QList<int> numaraları = {depolar["ÇARŞI DEPO"], depolar["MERKEZ DEPO"]};
    for (const controls::ListBox* liste : {transfer.DepoListesi, transfer.YeniDepoListesi}) {
        EXPECT_EQ(sürme::metinler(*liste), adlar);
        EXPECT_EQ(sürme::veriler(*liste), numaraları);
    }

    // The target list by code: its own option (element 2) counts, the source list stays as it was.
    (*transfer.DepoKoduAdıSeçeneği)[3]->setChecked(true);
    ASSERT_TRUE(transfer.DepoKoduAdıSeçeneği->isSelected(0));
    görünüm = çalıştır(11);
    EXPECT_EQ(görünüm.değer, 2);
    EXPECT_EQ(sürme::metinler(*transfer.DepoListesi), adlar);
    EXPECT_EQ(sürme::metinler(*transfer.YeniDepoListesi), QStringList({"D1", "D2"}));
    EXPECT_EQ(sürme::veriler(*transfer.YeniDepoListesi), QList<int>({depolar["ÇARŞI DEPO"], depolar["MERKEZ DEPO"]}));
}

TEST_F(İlerlemeİşleri, EveryJobCountsFromZeroAndShowsTheNotePadAgainAfterAnExport)
{
    SahteHedef giriş;
    for (std::uint8_t kod : {3, 5, 20}) hedefler[kod] = &giriş;
    giriş.aktarırken = [] { İlerlemeFormunuKaldır(); };

    EXPECT_EQ(çalıştır(5).değer, 2);
    EXPECT_EQ(çalıştır(20).simge, HesapTablosuSimgesi().toImage());
    const Görünüm görünüm = çalıştır(3);
    EXPECT_EQ(görünüm.enÇok, 10);
    EXPECT_EQ(görünüm.değer, 10);
    EXPECT_EQ(görünüm.simge, NotDefteriSimgesi().toImage());
    // Reloading clears first: the lists hold each row once.
    EXPECT_EQ(giriş.ÜrünListesi->count(), 10);
    EXPECT_EQ(giriş.DepoListesi->count(), 2);
}

TEST_F(İlerlemeİşleri, ExportAndListBuildingJobsCallTheWindowsMethodWhichDrivesTheBarAndEndsTheJob)
{
    struct Grup {
        std::uint8_t ilk, son;
        QString başlık;
        bool aktarma;
    };
    const Grup gruplar[] = {
        {20, 28, QStringLiteral("MS Excel'e Aktarılıyor..."), true},
        {30, 32, QStringLiteral("Liste Oluşturuluyor..."), false},
        {33, 33, QStringLiteral("Listeler Yükleniyor"), false},
        {34, 35, QStringLiteral("Liste Oluşturuluyor..."), false},
    };
    const QString etiketler[] = {QStringLiteral("MS Excel'e aktarılırken lütfen, bekleyiniz!"),
                                 QStringLiteral("Liste oluşturulurken lütfen, bekleyiniz!"),
                                 QStringLiteral("Listeler yüklenirken lütfen bekleyiniz!")};
    for (const Grup& grup : gruplar) {
        for (int kod = grup.ilk; kod <= grup.son; ++kod) {
            SCOPED_TRACE(kod);
            SahteHedef pencere;
            hedefler[static_cast<std::uint8_t>(kod)] = &pencere;
            QString görülenEtiket;
            bool modalVeKumSaati = false;
            const auto iş = [&] {
                auto* ilerleme = Formlar::Açık<İlerlemeGösterFormu>();
                ASSERT_NE(ilerleme, nullptr);
                görülenEtiket = ilerleme->Etiket->text();
                modalVeKumSaati = ilerleme->isVisible() && ilerleme->isModal() &&
                                  QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                İlerlemeEnÇok(4);
                for (int satır = 1; satır <= 4; ++satır) İlerlemeDeğeri(satır);
                İlerlemeFormunuKaldır();
            };
            pencere.aktarırken = iş;
            pencere.oluştururken = iş;

            const Görünüm görünüm = çalıştır(static_cast<std::uint8_t>(kod));

            EXPECT_EQ(pencere.aktarmaSayısı, grup.aktarma ? 1 : 0);
            EXPECT_EQ(pencere.oluşturmaSayısı, grup.aktarma ? 0 : 1);
            EXPECT_EQ(koşucu.showings().back().title, grup.başlık);
            EXPECT_EQ(görülenEtiket, grup.aktarma ? etiketler[0] : kod == 33 ? etiketler[2] : etiketler[1]);
            EXPECT_TRUE(modalVeKumSaati);
            EXPECT_EQ(görünüm.enÇok, 4);
            EXPECT_EQ(görünüm.değer, 4);
            EXPECT_EQ(görünüm.simge, (grup.aktarma ? HesapTablosuSimgesi() : NotDefteriSimgesi()).toImage());
        }
    }
    // With no progress window up the three calls do nothing.
    İlerlemeEnÇok(7);
    İlerlemeDeğeri(7);
    İlerlemeFormunuKaldır();
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, AJobWithoutAWindowOrAMethodThatLeavesTheWindowUpStillClosesIt)
{
    // Codes outside the table, and list and export codes whose window the table does not name.
    for (std::uint8_t kod : {0, 4, 16, 19, 21, 29, 36, 255}) {
        SCOPED_TRACE(int(kod));
        const Görünüm görünüm = çalıştır(kod);
        EXPECT_TRUE(görünüm.kumSaati);
    }
    SahteHedef liste;
    hedefler[30] = &liste;
    liste.oluştururken = [] { İlerlemeDeğeri(1); };
    çalıştır(30);
    EXPECT_EQ(liste.oluşturmaSayısı, 1);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, UnderTheRealModalShowingTheJobRunsAndTheCallReturns)
{
    SahteHedef giriş;
    hedefler[5] = &giriş;
    controls::ModalRunner* senaryo = controls::ModalRunner::install(nullptr);
    İlerlemeİşiniÇalıştır(5, &sahip);
    controls::ModalRunner::install(senaryo);
    EXPECT_EQ(giriş.DepoListesi->count(), 2);
    EXPECT_EQ(Formlar::Açık<İlerlemeGösterFormu>(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(İlerlemeİşleri, AFailingStepIsReportedAndTheJobGoesOnWithTheNextList)
{
    SahteHedef giriş;
    giriş.FirmaListesi = nullptr;  // a window without the firm list the job fills
    hedefler[1] = &giriş;
    boxes.answer(controls::Answer::Yes);

    const Görünüm görünüm = çalıştır(1);

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Critical);
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral(" 91")));
    EXPECT_EQ(giriş.ÜrünListesi->count(), 10);
    EXPECT_EQ(giriş.DepoListesi->count(), 2);
    EXPECT_EQ(görünüm.değer, 12);
}

TEST_F(İlerlemeİşleri, AWindowNeedsOnlyTheOptionArrayItsJobReads)
{
    // The movements of one product: a product list and its option, no warehouse choice.
    SahteHedef hareketler(true);
    hareketler.DepoKoduAdıSeçeneği = nullptr;
    (*hareketler.ÜrünKoduAdıSeçeneği)[1]->setChecked(true);
    hedefler[12] = &hareketler;

    çalıştır(12);

    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_EQ(hareketler.ÜrünListesi->count(), 10);
    EXPECT_TRUE(hareketler.ÜrünListesi->text(0).startsWith(u'U'));
}

TEST_F(İlerlemeİşleri, ADatabaseErrorLeavesTheListEmptyReportedOnceAndTheWindowClosed)
{
    SahteHedef giriş;
    hedefler[3] = &giriş;
    Veritabanı.reset();
    boxes.answer(controls::Answer::Yes);

    çalıştır(3);

    EXPECT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(giriş.ÜrünListesi->count(), 0);
}

// A window with a box that it opens on, as the program's windows open on their first control, and
// that notes every key the box receives.
class YazılanPencere : public QDialog {
public:
    YazılanPencere() : kutu(new QLineEdit(this))
    {
        kutu->installEventFilter(this);
        kutu->setFocus();
    }
    QLineEdit* kutu;
    QList<int> tuşlar;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::KeyPress) tuşlar << static_cast<QKeyEvent*>(olay)->key();
        return false;
    }
};

// Such a window whose box is the find box of a list, as a list window's firm find box is: every
// change of the list's choice runs job 30 over the window, as the firm list's click rebuilds the list.
class BulKutuluPencere : public YazılanPencere {
public:
    BulKutuluPencere() : liste(new controls::ListBox(this))
    {
        for (const char* öğe : {"XA", "XAB", "XABC"}) liste->addItem(QString::fromLatin1(öğe));
        GirişKutusuKuralları(kutu, nullptr, Kural::B, {.ara = {}, .liste = liste});
        connect(liste, &controls::ListBox::clicked, this, [this] { İlerlemeİşiniÇalıştır(30, this); });
    }
    controls::ListBox* liste;
};

// Handles events for a while, long enough for kept keys to be handed on, and for a key handed on to
// be seen; true when it was.
bool tuşVerildi(const std::function<bool()>& verildi)
{
    return sürme::bekle(verildi, 300);
}

TEST_F(İlerlemeİşleri, KeysTypedIntoAFindBoxDuringTheJobItsTypingStartedReachItInOrderAfterItAndEscapeEndsNothingBeforeItsTime)
{
    BulKutuluPencere önündeki;
    sürme::etkinGöster(önündeki);
    sürme::odakla(önündeki.kutu);
    SahteHedef liste;
    hedefler[30] = &liste;
    bool işSürüyordu = false;
    liste.oluştururken = [&] {
        // One key still queued for the window behind, the rest typed to the progress window.
        if (liste.oluşturmaSayısı == 1) {
            işSırasında::yaz(&önündeki, QStringLiteral("a"));
            işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("b\rc\x1b"));
            işSürüyordu = işSırasında::ilerlemePenceresi()->isVisible();
        }
        İlerlemeFormunuKaldır();
    };

    sürme::yaz(önündeki.kutu, QStringLiteral("x"));

    EXPECT_TRUE(işSürüyordu) << "a key typed during the job closed the progress window";
    EXPECT_TRUE(sürme::bekle([&] { return önündeki.tuşlar.size() == 6; })) << önündeki.tuşlar.size() << " keys arrived";
    EXPECT_EQ(önündeki.tuşlar, QList<int>({Qt::Key_X, Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C, Qt::Key_Escape}));
    EXPECT_EQ(önündeki.kutu->text(), QStringLiteral("xabc"));
    // Each key that changed the choice ran the job again, as typed.
    EXPECT_EQ(liste.oluşturmaSayısı, 3);
    // Escape went on from the box to its window, which it closed, as typed.
    EXPECT_FALSE(önündeki.isVisible());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, KeysPressedDuringAJobThatNoTypingStartedReachNobodyThoughAFindBoxHasTheFocus)
{
    enum class Başlangıç { ÜstündeÇalıştırıldı, ListeTıklandı, Aktarıldı };
    const struct {
        const char* ad;
        Başlangıç başlangıç;
    } durumlar[] = {
        // As the dispatcher or a button of the window runs a job over it.
        {"run over the window", Başlangıç::ÜstündeÇalıştırıldı},
        // The list's choice changed by a click, not by the find box.
        {"the list clicked", Başlangıç::ListeTıklandı},
        {"an export", Başlangıç::Aktarıldı},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BulKutuluPencere önündeki;
        sürme::etkinGöster(önündeki);
        sürme::odakla(önündeki.kutu);
        SahteHedef liste;
        hedefler[30] = &liste;
        hedefler[23] = &liste;
        bool işSürüyordu = false;
        const auto tuşlaraBas = [&] {
            işSırasında::yaz(&önündeki, QStringLiteral("a\r"));
            işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("b\x1b"));
            işSürüyordu = işSırasında::ilerlemePenceresi()->isVisible();
            İlerlemeFormunuKaldır();
        };
        liste.oluştururken = tuşlaraBas;
        liste.aktarırken = tuşlaraBas;

        switch (d.başlangıç) {
        case Başlangıç::ÜstündeÇalıştırıldı: İlerlemeİşiniÇalıştır(30, &önündeki); break;
        case Başlangıç::ListeTıklandı: önündeki.liste->setListIndex(1); break;
        case Başlangıç::Aktarıldı: İlerlemeİşiniÇalıştır(23, &önündeki); break;
        }

        EXPECT_TRUE(işSürüyordu);
        EXPECT_FALSE(tuşVerildi([&] { return !önündeki.tuşlar.isEmpty() || !önündeki.isVisible(); }))
            << önündeki.tuşlar.size() << " keys arrived";
        EXPECT_TRUE(önündeki.isVisible()) << "Escape closed the window";
        EXPECT_EQ(önündeki.kutu->text(), QString());
        EXPECT_EQ(liste.oluşturmaSayısı + liste.aktarmaSayısı, 1);
        EXPECT_EQ(QApplication::focusWidget(), önündeki.kutu);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(İlerlemeİşleri, KeysTypedDuringAJobOverAWindowReachNoWindowOpenedAfterItAndAWindowOverTheJobKeepsItsOwn)
{
    YazılanPencere önündeki;
    sürme::etkinGöster(önündeki);
    sürme::odakla(önündeki.kutu);
    SahteHedef liste;
    hedefler[30] = &liste;
    QString üsttekininMetni;
    liste.oluştururken = [&] {
        işSırasında::yaz(işSırasında::ilerlemePenceresi(), QStringLiteral("xy"));
        // A window that opens over the running job, as an error report does, takes what is typed to it.
        koşucu.then([&](QDialog& üstteki) {
            işSırasında::yaz(&üstteki, QStringLiteral("ok"));
            üsttekininMetni = üstteki.findChild<QLineEdit*>()->text();
        });
        YazılanPencere üstteki;
        controls::showModal(üstteki, işSırasında::ilerlemePenceresi());
        İlerlemeFormunuKaldır();
    };
    İlerlemeİşiniÇalıştır(30, &önündeki);

    // The job ran over a window already open, as a button's job does: what was typed meanwhile is
    // typed nowhere, neither in that window nor in one that opens next. (A command's job keeps the
    // keys for the window it fills.)
    YazılanPencere açılan;
    bool verildi = true;
    koşucu.then([&](QDialog&) { verildi = tuşVerildi([&] { return !açılan.tuşlar.isEmpty(); }); });
    controls::showModal(açılan, &önündeki);

    EXPECT_EQ(üsttekininMetni, QStringLiteral("ok"));
    EXPECT_FALSE(verildi) << açılan.kutu->text().toStdString();
    EXPECT_EQ(önündeki.tuşlar, QList<int>());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST(İlerlemeSimgeleri, AreTwoDifferentPicturesOf48By48)
{
    const QImage notDefteri = NotDefteriSimgesi().toImage();
    const QImage tablo = HesapTablosuSimgesi().toImage();
    EXPECT_EQ(notDefteri.size(), QSize(48, 48));
    EXPECT_EQ(tablo.size(), QSize(48, 48));
    EXPECT_NE(notDefteri, tablo);
    EXPECT_EQ(notDefteri.pixelColor(0, 47).alpha(), 0);
}

}  // namespace
