/*
 * Sends command numbers to the dispatcher and checks what comes of them: a refusal box, a progress
 * job, or a window opened with given texts. The fixture swaps the opener of each listed window for
 * one that records the call, so control returns at once and no real window is built. The
 * dispatcher works on global state (the open database, the record counts and the job number),
 * which the table test sets anew for each case. Further tests cover locking during a refusal, the
 * real openers, and the main form's menu, keys and exit.
 */
#include "app/frame/AnaForm.h"
#include "app/frame/KomutDagitici.h"
#include "app/frame/KomutPencereleri.h"
#include "platform/controls/ControlArrays.h"
#include "tests/app/FrameFixture.h"
#include "tests/app/RuntimeFolder.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WhileAsked.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWindow>
#include <map>
#include <optional>

// The shortcut map of the application, as a typed key reaches it.
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                  const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using P = KomutPenceresi;

// What the database holds.
enum Veri : unsigned {
    // Single bits that can be joined, so a case names just the data it needs.
    Boş = 0,
    Satıcılar = 1,  // two supplier firms
    Alıcılar = 2,   // one customer firm
    Ürünler = 4,    // three products
    Depolar = 8,    // four warehouses
    Kişiler = 16,
    Girişler = 32,
    Çıkışlar = 64,
    İadeler = 128,
    KritikSatır = 256,
    // Left out of Hepsi, which is 1 + 2 + 4 + and so on up to 256, or 511. A full database thus
    // has a critical row without this harmless one beside it.
    KritikOlmayanSeviye = 512,
    Hepsi = 511,
};

// Fills a new database with the rows the bits ask for. A bit for a movement or a stock level also
// brings the products and warehouses its row points to, so a case need not list them.
void doldur(jet::Connection& db, unsigned veri)
{
    // The literals hold Turkish letters in UTF-8, so they are converted explicitly before they
    // reach the database.
    const auto çalıştır = [&](const char* sql) { db.execute(QString::fromUtf8(sql)); };
    if (veri & Satıcılar) {
        çalıştır("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('TEDARİK A.Ş.')");
        çalıştır("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ÜRETİM LTD.')");
    }
    if (veri & Alıcılar) çalıştır("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES ('MÜŞTERİ')");
    // One insert for all the bits that need products, so joined bits still give three products and
    // not three for each bit. The count of 3 expected in the table rests on this.
    if (veri & (Ürünler | Girişler | Çıkışlar | KritikSatır | KritikOlmayanSeviye))
        for (const char* kod : {"U1", "U2", "U3"})
            db.execute(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi) VALUES ('%1', 'Ürün')").arg(kod));
    // Four warehouses, again once for any mix of bits; the table expects 4 as their count.
    if (veri & (Depolar | Girişler | Çıkışlar | KritikSatır | KritikOlmayanSeviye))
        for (const char* ad : {"Merkez", "Şube", "Depo 3", "Depo 4"})
            db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('D', '%1')").arg(QString::fromUtf8(ad)));
    if (veri & (Kişiler | Girişler | Çıkışlar | KritikOlmayanSeviye)) çalıştır("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('ALİ')");
    // Ten pieces of product 1 enter warehouse 1. The bit for the uncritical level needs this entry
    // too, as the stock has to lie above that level. Jet reads the date as month/day/year, so this
    // is 1 March 2026.
    if (veri & (Girişler | KritikOlmayanSeviye))
        çalıştır("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari) "
                 "VALUES (1, 1, 1, 1, 1, #3/1/2026#, 10)");
    if (veri & Çıkışlar)
        çalıştır("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari) "
                 "VALUES (1, 1, 1, 1, 0, #3/2/2026#, 2)");
    if (veri & İadeler)
        çalıştır("INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) "
                 "VALUES (1, 1, 1, 1, #3/3/2026#, 1)");
    // Level 5 for product 2 in warehouse 2, where no entry is ever inserted. The stock there is 0,
    // below the level, even when all other data is present.
    if (veri & KritikSatır)
        çalıştır("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (2, 2, 5)");
    // Level 3 for product 1 in warehouse 1, where ten pieces came in. The table has a row, yet
    // nothing is critical, so a check that merely counted rows would wrongly let command 205
    // through.
    if (veri & KritikOlmayanSeviye)
        çalıştır("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (1, 1, 3)");
}

// A window opened: which, with what, and what had run before it.
struct Açılış {
    P pencere;
    // Kept as a copy, because the recorder receives the texts by reference and the tests read them
    // after the command has returned.
    PencereMetinleri metinler;
    std::uint8_t işKodu;       // İlerlemeİşKodu when it was opened
    size_t öncekiGösterimler;  // modal windows shown before it (the progress window)
    QWidget* sahip;
};

// The fixture replaces the openers of the windows in this list. One missing here would keep its
// real opener and show itself during a test.
const P kTümPencereler[] = {P::ÜrünİşlemleriFormu,
                            P::DepoİşlemleriFormu,
                            P::FirmaİşlemleriFormu,
                            P::GirişİşlemleriFormu,
                            P::ÇıkışİşlemleriFormu,
                            P::DepodanDepoyaTransferFormu,
                            P::ÜrünlereGöreStokHareketleriFormu,
                            P::GirişÇıkışYapanlaraGöreStokHareketleriFormu,
                            P::KritikStokBelirlemeFormu,
                            P::StokListesiFormu,
                            P::ÇıkışNedenineGöreStokListesiFormu,
                            P::FirmalaraGöreStokListesi,
                            P::KritikStokListesiFormu,
                            P::GirişÇıkışİşlemleriListesiFormu,
                            P::İadeEdilenÜrünlerListesiFormu,
                            P::GirişŞifresiBelirleDeğiştirFormu,
                            P::HataBildirmeFormu,
                            P::HakkındaFormu,
                            P::İşlemSeçFormu};

// Every window a command opens records its opening in place of showing itself.
class Dispatcher : public FrameTest {
protected:
    // The real opener is stored before it is overwritten, since both happen through the same
    // reference. The recorder captures this fixture, so it must not stay in place after the test.
    Dispatcher()
    {
        Veritabanı = db.openAnother();
        for (P pencere : kTümPencereler) {
            öncekiler[pencere] = KomutPenceresiAçıcısı(pencere);
            KomutPenceresiAçıcısı(pencere) = [this, pencere](const PencereMetinleri& metinler, QWidget* sahip) {
                // The number of modal windows is read at the moment of opening. This is how a test
                // can tell that the progress window came before and not after.
                açılışlar.push_back({pencere, metinler, İlerlemeİşKodu, gösterici->showings().size(), sahip});
            };
        }
    }
    ~Dispatcher() override
    {
        // Puts the real openers back, also where a test has set one of its own in place of the
        // recorder.
        for (auto& [pencere, açıcı] : öncekiler) KomutPenceresiAçıcısı(pencere) = açıcı;
        if (AnaForm* window = AçıkAnaForm()) window->close();
        // Carries out deletions that closing has merely posted. They happen while the database and
        // the other members still exist, since members are destroyed after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TemporaryRuntimeFolder runtime;
    TestDatabase db;
    ScriptedModalRunner runner;
    // A test that brings its own runner points this at it; otherwise the recorders would go on
    // counting the showings of the fixture's runner.
    const ScriptedModalRunner* gösterici = &runner;  // the runner in use
    std::map<P, PencereAçıcı> öncekiler;
    // The jobs that the windows register to fill or build them before their commands open them.
    const AçılışİşiKaydı açılışİşleri[6] = {
        {P::GirişİşlemleriFormu, 1, ListeYüklemeİşi({}, İşMetinleri::Listelerin)},
        {P::ÇıkışİşlemleriFormu, 2, ListeYüklemeİşi({}, İşMetinleri::Listelerin)},
        {P::DepodanDepoyaTransferFormu, 8, ListeYüklemeİşi({}, İşMetinleri::Listelerin)},
        {P::ÜrünlereGöreStokHareketleriFormu, 12, ListeYüklemeİşi({})},
        {P::KritikStokBelirlemeFormu, 13, ListeYüklemeİşi({}, İşMetinleri::Listelerin)},
        kritikStokListesininİşi(),
    };
    std::vector<Açılış> açılışlar;
    QWidget anaForm;
};

// işlemRet("FİRMA", "GİRİŞ") gives "FİRMA tanımlamadan GİRİŞ işlemi yapamazsınız!", the sentence
// shared by the entry, exit and transfer commands.
QString işlemRet(const char* ne, const char* işlem)
{
    return QString::fromUtf8(ne) + QStringLiteral(" tanımlamadan ") + QString::fromUtf8(işlem) + QStringLiteral(" işlemi yapamazsınız!");
}

const QString kÜrünYok = QStringLiteral("Henüz ÜRÜN tanımlamanmamış! Lütfen, önce ürün tanımlayınız.");
const QString kDepoYok = QStringLiteral("Henüz DEPO tanımlamanmamış! Lütfen, önce depo tanımlayınız.");
const QString kListeler = QStringLiteral("Listeler Yükleniyor");
const QString kListe = QStringLiteral("Liste Yükleniyor");

// One command with its data and everything it should leave behind. A refusal and a window exclude
// each other; a number that opens nothing has neither.
struct Durum {
    std::int32_t komut;
    unsigned veri;
    QString ret;                           // the refusal; empty when the command goes through
    std::uint8_t iş;                       // the progress job run first; 0: none
    QString işBaşlığı;                     // its window's caption
    // Empty for a refusal and for numbers that open no window.
    std::optional<P> pencere;              // the window opened
    PencereMetinleri metinler;             // what it was handed
    std::array<std::int32_t, 3> sayılar;   // KayıtSayıları afterwards, from {-1, -1, -1}
};

// The starting value of all three counts. A real count cannot be -1, so a slot still holding it
// was not written.
constexpr std::array<std::int32_t, 3> kDeğişmedi{-1, -1, -1};

// The order of the checks shows in the counts. A count is stored once its check has passed, so a
// refusal leaves the slots from its own check onward at -1.
TEST_F(Dispatcher, EachCommandRunsItsPreChecksInOrderThenItsJobThenOpensItsWindowWithItsTexts)
{
    // Take 105 with suppliers and warehouses but no products: the firm count 2 is stored, the
    // product check refuses, and the counts are {2, -1, -1}. With suppliers and products the
    // warehouse check refuses at {2, 3, -1}. Command 106 counts customers instead, so its first
    // slot is 1, while 107 counts suppliers like 105. Commands 401, 402 and 403 behave as 105, 106
    // and 109. The numbers 108, 0 and 999 do nothing, even with all data present.
    const Durum durumlar[] = {
        {101, Boş, {}, 0, {}, P::ÜrünİşlemleriFormu, {}, kDeğişmedi},
        {102, Boş, {}, 0, {}, P::DepoİşlemleriFormu, {}, kDeğişmedi},
        {103, Boş, {}, 0, {}, P::FirmaİşlemleriFormu, {QStringLiteral("Satici"), {}, QStringLiteral("Satıcı Firma İşlemleri")}, kDeğişmedi},
        {104, Boş, {}, 0, {}, P::FirmaİşlemleriFormu, {QStringLiteral("Alici"), {}, QStringLiteral("Alıcı Firma İşlemleri")}, kDeğişmedi},
        {105, Ürünler | Depolar, işlemRet("FİRMA", "GİRİŞ"), 0, {}, {}, {}, kDeğişmedi},
        {105, Satıcılar | Depolar, işlemRet("ÜRÜN", "GİRİŞ"), 0, {}, {}, {}, {2, -1, -1}},
        {105, Satıcılar | Ürünler, işlemRet("DEPO", "GİRİŞ"), 0, {}, {}, {}, {2, 3, -1}},
        {105, Hepsi, {}, 1, kListeler, P::GirişİşlemleriFormu, {}, {2, 3, 4}},
        {401, Hepsi, {}, 1, kListeler, P::GirişİşlemleriFormu, {}, {2, 3, 4}},
        {106, Satıcılar | Ürünler | Depolar, işlemRet("FİRMA", "ÇIKIŞ"), 0, {}, {}, {}, kDeğişmedi},
        {106, Alıcılar, işlemRet("ÜRÜN", "ÇIKIŞ"), 0, {}, {}, {}, {1, -1, -1}},
        {106, Hepsi, {}, 2, kListeler, P::ÇıkışİşlemleriFormu, {}, {1, 3, 4}},
        {402, Hepsi, {}, 2, kListeler, P::ÇıkışİşlemleriFormu, {}, {1, 3, 4}},
        {107, Alıcılar | Ürünler | Depolar, işlemRet("FİRMA", "TRANSFER"), 0, {}, {}, {}, kDeğişmedi},
        {107, Hepsi, {}, 8, kListeler, P::DepodanDepoyaTransferFormu, {}, {2, 3, 4}},
        {109, Depolar, kÜrünYok, 0, {}, {}, {}, kDeğişmedi},
        {109, Ürünler, {}, 12, kListe, P::ÜrünlereGöreStokHareketleriFormu, {}, {-1, 3, -1}},
        {403, Ürünler, {}, 12, kListe, P::ÜrünlereGöreStokHareketleriFormu, {}, {-1, 3, -1}},
        {110, Boş, QStringLiteral("Hiçbir GİRİŞ-ÇIKIŞ işlemi yapılmadığı için liste görüntülenemiyor!"), 0, {}, {}, {}, kDeğişmedi},
        {110, Kişiler, {}, 0, {}, P::GirişÇıkışYapanlaraGöreStokHareketleriFormu, {}, kDeğişmedi},
        {111, Depolar, kÜrünYok, 0, {}, {}, {}, kDeğişmedi},
        {111, Ürünler, kDepoYok, 0, {}, {}, {}, kDeğişmedi},
        {111, Ürünler | Depolar, {}, 13, kListeler, P::KritikStokBelirlemeFormu, {}, {-1, -1, 4}},
        {201, Kişiler, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için stok listesi görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {201, Girişler, {}, 0, {}, P::StokListesiFormu, {}, kDeğişmedi},
        {202, Girişler, QStringLiteral("ÇIKIŞ İŞLEMİ yapılmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {202, Çıkışlar, {}, 0, {}, P::ÇıkışNedenineGöreStokListesiFormu, {}, kDeğişmedi},
        {203, Alıcılar, QStringLiteral("SATICI FİRMA tanımlanmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {203, Satıcılar, {}, 0, {}, P::FirmalaraGöreStokListesi,
         {QStringLiteral("Satici"), {{0, QStringLiteral("Satıcı &Firmalar")}, {4, QStringLiteral("&Giriş Listesi")}},
          QStringLiteral("Satıcı Firmalara Göre Stok Listesi")}, kDeğişmedi},
        {204, Satıcılar, QStringLiteral("ALICI FİRMA tanımlanmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {204, Alıcılar, {}, 0, {}, P::FirmalaraGöreStokListesi,
         {QStringLiteral("Alici"), {{0, QStringLiteral("Alıcı &Firmalar")}, {4, QStringLiteral("&Çıkış Listesi")}},
          QStringLiteral("Alıcı Firmalara Göre Stok Listesi")}, kDeğişmedi},
        {205, KritikOlmayanSeviye, QStringLiteral("KRİTİK STOK bulunmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {205, KritikSatır, {}, 33, kListeler, P::KritikStokListesiFormu, {}, kDeğişmedi},
        {206, Boş, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {206, Girişler, {}, 0, {}, P::GirişÇıkışİşlemleriListesiFormu,
         {QStringLiteral("Giris"), {{4, QStringLiteral("&Giriş Listesi")}}, QStringLiteral("Giriş İşlemleri Listesi")}, kDeğişmedi},
        {207, Girişler, QStringLiteral("ÇIKIŞ İŞLEMİ yapılmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {207, Çıkışlar, {}, 0, {}, P::GirişÇıkışİşlemleriListesiFormu,
         {QStringLiteral("Cikis"), {{4, QStringLiteral("&Çıkış Listesi")}}, QStringLiteral("Çıkış İşlemleri Listesi")}, kDeğişmedi},
        {208, Çıkışlar, QStringLiteral("İADE İŞLEMİ yapılmadığı için liste görüntülenemez!"), 0, {}, {}, {}, kDeğişmedi},
        {208, İadeler, {}, 0, {}, P::İadeEdilenÜrünlerListesiFormu, {}, kDeğişmedi},
        {300, Boş, {}, 0, {}, P::GirişŞifresiBelirleDeğiştirFormu, {}, kDeğişmedi},
        {302, Boş, {}, 0, {}, P::HataBildirmeFormu, {}, kDeğişmedi},
        {303, Boş, {}, 0, {}, P::HakkındaFormu, {}, kDeğişmedi},
        {400, Boş, {}, 0, {}, P::İşlemSeçFormu, {}, kDeğişmedi},
        {108, Hepsi, {}, 0, {}, {}, {}, kDeğişmedi},
        {0, Hepsi, {}, 0, {}, {}, {}, kDeğişmedi},
        {999, Hepsi, {}, 0, {}, {}, {}, kDeğişmedi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << "command " << d.komut << ", data " << d.veri);
        // Each case gets its own database, so rows from one case cannot satisfy a check that the
        // next expects to fail.
        TestDatabase veri;
        doldur(veri.connection(), d.veri);
        Veritabanı = veri.openAnother();
        ScriptedMessageBoxes asked;
        // A new runner for each case starts with no showings, and the recorders are pointed at it
        // so that their count starts from none as well.
        ScriptedModalRunner modals;
        gösterici = &modals;
        açılışlar.clear();
        // Cleared first because the dispatcher leaves the last job's number behind; a command
        // without a job must end with 0.
        İlerlemeİşKodu = 0;
        KayıtSayıları = {-1, -1, -1};

        KomutuÇalıştır(d.komut, &anaForm);

        if (d.ret.isEmpty()) {
            EXPECT_TRUE(asked.asked().isEmpty()) << asked.texts().join(u'|').toStdString();
        } else {
            // Exactly one box: the first check that fails ends the command, so later checks add no
            // boxes. The assertion also guards the indexing below.
            ASSERT_EQ(asked.asked().size(), 1);
            EXPECT_EQ(asked.asked()[0].text, d.ret);
            EXPECT_EQ(asked.asked()[0].icon, controls::Icon::Exclamation);
            EXPECT_EQ(asked.asked()[0].buttons, controls::Buttons::Ok);
            EXPECT_EQ(asked.asked()[0].title, QStringLiteral("Zelvora"));
            EXPECT_TRUE(asked.asked()[0].centred);
        }
        EXPECT_EQ(İlerlemeİşKodu, d.iş);
        // The recorders show nothing, so the one modal window that can be counted here is the
        // progress window of a job.
        ASSERT_EQ(modals.showings().size(), d.iş ? 1u : 0u);
        if (d.iş) {
            EXPECT_EQ(modals.showings()[0].title, d.işBaşlığı);
            EXPECT_EQ(modals.showings()[0].owner, &anaForm);
        }
        ASSERT_EQ(açılışlar.size(), d.pencere ? 1u : 0u);
        if (d.pencere) {
            const Açılış& a = açılışlar[0];
            EXPECT_EQ(a.pencere, *d.pencere);
            EXPECT_EQ(a.sahip, &anaForm);
            // One showing had been counted when the opener was called, so the progress window had
            // been shown by then. Without a job the count is 0.
            EXPECT_EQ(a.öncekiGösterimler, d.iş ? 1u : 0u) << "the job runs before the window opens";
            EXPECT_EQ(a.metinler.kip, d.metinler.kip);
            EXPECT_EQ(a.metinler.etiketler, d.metinler.etiketler);
            EXPECT_EQ(a.metinler.başlık, d.metinler.başlık);
        }
        EXPECT_EQ(KayıtSayıları, d.sayılar);
        // Holds after a refusal as well as after an opening: an open recordset would keep its hold
        // on the table after the command.
        EXPECT_FALSE(KritikStokKayıtKümesi.isOpen());
    }
}

// A count that fails is treated like a count of zero. The command is refused with its usual text
// instead of opening a window on data that could not be read.
TEST_F(Dispatcher, ACountThatCannotBeReadShowsTheErrorBoxAndThenRefuses)
{
    // Without a connection the first count already fails, so no damaged file is needed.
    Veritabanı.reset();
    // Two answers for the two boxes that come before the refusal.
    boxes.answer(controls::Answer::Yes).answer(controls::Answer::Yes);
    KomutuÇalıştır(201, &anaForm);
    ASSERT_EQ(boxes.asked().size(), 3);
    EXPECT_EQ(boxes.asked()[0].title, QStringLiteral("Hata oluştu!"));
    EXPECT_EQ(boxes.asked()[2].text, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için stok listesi görüntülenemez!"));
    EXPECT_TRUE(açılışlar.empty());
}

// A refusal waits for its user with its count read and closed: another desk's write goes through
// while the box stands, whichever count refused (a dynaset, or the critical rows' snapshot).
TEST_F(Dispatcher, AnotherDeskWritesWhileARefusalStands)
{
    // The refusals are chosen to fail at different points: at a first count, at a later one after
    // an earlier recordset was read, and at the critical rows.
    const struct {
        const char* ad;
        std::int32_t komut;
        unsigned veri;
        QString ret;
    } durumlar[] = {
        {"F8 with no entry", 206, Boş, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için liste görüntülenemez!")},
        {"F2 with no supplier", 105, Ürünler | Depolar, işlemRet("FİRMA", "GİRİŞ")},
        {"F2 with no product, after the firms' count", 105, Satıcılar | Depolar, işlemRet("ÜRÜN", "GİRİŞ")},
        {"Ctrl+K with no warehouse, after the products' count", 111, Ürünler, kDepoYok},
        {"F7 with no critical row", 205, KritikOlmayanSeviye, QStringLiteral("KRİTİK STOK bulunmadığı için liste görüntülenemez!")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TestDatabase veri;
        doldur(veri.connection(), d.veri);
        Veritabanı = veri.openAnother();
        jet::OpenOptions sabırsız = TestDatabase::sharedOptions();
        // With a short wait, a lock still held by the refused command shows as an error after 200
        // milliseconds instead of stalling the test while the box stands.
        sabırsız.busyTimeoutMilliseconds = 200;
        // A connection of its own, separate from the one the dispatcher uses, so the two can
        // really block each other.
        const std::unique_ptr<jet::Connection> başkaMasa = veri.openAnother(sabırsız);
        ScriptedMessageBoxes asked;
        bool yazıldı = false;
        {
            // The write runs while the box with this text is up. The block ends right after the
            // command, so the hook does not outlast the case.
            WhileAsked kutuDururken(d.ret, [&] {
                // The error is caught here and reported as a failure, because an exception must
                // not travel out through Qt's event handling.
                try {
                    başkaMasa->execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YENİ')"));
                    yazıldı = true;
                } catch (const jet::Error& hata) {
                    ADD_FAILURE() << hata.number() << ' ' << hata.text().toStdString();
                }
            });
            KomutuÇalıştır(d.komut, &anaForm);
        }
        EXPECT_EQ(asked.texts(), QStringList{d.ret});
        // Also fails when the step did not run at all, for instance because the expected box did
        // not appear.
        EXPECT_TRUE(yazıldı) << "the other desk's write does not wait for the box";
        // Read back through the test database, not the writing connection, to show that the row
        // really arrived, and just once.
        EXPECT_EQ(veri.value(QStringLiteral("SELECT Count(DepoNo) FROM DepoBilgileriTablosu WHERE DepoAdi= 'YENİ'")).toInteger(), 1);
        EXPECT_TRUE(açılışlar.empty());
    }
}

// A window of two modes, with a label array as the list windows have.
class İkiKipliPencere : public Pencere {
public:
    // The opener is given a pointer to this member and writes the mode through it.
    QString FirmaTürüBilgisi;
    // Five labels, so 4, the highest index used by the texts, is the last valid one.
    controls::LabelArray Etiket{5, this};
    QString yüklenirkenKip;
    QString yüklenirkenEtiket0;
    // Texts as a designed form would have them. They show later whether the opener replaced them
    // or left them alone.
    İkiKipliPencere()
    {
        setWindowTitle(QStringLiteral("Tasarım"));
        Etiket[0]->setText(QStringLiteral("Tasarım etiketi"));
    }

protected:
    // Notes what was already in place at load time. The mode must be there, since a form may
    // choose its data by it, while the label must still have its design text.
    void Form_Load() override
    {
        yüklenirkenKip = FirmaTürüBilgisi;
        yüklenirkenEtiket0 = Etiket[0]->text();
    }
};

// A window holding its label array through a pointer and no mode.
class TekKipliPencere : public Pencere {
public:
    // Held by pointer, so the opener has to reach the labels through a dereference. There is no
    // mode member, which is why its opener takes no argument.
    std::unique_ptr<controls::LabelArray> Etiket = std::make_unique<controls::LabelArray>(2, this);
};

// Uses the plain frame fixture, since the real openers are under test here and the recorders would
// stand in their way.
TEST_F(FrameTest, AnOpenerHandsTheModeBeforeTheWindowLoadsThenTheLabelsAndCaptionThenShowsItOverTheOwner)
{
    ScriptedModalRunner runner;
    QWidget owner;
    QString seenKip, seenLoadLabel, seenLabel0, seenLabel4, seenTitle;
    // The step runs while the window is shown. The values are copied out because the window is
    // gone once the opener returns.
    runner.then([&](QDialog& d) {
        auto& w = static_cast<İkiKipliPencere&>(d);
        seenKip = w.yüklenirkenKip;
        seenLoadLabel = w.yüklenirkenEtiket0;
        seenLabel0 = w.Etiket[0]->text();
        seenLabel4 = w.Etiket[4]->text();
        seenTitle = w.windowTitle();
    });
    // Aç only makes the opener; the second pair of brackets calls it with the texts and the owner.
    Aç(&İkiKipliPencere::FirmaTürüBilgisi)(
        {QStringLiteral("Alici"), {{0, QStringLiteral("Alıcı &Firmalar")}, {4, QStringLiteral("&Çıkış Listesi")}},
         QStringLiteral("Alıcı Firmalara Göre Stok Listesi")},
        &owner);
    ASSERT_EQ(runner.showings().size(), 1u);
    EXPECT_EQ(runner.showings()[0].owner, &owner);
    EXPECT_EQ(seenKip, QStringLiteral("Alici"));
    EXPECT_EQ(seenLoadLabel, QStringLiteral("Tasarım etiketi")) << "the labels are set after the load";
    EXPECT_EQ(seenLabel0, QStringLiteral("Alıcı &Firmalar"));
    EXPECT_EQ(seenLabel4, QStringLiteral("&Çıkış Listesi"));
    EXPECT_EQ(seenTitle, QStringLiteral("Alıcı Firmalara Göre Stok Listesi"));
    EXPECT_EQ(Formlar::Açık<İkiKipliPencere>(), nullptr) << "closed means unloaded";

    // A window without texts to set keeps its design; one with a label array behind a pointer
    // gets its label.
    QString plainTitle;
    runner.then([&](QDialog& d) { plainTitle = d.windowTitle(); });
    // Empty texts mean "leave as designed". If an empty caption were set as it stands, the window
    // would lose its title.
    Aç<İkiKipliPencere>()({}, &owner);
    EXPECT_EQ(plainTitle, QStringLiteral("Tasarım"));
    QString pointerLabel;
    runner.then([&](QDialog& d) { pointerLabel = (*static_cast<TekKipliPencere&>(d).Etiket)[1]->text(); });
    Aç<TekKipliPencere>()({{}, {{1, QStringLiteral("&Liste")}}, {}}, &owner);
    EXPECT_EQ(pointerLabel, QStringLiteral("&Liste"));
}

// Goes in through the main form's own actions rather than the dispatcher's function, so it tests
// the wiring between a number and its command.
TEST_F(Dispatcher, EveryMenuItemToolbarButtonAndBoundKeyReachesTheDispatcherWithItsNumber)
{
    // All data is present so that no command is refused; a refusal would record no opening and
    // look like a missing connection.
    doldur(db.connection(), Hepsi);
    PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)");
    // Not deleted here: the fixture's destructor finds the open main form and closes it.
    auto* window = new AnaForm;
    window->MDIForm_Load();
    const std::pair<int, P> items[] = {
        {101, P::ÜrünİşlemleriFormu}, {102, P::DepoİşlemleriFormu}, {103, P::FirmaİşlemleriFormu},
        {104, P::FirmaİşlemleriFormu}, {105, P::GirişİşlemleriFormu}, {106, P::ÇıkışİşlemleriFormu},
        {107, P::DepodanDepoyaTransferFormu}, {109, P::ÜrünlereGöreStokHareketleriFormu},
        {110, P::GirişÇıkışYapanlaraGöreStokHareketleriFormu}, {111, P::KritikStokBelirlemeFormu},
        {201, P::StokListesiFormu}, {202, P::ÇıkışNedenineGöreStokListesiFormu}, {203, P::FirmalaraGöreStokListesi},
        {204, P::FirmalaraGöreStokListesi}, {205, P::KritikStokListesiFormu}, {206, P::GirişÇıkışİşlemleriListesiFormu},
        {207, P::GirişÇıkışİşlemleriListesiFormu}, {208, P::İadeEdilenÜrünlerListesiFormu},
        {300, P::GirişŞifresiBelirleDeğiştirFormu}, {302, P::HataBildirmeFormu}, {303, P::HakkındaFormu},
        {400, P::İşlemSeçFormu}, {401, P::GirişİşlemleriFormu}, {402, P::ÇıkışİşlemleriFormu},
        {403, P::ÜrünlereGöreStokHareketleriFormu},
    };
    for (const auto& [id, pencere] : items) {
        SCOPED_TRACE(id);
        açılışlar.clear();
        // Triggering the action runs the same path as a click on it, without needing the menu on
        // screen.
        window->Komut(id)->trigger();
        ASSERT_EQ(açılışlar.size(), 1u);
        EXPECT_EQ(açılışlar[0].pencere, pencere);
        // The main form itself must be the owner, so that the opened window lies over it.
        EXPECT_EQ(açılışlar[0].sahip, window);
    }
    açılışlar.clear();
    // This number has a menu action, yet the dispatcher opens nothing for it, even with a full
    // database.
    window->Komut(108)->trigger();
    EXPECT_TRUE(açılışlar.empty());

    // F5 as the user types it, through the application's shortcut map.
    window->activateWindow();
    // Lets the activation arrive before the key is sent, since Qt matches shortcuts against the
    // active window.
    QCoreApplication::processEvents();
    açılışlar.clear();
    // Enters Qt's shortcut map directly. Triggering the action instead would pass even if no key
    // were bound to it. F5 has to end at the same window as command 201.
    qt_sendShortcutOverrideEvent(window->windowHandle(), 0, Qt::Key_F5, Qt::NoModifier);
    ASSERT_EQ(açılışlar.size(), 1u);
    EXPECT_EQ(açılışlar[0].pencere, P::StokListesiFormu);
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(Dispatcher, ThePinDialogsClosingUpdatesThePinCommandsCaption)
{
    PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)");
    auto* window = new AnaForm;
    window->MDIForm_Load();
    window->activateWindow();
    QCoreApplication::processEvents();
    // This command needs a dialog that really opens and closes, so the recorder is replaced for
    // this window. The fixture still puts the real opener back afterwards.
    KomutPenceresiAçıcısı(P::GirişŞifresiBelirleDeğiştirFormu) = [](const PencereMetinleri&, QWidget* sahip) {
        class PinDialog : public Pencere {};
        auto& dialog = Formlar::Al<PinDialog>();
        // Acts as a PIN dialog in which a PIN has been set. The main form has to read this flag
        // after the dialog has closed, as it changes while the command is running.
        GirişŞifresiSorulsun = true;
        FormuGöster(dialog, sahip);
    };
    // Closes the dialog as soon as it is shown, so the modal call returns and the command can
    // finish.
    runner.then([](QDialog& pin) { pin.close(); });
    window->Komut(300)->trigger();
    // With the flag set the caption offers to change the PIN.
    EXPECT_EQ(window->Komut(300)->text(), QStringLiteral("Giriş Şifresi Değiştir..."));
}

// Exit has effects before it ends the program: the window's placement is written to the settings
// and the open forms are unloaded. The order matters, as nothing after the end would run.
TEST_F(Dispatcher, ExitSavesThePlacementUnloadsEveryWindowAndEndsWithoutAQuestion)
{
    PencereBaşlığı = QStringLiteral("Tamrek - Zelvora 1.24 (Sunucu)");
    auto* window = new AnaForm;
    window->MDIForm_Load();
    class Open : public Pencere {};
    // A second open form, to show that exit unloads more than the main window.
    Formlar::Al<Open>().show();
    // The end of the program arrives as an exception, so the test can go on and look at what was
    // left. The handler is called directly, so the exception does not have to pass through Qt's
    // signal delivery.
    EXPECT_THROW(window->MenüDüğmeDurumÇubuğu_Execute(304), ProgramEnded);
    EXPECT_TRUE(boxes.asked().isEmpty());
    // The default given is empty, so "0" can only come from a value that was saved.
    EXPECT_EQ(AyarOku(AyarlarBölümü, QStringLiteral("BaslamaKonumu"), {}), QStringLiteral("0"));
    EXPECT_FALSE(AyarOku(AyarlarBölümü, QStringLiteral("Yukseklik"), {}).isEmpty());
    EXPECT_EQ(Formlar::Açık<Open>(), nullptr);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
