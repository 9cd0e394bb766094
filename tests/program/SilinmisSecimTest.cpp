// Two desks on one file: every window that lists products, warehouses, firms or persons as it
// opens works on its own connection, and another desk deletes one of them through the fixture's
// after the list was filled. The user then picks it as the window lets them (a click, the keys, the
// find box, or a button that takes the choice made before): they are told in plain words which
// record is gone, it leaves the list with nothing chosen there, and the window goes on as it was,
// its pending lines kept. The error routine's box is never shown for it; an error of another kind
// still is.
#include "app/shared/Kaynaklar.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "masterdata/TanimlamaPencereleri.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "movementlists/GirisCikisIslemleriListesiFormu.h"
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/HareketListesiPencereleri.h"
#include "movementlists/IadeEdilenUrunlerListesiFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "stocklists/StokListesiFormu.h"
#include "stocklists/StokListesiPencereleri.h"
#include "tests/movements/HareketFixture.h"
#include "tests/support/WhileAsked.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <variant>

namespace {

QString silinmiş(const char* tür, const char* ad)
{
    return QStringLiteral("Listeden seçtiğiniz %1 (\"%2\"), başka bir kullanıcı tarafından SİLİNMİŞ!\r\n\r\n"
                          "Bu kayıt, listeden çıkarıldı.")
        .arg(QString::fromUtf8(tür), QString::fromUtf8(ad));
}

using Liste = std::variant<controls::ListBox*, controls::ComboBox*>;

QStringList öğeler(Liste liste)
{
    return std::visit([](auto* l) { return sürme::metinler(*l); }, liste);
}

int seçili(Liste liste)
{
    return std::visit([](auto* l) { return l->listIndex(); }, liste);
}

// The products 1 (PAMUK İPLİĞİ) and 3 (YÜN ÇİLE) stand in warehouse 1, so that the windows that
// list a warehouse's products list them; every other record is free to go.
class SeçimTesti : public HareketTest {
protected:
    SeçimTesti()
    {
        TanımlamaPencereleriniKaydet();
        StokListesiPencereleriniKaydet();
        HareketListesiPencereleriniKaydet();
        girişYap(1, 1, "10");
        girişYap(3, 1, "10");
    }

    // The other desk's deletes, as the master-data windows leave them: a product only once its
    // entries are gone.
    void başkaMasaSiler(const QStringList& komutlar)
    {
        for (const QString& komut : komutlar) db.execute(komut);
    }

    static void tıkla(Liste liste, const char* metin)
    {
        std::visit(
            [&](auto* l) {
                sürme::odakla(l);
                const int i = static_cast<int>(sürme::metinler(*l).indexOf(QString::fromUtf8(metin)));
                ASSERT_GE(i, 0) << metin;
                l->setListIndex(i);
            },
            liste);
    }
    static void tuşla(controls::ListBox* liste, Qt::Key tuş)
    {
        sürme::odakla(liste);
        sürme::tuşaBas(liste, tuş, QString());
    }
    static void bulKutusunaYaz(QLineEdit* kutu, const char* metin)
    {
        sürme::odakla(kutu);
        kutu->clear();
        sürme::yaz(kutu, QString::fromUtf8(metin));
    }

    template <class F>
    static F& açık()
    {
        return *Formlar::Açık<F>();
    }

    // The windows that open through their filling jobs.
    template <class F>
    F& işleAç(std::uint8_t işKodu)
    {
        İlerlemeİşiniÇalıştır(işKodu, nullptr);
        F& p = açık<F>();
        sürme::etkinGöster(p);
        return p;
    }

    // The other desk writes while the user reads the box: it waits for no lock of this window's.
    std::function<void()> başkaMasaYazar()
    {
        return [this] {
            EXPECT_NO_THROW(db.execute(QStringLiteral("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('YENİ FİRMA')")));
        };
    }
};

class SilinmişSeçim : public SeçimTesti, public ::testing::WithParamInterface<int> {
public:
    struct Durum;
    static const std::vector<Durum>& durumlar();
};

const QString kÜrün3 = QStringLiteral("DELETE * FROM GirisIslemleriTablosu WHERE UrunNo= 3");
const QString kÜrün3Silinir = QStringLiteral("DELETE * FROM UrunBilgileriTablosu WHERE UrunNo= 3");
const QString kDepo3 = QStringLiteral("DELETE * FROM DepoBilgileriTablosu WHERE DepoNo= 3");
const QString kSatıcı2 = QStringLiteral("DELETE * FROM SaticiFirmaBilgileriTablosu WHERE FirmaNo= 2");
const QString kAlıcı2 = QStringLiteral("DELETE * FROM AliciFirmaBilgileriTablosu WHERE FirmaNo= 2");
const QString kKişi2 = QStringLiteral("DELETE * FROM GirisCikisYapanlarTablosu WHERE GirisCikisYapanNo= 2");

struct SilinmişSeçim::Durum {
    const char* ad;  // the test's name
    const char* ne;  // what the user does
    // Opens the window as its command leaves it and makes the user's work before the delete:
    // a pending line where the window has a list of them, the choices a button takes.
    std::function<void(SilinmişSeçim&)> hazırla;
    QStringList silinenler;
    std::function<Liste()> liste;
    std::function<void()> seç;
    const char* tür;
    const char* kayıt;
    // The window's pending list, where it has one.
    std::function<controls::ListView*()> bekleyenler = {};
};

const std::vector<SilinmişSeçim::Durum>& SilinmişSeçim::durumlar()
{
    static const std::vector<Durum> liste = {
        {"EntrySupplierClicked", "entry: a supplier clicked",
         [](SilinmişSeçim& t) { t.satırEkle(t.girişPenceresi(), {1, "4", 0}); },
         {kSatıcı2},
         [] { return açık<GirişİşlemleriFormu>().FirmaListesi; },
         [] { tıkla(açık<GirişİşlemleriFormu>().FirmaListesi, "BOĞAZİÇİ İPLİK"); },
         "satıcı firma", "BOĞAZİÇİ İPLİK",
         [] { return açık<GirişİşlemleriFormu>().GirişiYapılacakÜrünListesi; }},
        {"EntryProductByKeys", "entry: a product by the keys",
         [](SilinmişSeçim& t) {
             GirişİşlemleriFormu& p = t.girişPenceresi();
             t.satırEkle(p, {1, "4", 0});
             seç(p.ÜrünListesi, 1);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<GirişİşlemleriFormu>().ÜrünListesi; },
         [] { tuşla(açık<GirişİşlemleriFormu>().ÜrünListesi, Qt::Key_Down); },
         "ürün", "YÜN ÇİLE",
         [] { return açık<GirişİşlemleriFormu>().GirişiYapılacakÜrünListesi; }},
        {"EntryWarehouseByFindBox", "entry: a warehouse through its find box",
         [](SilinmişSeçim& t) { t.satırEkle(t.girişPenceresi(), {1, "4", 0}); },
         {kDepo3},
         [] { return açık<GirişİşlemleriFormu>().DepoListesi; },
         [] { bulKutusunaYaz(açık<GirişİşlemleriFormu>().DepoBulKutusu, "ar"); },
         "depo", "ARKA DEPO",
         [] { return açık<GirişİşlemleriFormu>().GirişiYapılacakÜrünListesi; }},
        {"EntryProductChosenBeforeItWentAtTheAdd", "entry: a product chosen before it went, at the add",
         [](SilinmişSeçim& t) {
             GirişİşlemleriFormu& p = t.girişPenceresi();
             t.satırEkle(p, {1, "4", 0});
             seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 3), seç(p.DepoListesi, 1);
             yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
             yazVeÇık(p.GirişMiktarıKutusu, "2", p.ListeyeEkleDüğmesi);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<GirişİşlemleriFormu>().ÜrünListesi; },
         [] { sürme::tıkla(açık<GirişİşlemleriFormu>().ListeyeEkleDüğmesi); },
         "ürün", "YÜN ÇİLE",
         [] { return açık<GirişİşlemleriFormu>().GirişiYapılacakÜrünListesi; }},
        {"ExitWarehouseClicked", "exit: a warehouse clicked",
         [](SilinmişSeçim& t) { t.satırEkle(t.çıkışPenceresi(), {1, "4", 0}); },
         {kDepo3},
         [] { return açık<ÇıkışİşlemleriFormu>().DepoListesi; },
         [] { tıkla(açık<ÇıkışİşlemleriFormu>().DepoListesi, "ARKA DEPO"); },
         "depo", "ARKA DEPO",
         [] { return açık<ÇıkışİşlemleriFormu>().ÇıkışıYapılacakÜrünListesi; }},
        {"ExitProductByFindBox", "exit: a product of the warehouse through its find box",
         [](SilinmişSeçim& t) {
             ÇıkışİşlemleriFormu& p = t.çıkışPenceresi();
             t.satırEkle(p, {1, "4", 0});
             depoSeç(p, 1);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<ÇıkışİşlemleriFormu>().ÜrünListesi; },
         [] { bulKutusunaYaz(açık<ÇıkışİşlemleriFormu>().ÜrünBulKutusu, "yün"); },
         "ürün", "YÜN ÇİLE",
         [] { return açık<ÇıkışİşlemleriFormu>().ÇıkışıYapılacakÜrünListesi; }},
        {"ExitCustomerByKeys", "exit: a customer by the keys",
         [](SilinmişSeçim& t) {
             ÇıkışİşlemleriFormu& p = t.çıkışPenceresi();
             t.satırEkle(p, {1, "4", 0});
             seç(p.FirmaListesi, 1);
         },
         {kAlıcı2},
         [] { return açık<ÇıkışİşlemleriFormu>().FirmaListesi; },
         [] { tuşla(açık<ÇıkışİşlemleriFormu>().FirmaListesi, Qt::Key_Down); },
         "müşteri firma", "DENİZ GİYİM",
         [] { return açık<ÇıkışİşlemleriFormu>().ÇıkışıYapılacakÜrünListesi; }},
        {"TransferSourceByFindBox", "transfer: a source warehouse through its find box",
         [](SilinmişSeçim& t) { t.satırEkle(t.transferPenceresi(), {1, "4", 0}); },
         {kDepo3},
         [] { return açık<DepodanDepoyaTransferFormu>().DepoListesi; },
         [] { bulKutusunaYaz(açık<DepodanDepoyaTransferFormu>().DepoBulKutusu, "ar"); },
         "depo", "ARKA DEPO",
         [] { return açık<DepodanDepoyaTransferFormu>().TransferEdilecekÜrünListesi; }},
        {"TransferProductClicked", "transfer: a product of the source clicked",
         [](SilinmişSeçim& t) {
             DepodanDepoyaTransferFormu& p = t.transferPenceresi();
             t.satırEkle(p, {1, "4", 0});
             depoSeç(p, 1);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<DepodanDepoyaTransferFormu>().ÜrünListesi; },
         [] { tıkla(açık<DepodanDepoyaTransferFormu>().ÜrünListesi, "YÜN ÇİLE"); },
         "ürün", "YÜN ÇİLE",
         [] { return açık<DepodanDepoyaTransferFormu>().TransferEdilecekÜrünListesi; }},
        {"TransferTargetByKeys", "transfer: a target warehouse by the keys",
         [](SilinmişSeçim& t) { t.satırEkle(t.transferPenceresi(), {1, "4", 0}); },
         {kDepo3},
         [] { return açık<DepodanDepoyaTransferFormu>().YeniDepoListesi; },
         [] { tuşla(açık<DepodanDepoyaTransferFormu>().YeniDepoListesi, Qt::Key_Home); },
         "depo", "ARKA DEPO",
         [] { return açık<DepodanDepoyaTransferFormu>().TransferEdilecekÜrünListesi; }},
        {"ProductWindowClicked", "the product window: a product found, clicked",
         [](SilinmişSeçim&) {
             auto& p = pencereAç<ÜrünİşlemleriFormu>();
             p.ArananÜrünKutusu->setText(QStringLiteral("Y"));
             sürme::tıkla(p.AraDüğmesi);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<ÜrünİşlemleriFormu>().BulunanÜrünlerListesi; },
         [] { tıkla(açık<ÜrünİşlemleriFormu>().BulunanÜrünlerListesi, "YÜN ÇİLE"); },
         "ürün", "YÜN ÇİLE"},
        {"WarehouseWindowByKeys", "the warehouse window: a warehouse found by its code, by the keys",
         [](SilinmişSeçim&) {
             auto& p = pencereAç<DepoİşlemleriFormu>();
             p.ArananDepoKutusu->setText(QStringLiteral("D-"));
             p.AramaSeçeneği.select(1);
             sürme::tıkla(p.AraDüğmesi);
         },
         {kDepo3},
         [] { return açık<DepoİşlemleriFormu>().BulunanDepolarListesi; },
         [] { tuşla(açık<DepoİşlemleriFormu>().BulunanDepolarListesi, Qt::Key_End); },
         "depo", "D-3"},
        {"SupplierWindowClicked", "the supplier window: a firm clicked",
         [](SilinmişSeçim&) { pencereAç<FirmaİşlemleriFormu>(QStringLiteral("Satici")); },
         {kSatıcı2},
         [] { return açık<FirmaİşlemleriFormu>().FirmaListesi; },
         [] { tıkla(açık<FirmaİşlemleriFormu>().FirmaListesi, "BOĞAZİÇİ İPLİK"); },
         "satıcı firma", "BOĞAZİÇİ İPLİK"},
        {"CustomerWindowByKeys", "the customer window: a firm by the keys",
         [](SilinmişSeçim&) { pencereAç<FirmaİşlemleriFormu>(QStringLiteral("Alici")); },
         {kAlıcı2},
         [] { return açık<FirmaİşlemleriFormu>().FirmaListesi; },
         [] { tuşla(açık<FirmaİşlemleriFormu>().FirmaListesi, Qt::Key_End); },
         "müşteri firma", "DENİZ GİYİM"},
        {"CriticalLevelWarehouseByFindBox", "the critical level: a warehouse through its find box",
         [](SilinmişSeçim& t) { t.işleAç<KritikStokBelirlemeFormu>(13); },
         {kDepo3},
         [] { return açık<KritikStokBelirlemeFormu>().DepoListesi; },
         [] { bulKutusunaYaz(açık<KritikStokBelirlemeFormu>().DepoBulKutusu, "ar"); },
         "depo", "ARKA DEPO"},
        {"CriticalLevelProductClicked", "the critical level: a product of the warehouse clicked",
         [](SilinmişSeçim& t) { seç(t.işleAç<KritikStokBelirlemeFormu>(13).DepoListesi, 1); },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<KritikStokBelirlemeFormu>().ÜrünListesi; },
         [] { tıkla(açık<KritikStokBelirlemeFormu>().ÜrünListesi, "YÜN ÇİLE"); },
         "ürün", "YÜN ÇİLE"},
        {"MovementsOfOneProductByFindBox", "the movements of one product: a product through its find box",
         [](SilinmişSeçim& t) {
             KayıtSayıları[1] = 3;
             t.işleAç<ÜrünlereGöreStokHareketleriFormu>(12);
         },
         {kÜrün3, kÜrün3Silinir},
         [] { return açık<ÜrünlereGöreStokHareketleriFormu>().ÜrünListesi; },
         [] { bulKutusunaYaz(açık<ÜrünlereGöreStokHareketleriFormu>().ÜrünBulKutusu, "yün"); },
         "ürün", "YÜN ÇİLE"},
        {"MovementsOfOnePersonClicked", "the movements of one person: a person clicked",
         [](SilinmişSeçim&) { pencereAç<GirişÇıkışYapanlaraGöreStokHareketleriFormu>(); },
         {kKişi2},
         [] { return açık<GirişÇıkışYapanlaraGöreStokHareketleriFormu>().GirişÇıkışYapanlarListesi; },
         [] { tıkla(açık<GirişÇıkışYapanlaraGöreStokHareketleriFormu>().GirişÇıkışYapanlarListesi, "ZEYNEP KAYA"); },
         "kişi", "ZEYNEP KAYA"},
        {"StockByFirmSupplierClicked", "stock by firm: a supplier clicked",
         [](SilinmişSeçim&) { pencereAç<FirmalaraGöreStokListesi>(QStringLiteral("Satici")); },
         {kSatıcı2},
         [] { return açık<FirmalaraGöreStokListesi>().FirmaListesi; },
         [] { tıkla(açık<FirmalaraGöreStokListesi>().FirmaListesi, "BOĞAZİÇİ İPLİK"); },
         "satıcı firma", "BOĞAZİÇİ İPLİK"},
        {"ReturnedProductsCustomerByFindBox", "returned products: a customer through its find box",
         [](SilinmişSeçim&) { pencereAç<İadeEdilenÜrünlerListesiFormu>(); },
         {kAlıcı2},
         [] { return açık<İadeEdilenÜrünlerListesiFormu>().FirmaListesi; },
         [] { bulKutusunaYaz(açık<İadeEdilenÜrünlerListesiFormu>().FirmaBulKutusu, "den"); },
         "müşteri firma", "DENİZ GİYİM"},
        {"StockListWarehouseAtTheListButton", "the stock list: a warehouse chosen, then the list button",
         [](SilinmişSeçim&) {
             auto& p = pencereAç<StokListesiFormu>();
             p.TümDepolarıGösterOnayı->setChecked(false);
             sürme::seç(p.DepoSeçKutusu, 3);
         },
         {kDepo3},
         [] { return açık<StokListesiFormu>().DepoSeçKutusu; },
         [] { sürme::tıkla(açık<StokListesiFormu>().ListeleDüğmesi); },
         "depo", "ARKA DEPO"},
        {"EntryListWarehouseAtTheListButton", "the entry list: a warehouse chosen, then the list button",
         [](SilinmişSeçim&) {
             auto& p = Formlar::Al<GirişÇıkışİşlemleriListesiFormu>();
             p.GirişÇıkışTürüBilgisi = QStringLiteral("Giris");
             p.YükleGerekirse();
             sürme::etkinGöster(p);
             p.TümDepolarıGösterOnayı->setChecked(false);
             sürme::seç(p.DepoSeçKutusu, 3);
         },
         {kDepo3},
         [] { return açık<GirişÇıkışİşlemleriListesiFormu>().DepoSeçKutusu; },
         [] { sürme::tıkla(açık<GirişÇıkışİşlemleriListesiFormu>().ListeleDüğmesi); },
         "depo", "ARKA DEPO"},
    };
    return liste;
}

TEST_P(SilinmişSeçim, ARecordAnotherDeskDeletedIsToldWherePickedAndLeavesTheListTheWindowGoingOnAsItWas)
{
    const Durum& d = durumlar()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(d.ne);
    d.hazırla(*this);
    ASSERT_EQ(sorulanlar(), QStringList());
    const QString kayıt = QString::fromUtf8(d.kayıt);
    QStringList kalanlar = öğeler(d.liste());
    ASSERT_EQ(kalanlar.removeAll(kayıt), 1);
    const int bekleyen = d.bekleyenler ? d.bekleyenler()->rowCount() : 0;
    ASSERT_TRUE(!d.bekleyenler || bekleyen == 1);
    QWidget* pencere = QApplication::activeWindow();
    ASSERT_TRUE(pencere);

    başkaMasaSiler(d.silinenler);
    {
        WhileAsked kutudayken(silinmiş(d.tür, d.kayıt), başkaMasaYazar());
        d.seç();
    }

    EXPECT_EQ(sorulanlar(), QStringList{silinmiş(d.tür, d.kayıt)});
    if (!boxes.asked().isEmpty()) {
        EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Information);
        EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::Ok);
    }
    EXPECT_EQ(öğeler(d.liste()), kalanlar);
    EXPECT_EQ(seçili(d.liste()), -1);
    if (d.bekleyenler) {
        EXPECT_EQ(d.bekleyenler()->rowCount(), bekleyen);
    }
    EXPECT_TRUE(pencere->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pencereler, SilinmişSeçim, ::testing::Range(0, static_cast<int>(SilinmişSeçim::durumlar().size())),
                         [](const ::testing::TestParamInfo<int>& bilgi) {
                             return std::string(SilinmişSeçim::durumlar()[static_cast<size_t>(bilgi.param)].ad);
                         });

// A read that fails for another reason than a record gone (here the file held by another desk's
// write past this desk's wait) still goes to the error routine, as any error of the program; the
// item stays in its list, chosen, and nothing else is told.
TEST_F(SeçimTesti, AnErrorOfTheReadOtherThanAMissingRowStillGoesToTheErrorRoutineAndTheItemStays)
{
    jet::OpenOptions kısaBekleyen = TestDatabase::sharedOptions();
    kısaBekleyen.busyTimeoutMilliseconds = 100;
    Veritabanı = db.openAnother(kısaBekleyen);
    GirişİşlemleriFormu& p = girişPenceresi();
    satırEkle(p, {1, "4", 0});
    const QStringList ürünler = sürme::metinler(*p.ÜrünListesi);
    sqlite3* başkaMasa = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().toUtf8().constData(), &başkaMasa), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(başkaMasa, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(başkaMasa);

    boxes.answer(controls::Answer::Yes);
    tıkla(p.ÜrünListesi, "YÜN ÇİLE");
    sqlite3_exec(başkaMasa, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(başkaMasa);

    const QStringList söylenen = sorulanlar();
    ASSERT_EQ(söylenen.size(), 1);
    EXPECT_EQ(boxes.asked().last().icon, controls::Icon::Critical);
    EXPECT_EQ(boxes.asked().last().buttons, controls::Buttons::YesNo);
    EXPECT_TRUE(söylenen.first().startsWith(MetinGetir(30))) << söylenen.first().toStdString();
    EXPECT_TRUE(söylenen.first().contains(QStringLiteral(" 3218"))) << söylenen.first().toStdString();
    EXPECT_EQ(sürme::metinler(*p.ÜrünListesi), ürünler);
    EXPECT_EQ(p.ÜrünListesi->text(p.ÜrünListesi->listIndex()), QStringLiteral("YÜN ÇİLE"));
    EXPECT_EQ(p.GirişiYapılacakÜrünListesi->rowCount(), 1);
}

}  // namespace
