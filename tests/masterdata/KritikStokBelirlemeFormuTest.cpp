#include "masterdata/KritikStokBelirlemeFormu.h"

#include "app/frame/KomutDagitici.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "masterdata/TanimlamaPencereleri.h"
#include "platform/controls/ListBox.h"
#include "platform/jet/JetSchema.h"
#include "tests/app/FrameFixture.h"
#include "tests/masterdata/TanimlamaFixture.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"
#include "tests/support/WhileAsked.h"

#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {

// Three warehouses and five products with unit weights. The main warehouse received two entries
// of VİDA, one of CIVATA and SOMUN, and ÇİVİ only by transfer; one VİDA left it again. Levels are
// set for CIVATA and SOMUN there and for VİDA in the bazaar warehouse; the third warehouse is empty.
class KritikStokPenceresi : public FrameTest {
protected:
    KritikStokPenceresi()
    {
        TanımlamaPencereleriniKaydet();
        for (const auto& [kod, ad, ağırlık] : {std::tuple{"U1", "VİDA", "0.5"}, {"U2", "SOMUN", "1.25"}, {"U3", "ÇİVİ", "2"},
                                                {"U4", "CIVATA", "1000"}, {"U5", "PUL", "0.1"}})
            ekle(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, BirimAgirligi) VALUES ('%1', '%2', %3)")
                     .arg(QString::fromUtf8(kod), QString::fromUtf8(ad), QString::fromUtf8(ağırlık)),
                 ürün, QString::fromUtf8(ad));
        for (const auto& [kod, ad] : {std::pair{"D2", "MERKEZ DEPO"}, {"D1", "ÇARŞI DEPO"}, {"D3", "BOŞ DEPO"}})
            ekle(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('%1', '%2')")
                     .arg(QString::fromUtf8(kod), QString::fromUtf8(ad)),
                 depo, QString::fromUtf8(ad));
        merkez = depo["MERKEZ DEPO"];
        çarşı = depo["ÇARŞI DEPO"];
        boş = depo["BOŞ DEPO"];

        giriş("VİDA", merkez, 10);
        giriş("VİDA", merkez, 20);
        giriş("ÇİVİ", merkez, 8, 99);
        giriş("CIVATA", merkez, 4);
        giriş("SOMUN", merkez, 2);
        giriş("PUL", çarşı, 50);
        giriş("VİDA", çarşı, 1);
        db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (UrunNo, DepoNo, CikisNedeni, CikisMiktari) VALUES (%1, %2, 1, 5)")
                       .arg(ürün["VİDA"])
                       .arg(merkez));
        seviye(merkez, "CIVATA", "3");
        seviye(merkez, "SOMUN", "1234.5");
        seviye(çarşı, "VİDA", "100");

        Veritabanı = db.openAnother();
        KayıtSayıları = {0, 5, 3};
        OdakRengi = QColor(Qt::blue);
    }
    ~KritikStokPenceresi() override { Formlar::HepsiniKaldır(); }

    void ekle(const QString& sorgu, QMap<QString, int>& numaralar, const QString& ad)
    {
        db.execute(sorgu);
        numaralar[ad] = static_cast<int>(db.connection().lastInsertedKey());
    }
    void giriş(const char* ad, int depoNo, int miktar, int neden = 1)
    {
        db.execute(QStringLiteral("INSERT INTO GirisIslemleriTablosu (UrunNo, DepoNo, GirisNedeni, GirisMiktari) VALUES (%1, %2, %3, %4)")
                       .arg(ürün[QString::fromUtf8(ad)])
                       .arg(depoNo)
                       .arg(neden)
                       .arg(miktar));
    }
    void seviye(int depoNo, const char* ad, const char* miktar)
    {
        db.execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (%1, %2, %3)")
                       .arg(depoNo)
                       .arg(ürün[QString::fromUtf8(ad)])
                       .arg(QString::fromUtf8(miktar)));
    }

    // Command 111 up to the showing: job 13 creates and fills the window, which then comes up.
    KritikStokBelirlemeFormu& aç()
    {
        İlerlemeİşiniÇalıştır(13, &sahip);
        auto& pencere = Formlar::Al<KritikStokBelirlemeFormu>();
        sürme::etkinGöster(pencere);
        return pencere;
    }

    // A click on the item with this text, as the user makes it.
    static void seç(controls::ListBox* liste, const QString& metin)
    {
        sürme::odakla(liste);
        const QStringList öğeler = sürme::metinler(*liste);
        ASSERT_TRUE(öğeler.contains(metin)) << metin.toStdString();
        liste->setListIndex(static_cast<int>(öğeler.indexOf(metin)));
    }

    void miktarYaz(KritikStokBelirlemeFormu& p, const QString& metin)
    {
        sürme::odakla(p.KritikStokMiktarıKutusu);
        sürme::yaz(p.KritikStokMiktarıKutusu, metin);
    }

    // The level rows of one warehouse and product.
    QList<double> seviyeler(int depoNo, const QString& ad)
    {
        QList<double> sonuç;
        jet::Recordset kayıtlar = db.connection().openRecordset(
            QStringLiteral("SELECT KritikStokMiktari FROM KritikStokBilgileriTablosu WHERE DepoNo=%1 AND UrunNo=%2")
                .arg(depoNo)
                .arg(ürün[ad]),
            jet::RecordsetType::Snapshot);
        for (; !kayıtlar.eof(); kayıtlar.moveNext()) sonuç << kayıtlar.field(QStringLiteral("KritikStokMiktari")).toDouble();
        return sonuç;
    }

    static QStringList kutular(const KritikStokBelirlemeFormu& p)
    {
        return {p.ToplamÜrünAğırlığıKutusu->text(), p.ToplamKritikStokAğırlığıKutusu->text(),
                p.ÜrünKritikStokAğırlığıKutusu->text(), p.KritikStokMiktarıKutusu->text()};
    }

    // The progress window's showings with this caption since the start of the case.
    int gösterimler(const QString& başlık) const
    {
        int sayı = 0;
        for (const auto& gösterim : koşucu.showings()) sayı += gösterim.title == başlık;
        return sayı;
    }

    TestDatabase db;
    QMap<QString, int> ürün;
    QMap<QString, int> depo;
    int merkez = 0, çarşı = 0, boş = 0;
    QDialog sahip;
    ScriptedModalRunner koşucu;
    const QString listeYükleniyor = QStringLiteral("Liste Yükleniyor");
};

TEST_F(KritikStokPenceresi, Command111ShowsTheFilledWindowWithItsTextsAndEscUnloadsItSavingNothing)
{
    İlerlemeİşiniÇalıştır(13, &sahip);
    ASSERT_EQ(koşucu.showings().size(), 1u);
    EXPECT_EQ(koşucu.showings()[0].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(koşucu.showings()[0].owner, &sahip);

    auto& pencere = Formlar::Al<KritikStokBelirlemeFormu>();
    EXPECT_TRUE(pencere.Yüklendi());
    EXPECT_FALSE(pencere.isVisible());
    EXPECT_EQ(sürme::metinler(*pencere.DepoListesi), QStringList({"BOŞ DEPO", "ÇARŞI DEPO", "MERKEZ DEPO"}));
    EXPECT_EQ(sürme::veriler(*pencere.DepoListesi), QList<int>({boş, çarşı, merkez}));

    bool görüldü = false;
    koşucu.then([&](QDialog& gösterilen) {
        görüldü = true;
        auto& p = static_cast<KritikStokBelirlemeFormu&>(gösterilen);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Kritik Stok Belirleme"));
        EXPECT_EQ(p.DepoListesi->listIndex(), -1);
        EXPECT_EQ(p.ÜrünListesi->count(), 0);
        EXPECT_EQ(kutular(p), QStringList({"", "", "", ""}));
        EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
        EXPECT_TRUE(p.DepoKoduAdıSeçeneği->isSelected(0));
        EXPECT_TRUE(p.ÜrünKoduAdıSeçeneği->isSelected(0));

        const QStringList etiketler = {"Ürünün Bulunduğu &Depo :",    "Depo &Bul :",
                                       "Ürü&nler :",                  "Ürün B&ul :",
                                       "Toplam (Depo) Ağırlık :",     "Toplam Kritik Stok Ağırlığı :",
                                       "Ürün Kritik Stok Ağırlığı :", "Kritik Stok Miktarı :"};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.Etiket[i]->text(), etiketler[i]);
        EXPECT_EQ(p.Çerçeve[0]->title(), QStringLiteral("Ürün Seçimi "));
        EXPECT_EQ(p.Çerçeve[1]->title(), QStringLiteral("Kritik Stok Bilgileri "));
        EXPECT_EQ(p.Çerçeve[2]->title(), QStringLiteral("Kritk Stok Girişi "));
        EXPECT_EQ((*p.DepoKoduAdıSeçeneği)[0]->text(), QStringLiteral("Depo Adına Göre Listele "));
        EXPECT_EQ((*p.DepoKoduAdıSeçeneği)[1]->text(), QStringLiteral("Depo Koduna Göre Listele "));
        EXPECT_EQ((*p.ÜrünKoduAdıSeçeneği)[0]->text(), QStringLiteral("Ürün Adına Göre Listele "));
        EXPECT_EQ((*p.ÜrünKoduAdıSeçeneği)[1]->text(), QStringLiteral("Ürün Koduna Göre Listele "));
        EXPECT_EQ(p.KaydetDüğmesi->text(), QStringLiteral("Kaydet"));
        EXPECT_EQ(p.KapatDüğmesi->text(), QStringLiteral("Kapat (Esc)"));
        EXPECT_EQ(sürme::yazılabilenUzunluk(p.DepoBulKutusu), 255);
        EXPECT_EQ(sürme::yazılabilenUzunluk(p.ÜrünBulKutusu), 255);
        EXPECT_EQ(sürme::yazılabilenUzunluk(p.KritikStokMiktarıKutusu), 20);
        for (QLineEdit* gösterge : {p.ToplamÜrünAğırlığıKutusu, p.ToplamKritikStokAğırlığıKutusu, p.ÜrünKritikStokAğırlığıKutusu})
            EXPECT_TRUE(gösterge->isReadOnly() && gösterge->focusPolicy() == Qt::NoFocus);
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(p.Altlık[i]->autoFillBackground());
            EXPECT_EQ(p.Altlık[i]->palette().color(QPalette::Window), p.palette().color(QPalette::Window));
        }

        // Tab runs through the entry controls in the window's order, from the last to the first.
        const QList<QWidget*> sıra = {p.DepoListesi, (*p.DepoKoduAdıSeçeneği)[0], (*p.DepoKoduAdıSeçeneği)[1], p.DepoBulKutusu,
                                      p.ÜrünListesi, (*p.ÜrünKoduAdıSeçeneği)[0], (*p.ÜrünKoduAdıSeçeneği)[1], p.ÜrünBulKutusu,
                                      p.KritikStokMiktarıKutusu, p.KaydetDüğmesi, p.KapatDüğmesi};
        QList<QWidget*> zincir;
        for (QWidget* w = p.DepoListesi; zincir.size() < sıra.size(); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) zincir << w;
        EXPECT_EQ(zincir, sıra);

        seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
        seç(p.ÜrünListesi, QStringLiteral("CIVATA"));
        miktarYaz(p, QStringLiteral("9"));
        EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
        sürme::esc();
    });
    FormuGöster(pencere, &sahip);

    EXPECT_TRUE(görüldü);
    const auto& gösterim = koşucu.showings()[1];  // after job 13's, before the nested jobs'
    EXPECT_EQ(gösterim.title, QStringLiteral("Kritik Stok Belirleme"));
    EXPECT_EQ(gösterim.owner, &sahip);
    EXPECT_TRUE(gösterim.closedItself);
    EXPECT_EQ(Formlar::Açık<KritikStokBelirlemeFormu>(), nullptr);
    EXPECT_EQ(seviyeler(merkez, QStringLiteral("CIVATA")), QList<double>({3}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikStokPenceresi, AWarehouseListsEachProductEnteredIntoItOnceInNameOrderAndReadsBothTotals)
{
    auto& p = aç();
    // Each case: the warehouse, its products (transfers in included), then the two totals: the
    // stock's weight (entries less exits) and the weight of the levels set in it.
    const struct {
        const char* depo;
        QStringList ürünler;
        const char* toplam;
        const char* kritik;
    } durumlar[] = {
        {"MERKEZ DEPO", {"CIVATA", "ÇİVİ", "SOMUN", "VİDA"}, "4.031,00", "4.543,13"},
        {"ÇARŞI DEPO", {"PUL", "VİDA"}, "5,50", "50,00"},
        {"BOŞ DEPO", {}, "0,00", "0,00"},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.depo);
        const int önce = gösterimler(listeYükleniyor);
        seç(p.DepoListesi, QString::fromUtf8(durum.depo));

        EXPECT_EQ(gösterimler(listeYükleniyor), önce + 1);
        EXPECT_EQ(koşucu.showings().back().owner, &p);
        EXPECT_EQ(İlerlemeGösterFormu::DepoNoBilgisi, depo[QString::fromUtf8(durum.depo)]);
        EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), durum.ürünler);
        QList<int> numaralar;
        for (const QString& ad : durum.ürünler) numaralar << ürün[ad];
        EXPECT_EQ(sürme::veriler(*p.ÜrünListesi), numaralar);
        EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
        EXPECT_EQ(kutular(p), QStringList({QString::fromUtf8(durum.toplam), QString::fromUtf8(durum.kritik), "", ""}));
    }
    EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikStokPenceresi, AProductShowsItsLevelAndWeightInTheRegionalFormatOrEmptyBoxesWithoutALevel)
{
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    const struct {
        const char* ürün;
        const char* ağırlık;
        const char* miktar;
    } durumlar[] = {
        {"SOMUN", "1.543,13", "1.234,50"},
        {"CIVATA", "3.000,00", "3,00"},
        {"VİDA", "", ""},  // its level is in the other warehouse
        {"SOMUN", "1.543,13", "1.234,50"},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ürün);
        seç(p.ÜrünListesi, QString::fromUtf8(durum.ürün));
        EXPECT_EQ(kutular(p), QStringList({"4.031,00", "4.543,13", QString::fromUtf8(durum.ağırlık), QString::fromUtf8(durum.miktar)}));
        EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
    }
    p.ÜrünListesi->setListIndex(-1);
    EXPECT_EQ(kutular(p), QStringList({"4.031,00", "4.543,13", "", ""}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikStokPenceresi, TheFirstSaveInsertsTheNextSavesOfThePairUpdateItsOneRow)
{
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    const int yüklemeler = gösterimler(listeYükleniyor);

    seç(p.ÜrünListesi, QStringLiteral("VİDA"));
    miktarYaz(p, QStringLiteral("12,5"));
    ASSERT_TRUE(p.KaydetDüğmesi->isEnabled());
    sürme::tıkla(p.KaydetDüğmesi);

    EXPECT_EQ(seviyeler(merkez, QStringLiteral("VİDA")), QList<double>({12.5}));
    EXPECT_EQ(seviyeler(çarşı, QStringLiteral("VİDA")), QList<double>({100}));
    // The same warehouse still chosen, its products listed again with none chosen, both totals read
    // again (the critical one with the new level's 6,25), the product's boxes empty, Kaydet off.
    EXPECT_EQ(gösterimler(listeYükleniyor), yüklemeler + 1);
    EXPECT_EQ(p.DepoListesi->text(p.DepoListesi->listIndex()), QStringLiteral("MERKEZ DEPO"));
    EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), QStringList({"CIVATA", "ÇİVİ", "SOMUN", "VİDA"}));
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_EQ(kutular(p), QStringList({"4.031,00", "4.549,38", "", ""}));
    EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());

    seç(p.ÜrünListesi, QStringLiteral("VİDA"));
    EXPECT_EQ(kutular(p), QStringList({"4.031,00", "4.549,38", "6,25", "12,50"}));
    for (const auto& [yazılan, saklanan, kritik] : {std::tuple{"7", 7.0, "4.546,63"}, {"0", 0.0, "4.543,13"}}) {
        SCOPED_TRACE(yazılan);
        seç(p.ÜrünListesi, QStringLiteral("VİDA"));
        miktarYaz(p, QString::fromUtf8(yazılan));  // entering selected the whole text: typing replaces it
        sürme::tıkla(p.KaydetDüğmesi);
        EXPECT_EQ(seviyeler(merkez, QStringLiteral("VİDA")), QList<double>({saklanan}));
        EXPECT_EQ(p.ToplamKritikStokAğırlığıKutusu->text(), QString::fromUtf8(kritik));
    }
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM KritikStokBilgileriTablosu")).toInteger(), 4);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

// Another desk on the same file, with a connection of its own, writes the level of the pair between
// the product's choice and the save: a level it set meanwhile is kept, the user is told and shown
// it, and a second save, typed on what is shown, is written.
TEST_F(KritikStokPenceresi, ASaveNeverWritesOverALevelAnotherDeskSetSinceTheProductWasChosen)
{
    const QString değişti = QStringLiteral("Bu ürünün kritik stok miktarı, ekranda gösterildikten sonra başka bir kullanıcı "
                                           "tarafından DEĞİŞTİRİLDİ! Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");
    const struct {
        const char* ne;
        const char* ürün;     // in the main warehouse: SOMUN has 1234,5, VİDA none
        const char* başkası;  // the other desk's statement, %1 the warehouse, %2 the product; nullptr: nothing
        bool söylenir;
        QList<double> sonra;  // the pair's level rows after the first save
        QStringList gösterilen;  // after it, the warehouse's critical weight, the product's and its level
    } durumlar[] = {
        {"nothing meanwhile", "SOMUN", nullptr, false, {7}, {}},
        {"another level set", "SOMUN", "UPDATE KritikStokBilgileriTablosu SET KritikStokMiktari= 1500 WHERE DepoNo= %1 AND UrunNo= %2",
         true, {1500}, {"4.875,00", "1.875,00", "1.500,00"}},
        {"a hundredth more", "SOMUN",
         "UPDATE KritikStokBilgileriTablosu SET KritikStokMiktari= 1234.51 WHERE DepoNo= %1 AND UrunNo= %2", true, {1234.51},
         {"4.543,14", "1.543,14", "1.234,51"}},
        {"the level removed", "SOMUN", "DELETE * FROM KritikStokBilgileriTablosu WHERE DepoNo= %1 AND UrunNo= %2", true, {},
         {"3.000,00", "", ""}},
        {"the same level saved again", "SOMUN",
         "UPDATE KritikStokBilgileriTablosu SET KritikStokMiktari= 1234.5 WHERE DepoNo= %1 AND UrunNo= %2", false, {7}, {}},
        {"another pair's level set", "SOMUN",
         "UPDATE KritikStokBilgileriTablosu SET KritikStokMiktari= 9 WHERE DepoNo= %1 AND UrunNo<> %2", false, {7}, {}},
        {"a first level, none before", "VİDA", nullptr, false, {7}, {}},
        {"a first level set by the other desk too", "VİDA",
         "INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (%1, %2, 9)", true, {9},
         {"4.547,63", "4,50", "9,00"}},
    };
    std::unique_ptr<jet::Connection> masa = db.openAnother();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db.execute(QStringLiteral("DELETE * FROM KritikStokBilgileriTablosu"));
        seviye(merkez, "CIVATA", "3");
        seviye(merkez, "SOMUN", "1234.5");
        seviye(çarşı, "VİDA", "100");
        const QString ad = QString::fromUtf8(d.ürün);
        auto& p = aç();
        seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
        seç(p.ÜrünListesi, ad);
        if (d.başkası)
            masa->execute(QString::fromUtf8(d.başkası)
                              .replace(QStringLiteral("%1"), QString::number(merkez))
                              .replace(QStringLiteral("%2"), QString::number(ürün[ad])));
        const qsizetype önce = boxes.asked().size();
        miktarYaz(p, QStringLiteral("7"));
        sürme::tıkla(p.KaydetDüğmesi);
        EXPECT_EQ(seviyeler(merkez, ad), d.sonra);
        EXPECT_EQ(boxes.texts().mid(önce), d.söylenir ? QStringList{değişti} : QStringList());
        if (d.söylenir && boxes.asked().size() > önce) {
            EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
            // The pair stays chosen, its level shown as it stands now, and a save waits for typing.
            EXPECT_EQ(p.ÜrünListesi->text(p.ÜrünListesi->listIndex()), ad);
            EXPECT_EQ(kutular(p).mid(1), d.gösterilen);
            EXPECT_EQ(QApplication::focusWidget(), p.KritikStokMiktarıKutusu);
            EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
            miktarYaz(p, QStringLiteral("8"));
            sürme::tıkla(p.KaydetDüğmesi);
            EXPECT_EQ(seviyeler(merkez, ad), QList<double>({8}));
            EXPECT_EQ(boxes.texts().mid(önce), QStringList{değişti});
        }
        Formlar::HepsiniKaldır();
    }
}

// Another desk, with a connection of its own, deletes the chosen product or warehouse between the
// typing of a level and "Kaydet", as its windows let it: the movements first, the record then,
// the record's levels left behind. The save stores nothing, neither over a level left behind nor
// a new one; it tells the record gone as a pick of it is (the warehouse when both are gone), while
// the program holds nothing of the file, and the record leaves its list with nothing chosen there.
struct SilinenKayıt {
    const char* ad;
    const char* ürün;  // chosen in the main warehouse: SOMUN has a level there, VİDA none
    bool depoSilinir;
    bool ürünSilinir;
    const char* tür;  // the record told, as its list shows it
    const char* kayıt;
    QStringList depolar;  // the lists after the save
    QStringList ürünler;
};

const SilinenKayıt kSilinenKayıtlar[] = {
    {"ProductWithALevel", "SOMUN", false, true, "ürün", "SOMUN", {"BOŞ DEPO", "ÇARŞI DEPO", "MERKEZ DEPO"}, {"CIVATA", "ÇİVİ", "VİDA"}},
    {"ProductWithoutALevel", "VİDA", false, true, "ürün", "VİDA", {"BOŞ DEPO", "ÇARŞI DEPO", "MERKEZ DEPO"}, {"CIVATA", "ÇİVİ", "SOMUN"}},
    {"Warehouse", "SOMUN", true, false, "depo", "MERKEZ DEPO", {"BOŞ DEPO", "ÇARŞI DEPO"}, {}},
    {"WarehouseAndProduct", "VİDA", true, true, "depo", "MERKEZ DEPO", {"BOŞ DEPO", "ÇARŞI DEPO"}, {}},
};

void PrintTo(const SilinenKayıt& d, std::ostream* os)
{
    *os << d.ad;
}

class KritikStokSilinenKayıt : public KritikStokPenceresi, public ::testing::WithParamInterface<SilinenKayıt> {};

TEST_P(KritikStokSilinenKayıt, ASaveForARecordAnotherDeskDeletedTellsItGoneAndStoresNothing)
{
    const SilinenKayıt& d = GetParam();
    const QString ad = QString::fromUtf8(d.ürün);
    const QList<double> önceki = seviyeler(merkez, ad);
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    seç(p.ÜrünListesi, ad);
    miktarYaz(p, QStringLiteral("7"));
    ASSERT_TRUE(p.KaydetDüğmesi->isEnabled());

    const std::unique_ptr<jet::Connection> masa = db.openAnother();
    const auto sil = [&](const char* alan, int no, const char* tablo) {
        for (const QString& t : {QStringLiteral("CikisIslemleriTablosu"), QStringLiteral("GirisIslemleriTablosu"), QString::fromUtf8(tablo)})
            masa->execute(QStringLiteral("DELETE * FROM %1 WHERE %2= %3").arg(t, QString::fromUtf8(alan)).arg(no));
    };
    if (d.ürünSilinir) sil("UrunNo", ürün[ad], "UrunBilgileriTablosu");
    if (d.depoSilinir) sil("DepoNo", merkez, "DepoBilgileriTablosu");

    const QString söylenen = silinmişSeçimMesajı(QString::fromUtf8(d.tür), QString::fromUtf8(d.kayıt));
    bool yazdı = false;
    {
        // The other desk stores while the box stands: it waits on nothing of this desk's.
        WhileAsked kutuda(söylenen, [&] {
            masa->execute(QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoYeri= 'YENİ YER'"));
            yazdı = true;
        });
        sürme::tıkla(p.KaydetDüğmesi);
    }

    EXPECT_EQ(boxes.texts(), QStringList{söylenen});
    if (!boxes.asked().isEmpty()) {
        EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
    }
    EXPECT_TRUE(yazdı);
    EXPECT_EQ(seviyeler(merkez, ad), önceki);
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM KritikStokBilgileriTablosu")).toInteger(), 3);
    EXPECT_EQ(sürme::metinler(*p.DepoListesi), d.depolar);
    EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), d.ürünler);
    controls::ListBox* terkedilen = d.depoSilinir ? p.DepoListesi : p.ÜrünListesi;
    EXPECT_EQ(terkedilen->listIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), terkedilen);
    if (!d.depoSilinir) {
        EXPECT_EQ(p.DepoListesi->text(p.DepoListesi->listIndex()), QStringLiteral("MERKEZ DEPO"));
    }
    EXPECT_EQ(kutular(p).mid(d.depoSilinir ? 0 : 2), QStringList(d.depoSilinir ? 4 : 2, QString()));
    EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Silinenler, KritikStokSilinenKayıt, ::testing::ValuesIn(kSilinenKayıtlar),
                         [](const ::testing::TestParamInfo<SilinenKayıt>& bilgi) { return std::string(bilgi.param.ad); });

// A save that the file refuses is rolled back before its error box waits for the user: another
// desk saves while the box stands, and the pair keeps the level it had.
TEST_F(KritikStokPenceresi, AFailedSaveLetsGoOfTheFileBeforeItsErrorBox)
{
    const struct {
        const char* ne;
        const char* ürün;  // SOMUN has a level in the main warehouse (an update), VİDA none (an insert)
        const char* olay;
        QList<double> önce;
    } durumlar[] = {
        {"a level changed", "SOMUN", "UPDATE", {1234.5}},
        {"a first level", "VİDA", "INSERT", {}},
    };
    jet::OpenOptions sabırsız = TestDatabase::sharedOptions();
    sabırsız.busyTimeoutMilliseconds = 200;
    const std::unique_ptr<jet::Connection> masa = db.openAnother(sabırsız);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // A fault of the file that refuses the level's row, as a full disk would.
        jet::executeNative(db.connection(), QStringLiteral("CREATE TRIGGER deneme_hatasi BEFORE %1 ON KritikStokBilgileriTablosu "
                                                          "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                                                .arg(QString::fromUtf8(d.olay)));
        const QString ad = QString::fromUtf8(d.ürün);
        auto& p = aç();
        seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
        seç(p.ÜrünListesi, ad);
        miktarYaz(p, QStringLiteral("7"));
        const qsizetype önce = boxes.asked().size();
        boxes.answer(controls::Answer::Yes);
        bool kaydedildi = false;
        {
            WhileAsked kutuDururken([](const controls::MessageBoxRequest& kutu) { return kutu.title == QStringLiteral("Hata oluştu!"); },
                                    [&] {
                                        try {
                                            masa->execute(QStringLiteral("UPDATE DepoBilgileriTablosu SET DepoYeri= 'YENİ YER'"));
                                            kaydedildi = true;
                                        } catch (const jet::Error& hata) {
                                            ADD_FAILURE() << hata.number() << ' ' << hata.text().toStdString();
                                        }
                                    });
            sürme::tıkla(p.KaydetDüğmesi);
        }
        ASSERT_EQ(boxes.asked().size(), önce + 1);
        EXPECT_EQ(boxes.asked().last().title, QStringLiteral("Hata oluştu!"));
        EXPECT_TRUE(kaydedildi) << "the other desk's save does not wait for the box";
        EXPECT_EQ(seviyeler(merkez, ad), d.önce);
        EXPECT_FALSE(AçıkVeritabanı().held().any());
        jet::executeNative(db.connection(), QStringLiteral("DROP TRIGGER deneme_hatasi"));
        Formlar::HepsiniKaldır();
    }
    EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM DepoBilgileriTablosu WHERE DepoYeri= 'YENİ YER'")).toInteger(), 3);
}

// The level box shows a level whole whatever its length limit, keeps it to the hundredth up to
// 9.999.999.999.999,99 and refuses more with the one message of every number box.
TEST_F(KritikStokPenceresi, TheLevelBoxKeepsEveryLevelAsTypedUpToTheLargest)
{
    const struct {
        const char* yazılan;
        const char* kutuda;
        std::optional<double> saklanan;
    } durumlar[] = {
        {"1234567,5", "1.234.567,50", 1234567.5},
        {"100000000000,01", "100.000.000.000,01", 100000000000.01},
        {"9999999999999,99", "9.999.999.999.999,99", 9999999999999.99},
        {"10000000000000", "10.000.000.000.000,00", std::nullopt},
        {"12345678901234567890123", "12.345.678.901.234.567.890,00", std::nullopt},  // twenty keys taken
    };
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazılan);
        const qsizetype sorulmuş = boxes.texts().size();
        seç(p.ÜrünListesi, QStringLiteral("VİDA"));
        miktarYaz(p, QString::fromUtf8(d.yazılan));
        sürme::odakla(p.KaydetDüğmesi);
        EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QString::fromUtf8(d.kutuda));
        sürme::tıkla(p.KaydetDüğmesi);
        if (!d.saklanan) {
            EXPECT_EQ(boxes.texts().mid(sorulmuş), QStringList(SayıSınırıMesajı()));
            EXPECT_EQ(QApplication::focusWidget(), p.KritikStokMiktarıKutusu);
            EXPECT_EQ(seviyeler(merkez, QStringLiteral("VİDA")), QList<double>({9999999999999.99}));
            continue;
        }
        EXPECT_EQ(boxes.texts().mid(sorulmuş), QStringList());
        EXPECT_EQ(seviyeler(merkez, QStringLiteral("VİDA")), QList<double>({*d.saklanan}));
        seç(p.ÜrünListesi, QStringLiteral("VİDA"));
        EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QString::fromUtf8(d.kutuda)) << "shown back from the stored level";
    }
    // Its weight at 0,50 a unit: 4.999.999.999.999,995, its half rounded up.
    EXPECT_EQ(p.ÜrünKritikStokAğırlığıKutusu->text(), QStringLiteral("5.000.000.000.000,00"));
}

TEST_F(KritikStokPenceresi, OnlyTypingInTheLevelBoxTurnsKaydetOnOrOff)
{
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    seç(p.ÜrünListesi, QStringLiteral("VİDA"));
    const auto tuş = [&](int kod, const char* metin) { sürme::tuşaBas(p.KritikStokMiktarıKutusu, kod, QString::fromUtf8(metin)); };
    const auto geriSil = [&] { tuş(Qt::Key_Backspace, "\b"); };

    sürme::odakla(p.KritikStokMiktarıKutusu);
    // Each step: what is typed, the box's text after it, whether Kaydet is on.
    const struct {
        std::function<void()> adım;
        const char* metin;
        bool açık;
    } adımlar[] = {
        {[&] { sürme::yaz(p.KritikStokMiktarıKutusu, QStringLiteral("5")); }, "5", true},
        {geriSil, "", false},
        {[&] { tuş(Qt::Key_Comma, ","); }, "", false},  // a comma alone is no number: taken back
        {[&] { sürme::yaz(p.KritikStokMiktarıKutusu, QStringLiteral("2,5")); }, "2,5", true},
        {[&] { tuş(Qt::Key_Comma, ","); }, "2,5", true},  // a second comma: taken back
        {[&] { sürme::yaz(p.KritikStokMiktarıKutusu, QStringLiteral("a-")); }, "2,5", true},
        {geriSil, "2,", true},
    };
    for (size_t i = 0; i < std::size(adımlar); ++i) {
        SCOPED_TRACE(i);
        adımlar[i].adım();
        EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QString::fromUtf8(adımlar[i].metin));
        EXPECT_EQ(p.KaydetDüğmesi->isEnabled(), adımlar[i].açık);
    }

    // The texts the window writes itself change nothing: another product, another warehouse.
    seç(p.ÜrünListesi, QStringLiteral("SOMUN"));
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
    seç(p.DepoListesi, QStringLiteral("ÇARŞI DEPO"));
    EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
    seç(p.ÜrünListesi, QStringLiteral("VİDA"));
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());

    // Entering selects the whole level: a dropped key changes nothing, Backspace empties it.
    miktarYaz(p, QStringLiteral("x"));
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
    geriSil();
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QString());
    EXPECT_FALSE(p.KaydetDüğmesi->isEnabled());
}

TEST_F(KritikStokPenceresi, ASaveWithoutWarehouseProductOrNumberTellsTheUserAndWritesNothing)
{
    auto& p = aç();
    const auto sayı = [&] { return db.value(QStringLiteral("SELECT Count(*) FROM KritikStokBilgileriTablosu")).toInteger(); };
    const auto bilgi = [&](const char* metin, QWidget* odak) {
        ASSERT_EQ(boxes.asked().size(), 1);
        EXPECT_EQ(boxes.asked()[0].text, QString::fromUtf8(metin));
        EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Information);
        EXPECT_EQ(boxes.asked()[0].buttons, controls::Buttons::Ok);
        EXPECT_TRUE(boxes.asked()[0].centred);
        EXPECT_EQ(QApplication::focusWidget(), odak);
        EXPECT_EQ(sayı(), 3);
        EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
    };

    miktarYaz(p, QStringLiteral("4"));
    sürme::tıkla(p.KaydetDüğmesi);
    bilgi("Lütfen, ürünün bulunduğu DEPOYU listeden seçiniz!", p.DepoListesi);

    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    miktarYaz(p, QStringLiteral("4"));
    const auto öncekiler = boxes.asked().size();
    sürme::tıkla(p.KaydetDüğmesi);
    ASSERT_EQ(boxes.asked().size(), öncekiler + 1);
    EXPECT_EQ(boxes.asked().back().text, QStringLiteral("Lütfen, listeden bir ÜRÜN seçiniz!"));
    EXPECT_EQ(boxes.asked().back().icon, controls::Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), p.ÜrünListesi);

    // A product without a level chosen after typing: the box is emptied, Kaydet stays on, and an
    // empty level is no number to store.
    miktarYaz(p, QStringLiteral("4"));
    seç(p.ÜrünListesi, QStringLiteral("ÇİVİ"));
    ASSERT_TRUE(p.KaydetDüğmesi->isEnabled());
    sürme::tıkla(p.KaydetDüğmesi);
    EXPECT_EQ(boxes.asked().back().text, QStringLiteral("Lütfen, KRİTİK STOK MİKTARINI sayı olarak giriniz!"));
    EXPECT_EQ(boxes.asked().back().icon, controls::Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), p.KritikStokMiktarıKutusu);
    EXPECT_TRUE(p.KaydetDüğmesi->isEnabled());
    EXPECT_EQ(p.ÜrünListesi->text(p.ÜrünListesi->listIndex()), QStringLiteral("ÇİVİ"));
    EXPECT_EQ(sayı(), 3);

    // Typing a number then saves it for the product chosen.
    sürme::yaz(p.KritikStokMiktarıKutusu, QStringLiteral("6"));
    sürme::tıkla(p.KaydetDüğmesi);
    EXPECT_EQ(seviyeler(merkez, QStringLiteral("ÇİVİ")), QList<double>({6}));
    EXPECT_EQ(boxes.asked().size(), 3);
}

TEST_F(KritikStokPenceresi, TheDisplayOptionsRebuildTheirListByCodeOrName)
{
    auto& p = aç();
    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));
    seç(p.ÜrünListesi, QStringLiteral("SOMUN"));

    // Products by code keep the warehouse and its totals, list the codes in name order, none chosen.
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[1]);
    EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), QStringList({"U4", "U3", "U2", "U1"}));
    EXPECT_EQ(sürme::veriler(*p.ÜrünListesi), QList<int>({ürün["CIVATA"], ürün["ÇİVİ"], ürün["SOMUN"], ürün["VİDA"]}));
    EXPECT_EQ(p.ÜrünListesi->listIndex(), -1);
    EXPECT_EQ(p.DepoListesi->text(p.DepoListesi->listIndex()), QStringLiteral("MERKEZ DEPO"));
    EXPECT_EQ(kutular(p), QStringList({"4.031,00", "4.543,13", "", ""}));
    seç(p.ÜrünListesi, QStringLiteral("U2"));
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QStringLiteral("1.234,50"));

    // Warehouses by code drop the warehouse, empty the product list and the four boxes.
    const int önce = gösterimler(listeYükleniyor);
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[1]);
    EXPECT_EQ(gösterimler(listeYükleniyor), önce + 1);
    EXPECT_EQ(koşucu.showings().back().owner, &p);
    EXPECT_EQ(sürme::metinler(*p.DepoListesi), QStringList({"D3", "D1", "D2"}));
    EXPECT_EQ(sürme::veriler(*p.DepoListesi), QList<int>({boş, çarşı, merkez}));
    EXPECT_EQ(p.DepoListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünListesi->count(), 0);
    EXPECT_EQ(kutular(p), QStringList({"", "", "", ""}));

    seç(p.DepoListesi, QStringLiteral("D1"));
    EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), QStringList({"U5", "U1"}));
    sürme::tıkla((*p.DepoKoduAdıSeçeneği)[0]);
    sürme::tıkla((*p.ÜrünKoduAdıSeçeneği)[0]);
    EXPECT_EQ(sürme::metinler(*p.DepoListesi), QStringList({"BOŞ DEPO", "ÇARŞI DEPO", "MERKEZ DEPO"}));
    EXPECT_EQ(p.ÜrünListesi->count(), 0);  // no warehouse chosen: no products
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikStokPenceresi, TheFindBoxesChooseTheFirstItemBeginningWithTheTypedCapitals)
{
    auto& p = aç();
    sürme::odakla(p.DepoBulKutusu);
    EXPECT_EQ(p.Etiket[1]->palette().color(QPalette::WindowText), OdakRengi);

    sürme::yaz(p.DepoBulKutusu, QStringLiteral("me"));
    EXPECT_EQ(p.DepoBulKutusu->text(), QStringLiteral("ME"));
    EXPECT_EQ(p.DepoListesi->text(p.DepoListesi->listIndex()), QStringLiteral("MERKEZ DEPO"));
    EXPECT_EQ(p.ÜrünListesi->count(), 4);
    EXPECT_EQ(p.ToplamÜrünAğırlığıKutusu->text(), QStringLiteral("4.031,00"));

    sürme::enter();  // on to the product list
    EXPECT_EQ(QApplication::focusWidget(), p.ÜrünListesi);
    EXPECT_NE(p.Etiket[1]->palette().color(QPalette::WindowText), OdakRengi);

    sürme::odakla(p.ÜrünBulKutusu);
    sürme::yaz(p.ÜrünBulKutusu, QStringLiteral("so"));
    EXPECT_EQ(p.ÜrünListesi->text(p.ÜrünListesi->listIndex()), QStringLiteral("SOMUN"));
    EXPECT_EQ(p.KritikStokMiktarıKutusu->text(), QStringLiteral("1.234,50"));

    // Entering the product find box selects its text; the warehouse find box leaves it as it is.
    sürme::odakla(p.DepoBulKutusu);
    EXPECT_FALSE(p.DepoBulKutusu->hasSelectedText());
    sürme::odakla(p.ÜrünBulKutusu);
    EXPECT_EQ(p.ÜrünBulKutusu->selectedText(), QStringLiteral("SO"));

    // A text that matches no warehouse leaves none chosen: no products, no figures.
    sürme::odakla(p.DepoBulKutusu);
    sürme::yaz(p.DepoBulKutusu, QStringLiteral("x"));
    EXPECT_EQ(p.DepoListesi->listIndex(), -1);
    EXPECT_EQ(p.ÜrünListesi->count(), 0);
    EXPECT_EQ(kutular(p), QStringList({"", "", "", ""}));
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(KritikStokPenceresi, AWeightQueryThatFailsLeavesItsBoxEmptyAndTheOtherStillRuns)
{
    db.connection().queryDef(QStringLiteral("ToplamAgirlikBulSorgusu"))
        .setSql(QStringLiteral("SELECT 1 AS ToplamAgirlikBilgisi FROM DepoBilgileriTablosu WHERE DepoNo=[HangiDepo] AND DepoNo<0"));
    Veritabanı = db.openAnother();
    auto& p = aç();
    boxes.answer(controls::Answer::Yes);

    seç(p.DepoListesi, QStringLiteral("MERKEZ DEPO"));

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Critical);
    EXPECT_EQ(kutular(p), QStringList({"", "4.543,13", "", ""}));
    EXPECT_EQ(p.ÜrünListesi->count(), 4);
}

}  // namespace

namespace {

TEST_F(FrameTest, AWiredWindowOpensOverTheMainWindowOnceItsJobHasFilledIt)
{
    TanımlamaPencereleriniKaydet();
    TestDatabase db;
    for (const char* kod : {"U1", "U2", "U3"})
        db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('%1', 'Ürün')").arg(kod));
    for (const char* ad : {"Merkez", "Şube", "Depo 3", "Depo 4"})
        db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D', '%1')").arg(QString::fromUtf8(ad)));
    Veritabanı = db.openAnother();
    ScriptedModalRunner runner;
    runner.then([](QDialog& kritikStok) { kritikStok.close(); });
    QWidget anaForm;

    KomutuÇalıştır(111, &anaForm);

    ASSERT_EQ(runner.showings().size(), 2u);
    EXPECT_EQ(runner.showings()[0].title, QStringLiteral("Listeler Yükleniyor"));
    EXPECT_EQ(runner.showings()[1].title, QStringLiteral("Kritik Stok Belirleme"));
    EXPECT_EQ(runner.showings()[1].owner, &anaForm);
    EXPECT_EQ(KayıtSayıları[2], 4);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

}  // namespace
