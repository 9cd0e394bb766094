/*
 * Lists the stock available per product for one warehouse or for all of them. The list button
 * validates the criteria, stores them with their heading texts and starts the list job, which
 * comes back through ListeOluştur to run the saved query with the stored values. The column table
 * turns each record into cells and computes the available figures from the entered and issued
 * ones. Export and print take their headings from the stored texts, so they describe the list that
 * was asked for even after the criteria controls have changed.
 */
#include "stocklists/StokListesiFormu.h"

#include "app/lists/DepoSecimi.h"
#include "app/lists/DonemSecimi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// An issued figure: two decimals, or the text "0" for a product without exits in the period, from
// which the available figures are then computed.
HücreOkuyucu ÇıkanMiktar(const QString& alan)
{
    // The field name is captured by value because the reader stays in the column table long after
    // this call has returned. With 12 entered and a Null issue, the cell reads "0" and the
    // difference is still 12.
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        const jet::Value değer = kayıt.field(alan);
        return değer.isNull() ? QStringLiteral("0") : regional::formatNumber(değer.toDouble());
    };
}

// Column numbers count from 1 and follow the order of kSütunlar. Fark and GrupBaşlığı are given
// these numbers, so a column inserted in the table must be inserted here at the same place.
enum Sütun { ÜrünKodu = 1, ÜrünAdı, GirenMiktar, GirenAğırlık, ÇıkanMiktarı, ÇıkanAğırlık, Mevcut, MevcutAğırlık };

// The two available columns stand after the four they are computed from. Only the last column is
// marked to be summed, which gives the total weight. The print positions 90, 130, 170 and 190 are
// repeated in YazdırmaDüzeni for the group heads and the total row, and must be changed together
// with it.
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1400, .okuyucu = Alan(QStringLiteral("UrunKodu")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2200, .okuyucu = Alan(QStringLiteral("UrunAdi")), .baskı = Sarılı(38)},
    {.başlık = QStringLiteral("Giren Miktar"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("GirenToplamMiktar")), .baskı = Sağ(90, QStringLiteral("Miktar"))},
    {.başlık = QStringLiteral("Ağırlığı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("GirenToplamAgirlik")), .baskı = Sağ(110, QStringLiteral("Ağırlık"))},
    {.başlık = QStringLiteral("Çıkan Miktar"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = ÇıkanMiktar(QStringLiteral("CikanToplamMiktar")), .baskı = Sağ(130, QStringLiteral("Miktar"))},
    {.başlık = QStringLiteral("Ağırlığı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = ÇıkanMiktar(QStringLiteral("CikanToplamAgirlik")), .baskı = Sağ(150, QStringLiteral("Ağırlık"))},
    {.başlık = QStringLiteral("Mevcut"), .genişlik = 1240, .tür = SütunTürü::Sayı, .okuyucu = Fark(GirenMiktar, ÇıkanMiktarı),
     .baskı = Sağ(170, QStringLiteral("Miktar"))},
    {.başlık = QStringLiteral("Ağırlığı"), .genişlik = 1240, .tür = SütunTürü::Sayı,
     .okuyucu = Fark(GirenAğırlık, ÇıkanAğırlık), .baskı = Sağ(190, QStringLiteral("Ağırlık")), .toplanır = true},
};

}  // namespace

// The values follow the order of the saved query's parameters. The two warehouse numbers have the
// same type, as do the two dates, so a swapped pair would still compile and only list the wrong
// range.
ListeSorgusu GüncelStokSorgusu(std::int32_t ilkDepo, std::int32_t sonDepo, const QDate& ilkTarih, const QDate& sonTarih,
                               int neden)
{
    return {QStringLiteral("MevcutStokSorgusu"), true,
            {jet::Value(ilkDepo), jet::Value(sonDepo), jet::Value(ilkTarih), jet::Value(sonTarih), jet::Value(neden)}};
}

StokListesiFormu::StokListesiFormu()
    : ÖlçütlüListeDüzeni(kSütunlar, StokListesiBölümü, kListeİşi, kAktarmaİşi),
      DepoSeçKutusu(new controls::ComboBox(this)),
      TümDepolarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Dep&oları Göster "), this))
{
    setWindowTitle(QStringLiteral("Güncel Stok Listesi"));
    Etiket[SeçimEtiketi]->setText(QStringLiteral("&Depo Seç :"));
    DepoSeçKutusu->setSorted(true);
    // The layout base cannot place these two controls from its own constructor, since they are
    // created only after it has finished.
    ÖlçütleriYerleştir(DepoSeçKutusu, TümDepolarıGösterOnayı);

    GirişKutusuKuralları(DepoSeçKutusu, Etiket[SeçimEtiketi], Kural::L);
    connect(TümDepolarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümDepolarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
}

void StokListesiFormu::Form_Load()
{
    ÖlçütlüListeDüzeni::Form_Load();
    ListeyiDoldur(DepoSeçKutusu, ListeKayıtKümesi,
                  QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), QStringLiteral("DepoAdi"),
                  QStringLiteral("DepoNo"));
    // A new check box is unchecked, so this change emits toggled and runs
    // TümDepolarıGösterOnayı_Click, which disables the warehouse choice and sets Neden. The
    // connection made in the constructor has to exist by then.
    TümDepolarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

void StokListesiFormu::TümDepolarıGösterOnayı_Click()
{
    const bool tümü = TümDepolarıGösterOnayı->isChecked();
    // The choice is cleared in both directions. Unticking the box therefore leaves no warehouse
    // selected, and the user has to choose one before listing.
    DepoSeçKutusu->setListIndex(-1);
    DepoSeçKutusu->setEnabled(!tümü);
    // Transfers are left out between the listed warehouses and counted for one.
    Neden = tümü ? TransferNedeni : TransferlerDahil;
}

void StokListesiFormu::ListeleDüğmesi_Click()
{
    // The checks work on copies of the stored criteria. If the warehouse passes and the period
    // does not, the return below leaves all four stored values as the last successful check set
    // them.
    std::int32_t ilkDepo = IlkDepo;
    std::int32_t sonDepo = SonDepo;
    if (!DepoAdımı(*TümDepolarıGösterOnayı, *DepoSeçKutusu, ilkDepo, sonDepo)) return;
    QDate ilkTarih = IlkTarih;
    QDate sonTarih = SonTarih;
    if (!Dönem->DönemAdımı(ilkTarih, sonTarih, HareketTarihleri)) return;

    IlkDepo = ilkDepo;
    SonDepo = sonDepo;
    IlkTarih = ilkTarih;
    SonTarih = sonTarih;
    // The headings are taken at the same moment as the criteria and before the job starts, so that
    // the texts and the rows belong together.
    DepoBaşlığı = DepoBaşlığıOluştur(*TümDepolarıGösterOnayı, *DepoSeçKutusu);
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    ListeİşiniÇalıştır();
}

// Reads the stored criteria and not the controls. The record set is the one Form_Load used to fill
// the warehouse choice.
void StokListesiFormu::ListeOluştur()
{
    ListeyiOluştur(GüncelStokSorgusu(IlkDepo, SonDepo, IlkTarih, SonTarih, Neden), ListeKayıtKümesi);
}

ExcelDüzeniDeğerleri StokListesiFormu::AktarmaDüzeni() const
{
    // The headings of the last build, not what the criteria show now.
    return {.sayfaAdı = QStringLiteral("Stok Listesi"),
            .başlık = QStringLiteral("Güncel Stok Listesi"),
            .başlıkBoyutu = 14,
            .bilgiSatırları = {{QStringLiteral("Deposu:"), DepoBaşlığı}, {QStringLiteral("Dönemi:"), DönemBaşlığı}},
            .başlıkSatırı = 5};
}

// The group heads begin at 90, 130 and 170, the print positions of their "Miktar" columns. The
// total stands at 190, under the available weight, and its text is taken from the window's own box
// so that paper and screen show the same figure. The wrap width 38 repeats the width of the
// product name column.
RaporDüzeni StokListesiFormu::YazdırmaDüzeni() const
{
    return {.başlık = QStringLiteral("Güncel Stok Listesi"),
            .bilgiSatırları = {{QStringLiteral("Deposu"), DepoBaşlığı, {}}, {QStringLiteral("Dönemi"), DönemBaşlığı, {}}},
            // Each group head is underlined from its "Miktar" head to its "Ağırlık" edge.
            .grupBaşlıkları = {GrupBaşlığı(kSütunlar, QStringLiteral("Giren"), 90, GirenMiktar, GirenAğırlık),
                               GrupBaşlığı(kSütunlar, QStringLiteral("Çıkan"), 130, ÇıkanMiktarı, ÇıkanAğırlık),
                               GrupBaşlığı(kSütunlar, QStringLiteral("Mevcut"), 170, Mevcut, MevcutAğırlık)},
            .sarmaGenişliği = 38,
            .toplamSatırı = RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 170,
                                              ToplamAğırlıkKutusu->text(), 190}};
}
