/*
 * Maps command numbers to windows and decides whether each may open. KomutuÇalıştır looks the
 * number up in a table built once, runs the row's check if it has one, and opens the window with
 * the row's texts. The checks count rows in the database and refuse with a message when there are
 * none; some of the counts that pass are left in the shared KayıtSayıları. The exit command is
 * handled apart from the table.
 */
#include "app/frame/KomutDagitici.h"

#include "app/frame/KomutPencereleri.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/system/ImmediateEnd.h"

#include <QWidget>
#include <map>
#include <optional>

namespace {

constexpr std::int32_t kÇıkışKomutu = 304;

// A count query and the field it gives.
struct Sayım {
    // The alias after "As" in sorgu must be the same as alan, since the count is read back by that
    // name.
    QString sorgu;
    QString alan;
    bool kritikSatırlar = false;  // read into KritikStokKayıtKümesi, as a snapshot
};

Sayım firmalar(const QString& FirmaTürü)
{
    // FirmaTürü is the front part of the table's name and goes into the SQL as it stands, so it
    // must be a root such as those FirmaKökü gives.
    return {QStringLiteral("SELECT Count(FirmaNo) As FirmaSayisi FROM ") + FirmaTürü + QStringLiteral("FirmaBilgileriTablosu"),
            QStringLiteral("FirmaSayisi")};
}

const Sayım kÜrünler{QStringLiteral("SELECT Count(UrunNo) As UrunSayisi FROM UrunBilgileriTablosu"), QStringLiteral("UrunSayisi")};
const Sayım kDepolar{QStringLiteral("SELECT Count(DepoNo) As DepoSayisi FROM DepoBilgileriTablosu"), QStringLiteral("DepoSayisi")};
const Sayım kKişiler{QStringLiteral("SELECT Count(GirisCikisYapanNo) As GirisCikisYapanSayisi FROM GirisCikisYapanlarTablosu"),
                     QStringLiteral("GirisCikisYapanSayisi")};
const Sayım kGirişler{QStringLiteral("SELECT Count(IslemNo) As GirisSayisi FROM GirisIslemleriTablosu"), QStringLiteral("GirisSayisi")};
const Sayım kÇıkışlar{QStringLiteral("SELECT Count(IslemNo) As CikisSayisi FROM CikisIslemleriTablosu"), QStringLiteral("CikisSayisi")};
const Sayım kİadeler{QStringLiteral("SELECT Count(IadeNo) As IadeSayisi FROM IadeBilgileriTablosu"), QStringLiteral("IadeSayisi")};
const Sayım kKritikSatırlar{KritikStokSayımSorgusu, QStringLiteral("KritikStokSayisi"), true};

const QString kÜrünYok = QStringLiteral("Henüz ÜRÜN tanımlamanmamış! Lütfen, önce ürün tanımlayınız.");
const QString kDepoYok = QStringLiteral("Henüz DEPO tanımlamanmamış! Lütfen, önce depo tanımlayınız.");
const QString kÇıkışYok = QStringLiteral("ÇIKIŞ İŞLEMİ yapılmadığı için liste görüntülenemez!");

// One count check: the count 0 is refused with the message; a count that passes is kept in
// KayıtSayıları[kayıtSırası] when one is named.
struct Denetim {
    // The table and İşlemYapılabilirMi use place 0 for firms, 1 for products and 2 for warehouses.
    Sayım sayım;
    QString ret;
    std::optional<int> kayıtSırası = std::nullopt;
};

// Opening, reading and closing are guarded separately, so a failure in one does not skip the next.
// If the opening fails, sayı is still 0 and the command is refused.
bool geçer(const Denetim& denetim)
{
    jet::Recordset yerel;
    // A reference, so that the critical stock query opens straight into the shared recordset,
    // while other counts use a local one that goes with this call.
    jet::Recordset& küme = denetim.sayım.kritikSatırlar ? KritikStokKayıtKümesi : yerel;
    const auto tür = denetim.sayım.kritikSatırlar ? jet::RecordsetType::Snapshot : jet::RecordsetType::Dynaset;
    DenetimliAdım([&] { küme = AçıkVeritabanı().openRecordset(denetim.sayım.sorgu, tür); });
    // The count is taken and its recordset closed before the refusal waits for the user, so that no
    // other desk's write waits on the box. A count that cannot be read refuses like a count of 0.
    std::int32_t sayı = 0;
    DenetimliAdım([&] { sayı = static_cast<std::int32_t>(küme.field(denetim.sayım.alan).toInteger()); });
    DenetimliAdım([&] { küme.close(); });
    if (sayı == 0) {
        MesajGöster(denetim.ret, controls::Icon::Exclamation);
        return false;
    }
    // Stored only after the count has passed, so a refused check leaves the earlier number in its
    // place.
    if (denetim.kayıtSırası) KayıtSayıları[static_cast<size_t>(*denetim.kayıtSırası)] = sayı;
    return true;
}

using ÖnDenetim = std::function<bool()>;

// Joins checks into one that runs them in the given order and stops at the first refusal, so the
// user sees one message at most. An empty list passes. The list is moved into the returned
// function, which outlives this call.
ÖnDenetim say(std::vector<Denetim> denetimler)
{
    return [denetimler = std::move(denetimler)] {
        for (const Denetim& denetim : denetimler)
            if (!geçer(denetim)) return false;
        return true;
    };
}

ÖnDenetim işlem(const QString& İşlemAdı, const QString& FirmaTürü)
{
    // The names are captured by value because the function is kept in the static table, long after
    // the strings it was built from are gone.
    return [=] { return İşlemYapılabilirMi(İşlemAdı, FirmaTürü); };
}

// The table's rows fill these fields by position, so their order matters. A row without texts
// leaves metinler empty.
struct Komut {
    ÖnDenetim önDenetim;  // empty: none
    KomutPenceresi pencere;
    PencereMetinleri metinler = {};
};

const std::map<std::int32_t, Komut>& komutlar()
{
    using P = KomutPenceresi;
    // Built by the lambda at the first call and kept until the program ends; later calls get the
    // same table. The checks inside it run at each command, so their counts are fresh although the
    // table is not rebuilt.
    static const std::map<std::int32_t, Komut> tablo = [] {
        // The modes the firm, movement and list windows are opened in.
        const QString satıcı = FirmaKökü(HareketTürü::Giriş);
        const QString alıcı = FirmaKökü(HareketTürü::Çıkış);
        // These three are named because two numbers share each: 105 and 401, 106 and 402, 109 and
        // 403. A change made here reaches both.
        const Komut giriş{işlem(QStringLiteral("GİRİŞ"), satıcı), P::GirişİşlemleriFormu};
        const Komut çıkış{işlem(QStringLiteral("ÇIKIŞ"), alıcı), P::ÇıkışİşlemleriFormu};
        const Komut hareketler{say({{kÜrünler, kÜrünYok, 1}}), P::ÜrünlereGöreStokHareketleriFormu};
        // Each row gives the number, the check, the window and its texts. One window can serve
        // several commands: 103 and 104 open the same firm window with another root and caption,
        // and 203 with 204 and 206 with 207 do likewise. A number may stand only once, since a map
        // silently drops a second row with the same key.
        return std::map<std::int32_t, Komut>{
            {101, {{}, P::ÜrünİşlemleriFormu}},
            {102, {{}, P::DepoİşlemleriFormu}},
            {103, {{}, P::FirmaİşlemleriFormu, {satıcı, {}, QStringLiteral("Satıcı Firma İşlemleri")}}},
            {104, {{}, P::FirmaİşlemleriFormu, {alıcı, {}, QStringLiteral("Alıcı Firma İşlemleri")}}},
            {105, giriş},
            {401, giriş},
            {106, çıkış},
            {402, çıkış},
            {107, {işlem(QStringLiteral("TRANSFER"), satıcı), P::DepodanDepoyaTransferFormu}},
            {109, hareketler},
            {403, hareketler},
            {110,
             {say({{kKişiler, QStringLiteral("Hiçbir GİRİŞ-ÇIKIŞ işlemi yapılmadığı için liste görüntülenemiyor!")}}),
              P::GirişÇıkışYapanlaraGöreStokHareketleriFormu}},
            {111, {say({{kÜrünler, kÜrünYok}, {kDepolar, kDepoYok, 2}}), P::KritikStokBelirlemeFormu}},
            {201,
             {say({{kGirişler, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için stok listesi görüntülenemez!")}}),
              P::StokListesiFormu}},
            {202, {say({{kÇıkışlar, kÇıkışYok}}), P::ÇıkışNedenineGöreStokListesiFormu}},
            {203,
             {say({{firmalar(satıcı), QStringLiteral("SATICI FİRMA tanımlanmadığı için liste görüntülenemez!")}}),
              P::FirmalaraGöreStokListesi,
              {satıcı,
               {{SeçimEtiketi, QStringLiteral("Satıcı &Firmalar")}, {ListeEtiketi, QStringLiteral("&Giriş Listesi")}},
               QStringLiteral("Satıcı Firmalara Göre Stok Listesi")}}},
            {204,
             {say({{firmalar(alıcı), QStringLiteral("ALICI FİRMA tanımlanmadığı için liste görüntülenemez!")}}),
              P::FirmalaraGöreStokListesi,
              {alıcı,
               {{SeçimEtiketi, QStringLiteral("Alıcı &Firmalar")}, {ListeEtiketi, QStringLiteral("&Çıkış Listesi")}},
               QStringLiteral("Alıcı Firmalara Göre Stok Listesi")}}},
            {205,
             {say({{kKritikSatırlar, QStringLiteral("KRİTİK STOK bulunmadığı için liste görüntülenemez!")}}),
              P::KritikStokListesiFormu}},
            {206,
             {say({{kGirişler, QStringLiteral("GİRİŞ İŞLEMİ yapılmadığı için liste görüntülenemez!")}}),
              P::GirişÇıkışİşlemleriListesiFormu,
              {HareketKökü(HareketTürü::Giriş), {{ListeEtiketi, QStringLiteral("&Giriş Listesi")}}, QStringLiteral("Giriş İşlemleri Listesi")}}},
            {207,
             {say({{kÇıkışlar, kÇıkışYok}}),
              P::GirişÇıkışİşlemleriListesiFormu,
              {HareketKökü(HareketTürü::Çıkış), {{ListeEtiketi, QStringLiteral("&Çıkış Listesi")}}, QStringLiteral("Çıkış İşlemleri Listesi")}}},
            {208,
             {say({{kİadeler, QStringLiteral("İADE İŞLEMİ yapılmadığı için liste görüntülenemez!")}}),
              P::İadeEdilenÜrünlerListesiFormu}},
            {300, {{}, P::GirişŞifresiBelirleDeğiştirFormu}},
            {302, {{}, P::HataBildirmeFormu}},
            {303, {{}, P::HakkındaFormu}},
            {400, {{}, P::İşlemSeçFormu}},
        };
    }();
    return tablo;
}

}  // namespace

// Firms are counted first, then products, then warehouses, and only the first lack is reported.
// With 3 firms and no product, KayıtSayıları[0] becomes 3, the message is "ÜRÜN tanımlamadan GİRİŞ
// işlemi yapamazsınız!" for the entry command, and warehouses are not counted. When all pass, the
// three counts are in places 0 to 2.
bool İşlemYapılabilirMi(const QString& İşlemAdı, const QString& FirmaTürü)
{
    const auto ret = [&](const char* ne) {
        return QString::fromUtf8(ne) + QStringLiteral(" tanımlamadan ") + İşlemAdı + QStringLiteral(" işlemi yapamazsınız!");
    };
    return say({{firmalar(FirmaTürü), ret("FİRMA"), 0}, {kÜrünler, ret("ÜRÜN"), 1}, {kDepolar, ret("DEPO"), 2}})();
}

std::map<std::int32_t, KomutPenceresi> KomutlarınPencereleri()
{
    // Only numbers and windows are copied, so no check runs and no query is made. The exit command
    // is absent, having no row.
    std::map<std::int32_t, KomutPenceresi> pencereler;
    for (const auto& [numara, komut] : komutlar()) pencereler.emplace(numara, komut.pencere);
    return pencereler;
}

void KomutuÇalıştır(std::int32_t KomutNo, QWidget* anaForm)
{
    // Caught before the lookup because 304 has no row. anaForm is used here without a test, so
    // this command needs a real window.
    if (KomutNo == kÇıkışKomutu) {
        // The main window's closing saves its placement and unloads every window; nothing is asked.
        anaForm->close();
        sys::endProgramNow();
    }
    const auto bulunan = komutlar().find(KomutNo);
    // A number without a row, such as 108 or 301, is ignored without a message.
    if (bulunan == komutlar().end()) return;
    const Komut& komut = bulunan->second;

    // An empty std::function throws when called, so its presence is tested first; a row without a
    // check goes straight to its window.
    if (komut.önDenetim && !komut.önDenetim()) return;
    KomutPenceresiniAç(komut.pencere, komut.metinler, anaForm);
}
