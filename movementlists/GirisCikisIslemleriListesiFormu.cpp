/*
 * Carries a request for entries or exits from the criteria controls to the screen, the printer and
 * a spreadsheet. Loading settles the movement kind, fills the warehouse combo and starts with all
 * warehouses. The list button then turns the controls into members: a warehouse range, two dates
 * and two heading texts. The list job calls back into this window, where the query is built from
 * those members and not from the controls. They must therefore be complete before the job starts.
 */
#include "movementlists/GirisCikisIslemleriListesiFormu.h"

#include "app/lists/DepoSecimi.h"
#include "app/lists/DonemSecimi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The readers find their values by field name, so the names here must match the fields selected in
// GirişÇıkışSorgusu. The quantity has a reader of its own because its field name changes with the
// kind, while one fixed name serves both kinds in the other columns.
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1600, .okuyucu = Ad(QStringLiteral("UrunKodu")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 3600, .okuyucu = Ad(QStringLiteral("UrunAdi")), .baskı = Sarılı(45)},
    {.başlık = QStringLiteral("Firma Adı"), .genişlik = 2800, .okuyucu = Ad(QStringLiteral("FirmaAdi")), .baskı = Sol(100)},
    {.başlık = QStringLiteral("Tarihi"), .genişlik = 1400, .tür = SütunTürü::Tarih, .okuyucu = Tarih(QStringLiteral("IslemTarihi")),
     .baskı = Sol(155)},
    {.başlık = QStringLiteral("Miktarı"), .genişlik = 1400, .tür = SütunTürü::Sayı, .okuyucu = HareketMiktarı(),
     .baskı = Sağ(190)},
};

}  // namespace

// For entries the stem gives GirisIslemleriTablosu.GirisMiktari. The left joins keep a movement
// whose product or firm record is gone, with Null in the joined fields. The condition on the
// reason drops codes from TransferNedeni upwards, and also a Null reason, since a comparison with
// Null is not true in SQL. All seven values go into one arg call, which fills the places in a
// single pass and does not search the inserted text for place marks.
ListeSorgusu GirişÇıkışSorgusu(HareketTürü tür, std::int32_t ilkDepo, std::int32_t sonDepo, const QDate& ilkTarih,
                               const QDate& sonTarih)
{
    // The names come from outer joins in the same query. %1 is the movement's stem, %2 the firm's.
    return {QStringLiteral("SELECT UrunBilgileriTablosu.UrunKodu,"
                           "UrunBilgileriTablosu.UrunAdi, "
                           "%2FirmaBilgileriTablosu.FirmaAdi, "
                           "%1IslemleriTablosu.IslemTarihi, "
                           "%1IslemleriTablosu.%1Miktari "
                           "FROM (%1IslemleriTablosu LEFT JOIN %2FirmaBilgileriTablosu ON %1IslemleriTablosu.%2FirmaNo = "
                           "%2FirmaBilgileriTablosu.FirmaNo) LEFT JOIN UrunBilgileriTablosu ON %1IslemleriTablosu.UrunNo = "
                           "UrunBilgileriTablosu.UrunNo "
                           "WHERE %1IslemleriTablosu.IslemTarihi Between %3 And %4 AND "
                           "%1IslemleriTablosu.DepoNo Between %5 And %6 And %1Nedeni<%7")
                .arg(HareketKökü(tür), FirmaKökü(tür), jet::dateLiteral(ilkTarih), jet::dateLiteral(sonTarih),
                     QString::number(ilkDepo), QString::number(sonDepo), QString::number(TransferNedeni))};
}

// The label array belongs to the base class and so exists before Dönem is handed three of its
// labels. It holds SayıEtiketi + 1 elements, so a label index above SayıEtiketi needs a larger
// count here.
GirişÇıkışİşlemleriListesiFormu::GirişÇıkışİşlemleriListesiFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar,
                            .bölüm = GirişÇıkışListesiBölümü,
                            .etiketSayısı = SayıEtiketi + 1,
                            .sayıEtiketi = SayıEtiketi,
                            .listeİşi = kListeİşi,
                            .aktarmaİşi = kAktarmaİşi}),
      Çerçeve(new QGroupBox(this)),
      DepoSeçKutusu(new controls::ComboBox(this)),
      TümDepolarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Dep&oları Göster "), this)),
      Dönem(new DönemSeçimi(this, Etiket[DönemEtiketi], Etiket[BaşlangıçEtiketi], Etiket[BitişEtiketi], DönemSeçimi::Öğeler::Günlüklü)),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      GirişÇıkışListesi(new controls::ListView(this))
{
    ListeyiVer(GirişÇıkışListesi, Etiket[ListeEtiketi]);
    DepoSeçKutusu->setSorted(true);
    ListeleDüğmesi->setAutoDefault(false);
    Etiket[SeçimEtiketi]->setText(QStringLiteral("&Depo Seç :"));
    Etiket[ListeEtiketi]->setBuddy(GirişÇıkışListesi);

    using controls::placeInTwips;
    // The list starts at 270 and is 11355 wide, so it ends at 11625 and leaves 285 on the right.
    // Its lower edge, 2130 + 5295 = 7425, lies 150 above the button row at 7575.
    controls::fixClientSizeInTwips(this, 11910, 8190);

    ÖlçütÇerçevesiniYerleştir(Çerçeve, Altlık[0], DepoSeçKutusu, TümDepolarıGösterOnayı, *Dönem, ListeleDüğmesi);

    // The list's caption comes with the mode; the count stands after it.
    placeInTwips(Etiket[ListeEtiketi], 270, 1890, 1800, 210);
    placeInTwips(Etiket[SayıEtiketi], 2160, 1890, 3000, 210);
    placeInTwips(GirişÇıkışListesi, 270, 2130, 11355, 5295);

    DüğmeleriYerleştir(7575, 10110);

    GirişKutusuKuralları(DepoSeçKutusu, Etiket[SeçimEtiketi], Kural::L);
    connect(TümDepolarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümDepolarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
}

void GirişÇıkışİşlemleriListesiFormu::Form_Load()
{
    // The text becomes the kind once per load. The query uses Tür, so changing the text afterwards
    // has no effect until the form loads again.
    Tür = HareketKökündenTür(GirişÇıkışTürüBilgisi);
    AltlığıBoya(Altlık[0]);
    ListePenceresiDüzeni::Form_Load();
    ListeyiDoldur(DepoSeçKutusu, ListeKayıtKümesi,
                  QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), QStringLiteral("DepoAdi"),
                  QStringLiteral("DepoNo"));
    // A new check box is unticked, so this emits toggled and runs TümDepolarıGösterOnayı_Click.
    // Coming after the fill, it leaves the combo without a selection and disabled.
    TümDepolarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

// The selection is dropped in both directions: unticking the box enables an empty combo, and the
// user has to choose a warehouse afresh.
void GirişÇıkışİşlemleriListesiFormu::TümDepolarıGösterOnayı_Click()
{
    DepoSeçKutusu->setListIndex(-1);
    DepoSeçKutusu->setEnabled(!TümDepolarıGösterOnayı->isChecked());
}

void GirişÇıkışİşlemleriListesiFormu::ListeleDüğmesi_Click()
{
    // The range is kept as soon as it passes; the headings only when everything does.
    if (!DepoAdımı(*TümDepolarıGösterOnayı, *DepoSeçKutusu, İlkDepoNo, SonDepoNo)) return;
    if (!Dönem->DönemAdımı(BaşlangıçTarihi, BitişTarihi, HareketTarihleri)) return;
    // When the period is refused, the range members already hold the new warehouse while both
    // headings still name the earlier request. Assigning the headings only after both checks keeps
    // print and export from naming criteria that were never listed.
    DepoBaşlığı = DepoBaşlığıOluştur(*TümDepolarıGösterOnayı, *DepoSeçKutusu);
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    // ListeOluştur takes no arguments, so the kind, range and dates have to be in the members by
    // now.
    ListeİşiniÇalıştır();
}

void GirişÇıkışİşlemleriListesiFormu::ListeOluştur()
{
    ListeyiOluştur(GirişÇıkışSorgusu(Tür, İlkDepoNo, SonDepoNo, BaşlangıçTarihi, BitişTarihi), ListeKayıtKümesi);
}

// Both heading texts are empty until a request has passed the two checks.
RaporDüzeni GirişÇıkışİşlemleriListesiFormu::YazdırmaDüzeni() const
{
    // The warehouse and period of the last build under the title; no total.
    return {.başlık = windowTitle(),
            .bilgiSatırları = {{QStringLiteral("Deposu"), DepoBaşlığı, {}}, {QStringLiteral("Dönemi"), DönemBaşlığı, {}}},
            .sarmaGenişliği = 50};
}

ExcelDüzeniDeğerleri GirişÇıkışİşlemleriListesiFormu::AktarmaDüzeni() const
{
    return {.sayfaAdı = windowTitle(),
            .başlık = windowTitle(),
            .başlıkBoyutu = 14,
            .bilgiSatırları = {{QStringLiteral("Deposu:"), DepoBaşlığı}, {QStringLiteral("Dönemi:"), DönemBaşlığı}},
            .başlıkSatırı = 5};
}
