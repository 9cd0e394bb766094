#include "stocklists/StokListesiFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/lists/DepoSecimi.h"
#include "app/lists/DonemSecimi.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/shared/HataMesaji.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/output/RaporYazdirma.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1400},
    {QStringLiteral("Ürün Adı"), 2200},
    {QStringLiteral("Giren Miktar"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Ağırlığı"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Çıkan Miktar"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Ağırlığı"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Mevcut"), 1240, SütunTürü::Sayı},
    {QStringLiteral("Ağırlığı"), 1240, SütunTürü::Sayı},
};

// An issued figure: two decimals, or the text "0" for a product without exits in the period, from
// which the available figures are then computed.
HücreOkuyucu ÇıkanMiktar(const QString& alan)
{
    return [alan](const jet::Recordset& kayıt, const QStringList&) {
        const jet::Value değer = kayıt.field(alan);
        return değer.isNull() ? QStringLiteral("0") : regional::formatNumber(değer.toDouble());
    };
}

}  // namespace

StokListesiFormu::StokListesiFormu()
    : ÖlçütlüListeDüzeni(kSütunlar, StokListesiBölümü),
      DepoSeçKutusu(new controls::ComboBox(this)),
      TümDepolarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Dep&oları Göster "), this))
{
    setWindowTitle(QStringLiteral("Güncel Stok Listesi"));
    Etiket[0]->setText(QStringLiteral("&Depo Seç :"));
    DepoSeçKutusu->setSorted(true);
    ÖlçütleriYerleştir(DepoSeçKutusu, TümDepolarıGösterOnayı);

    GirişKutusuKuralları(DepoSeçKutusu, Etiket[0], Kural::L);
    connect(TümDepolarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümDepolarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
}

void StokListesiFormu::Form_Load()
{
    ÖlçütlüListeDüzeni::Form_Load();
    ListeyiDoldur(DepoSeçKutusu, ListeKayıtKümesi,
                  QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), QStringLiteral("DepoAdi"),
                  QStringLiteral("DepoNo"));
    TümDepolarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

void StokListesiFormu::TümDepolarıGösterOnayı_Click()
{
    const bool tümü = TümDepolarıGösterOnayı->isChecked();
    DepoSeçKutusu->setListIndex(-1);
    DepoSeçKutusu->setEnabled(!tümü);
    // Transfers carry reason 99: left out between the listed warehouses, counted for one.
    Neden = tümü ? 99 : 100;
}

void StokListesiFormu::ListeleDüğmesi_Click()
{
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
    DepoBaşlığı = DepoBaşlığıOluştur(*TümDepolarıGösterOnayı, *DepoSeçKutusu);
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(kListeİşi, this); });
}

void StokListesiFormu::ListeOluştur()
{
    ListeOluşturmaDüzeni(
        {.kaynak = ListeKaynağı::KayıtlıSorgu(QStringLiteral("MevcutStokSorgusu"),
                                             {jet::Value(IlkDepo), jet::Value(SonDepo), jet::Value(IlkTarih),
                                              jet::Value(SonTarih), jet::Value(static_cast<int>(Neden))},
                                             ListeKayıtKümesi),
         .hücreler = {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")),
                      İkiOndalık(QStringLiteral("GirenToplamMiktar")), İkiOndalık(QStringLiteral("GirenToplamAgirlik")),
                      ÇıkanMiktar(QStringLiteral("CikanToplamMiktar")), ÇıkanMiktar(QStringLiteral("CikanToplamAgirlik")),
                      Fark(3, 5), Fark(4, 6)},
         .toplamlar = {{8, ToplamAğırlıkKutusu}}});
}

void StokListesiFormu::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*StokListesi, kAktarmaİşi, this);
}

void StokListesiFormu::MSExceleAktar()
{
    // The headings of the last build, not what the criteria show now.
    ExcelDüzeniDeğerleri düzen = ExcelDüzeniAl(kAktarmaİşi);
    düzen.bilgiSatırları[0].değer = DepoBaşlığı;
    düzen.bilgiSatırları[1].değer = DönemBaşlığı;
    ExcelListeDüzeni(düzen, *StokListesi);
}

void StokListesiFormu::YazdırDüğmesi_Click()
{
    RaporDüzeni düzen;
    düzen.başlık = QStringLiteral("Güncel Stok Listesi");
    düzen.bilgiSatırları = {{QStringLiteral("Deposu"), DepoBaşlığı, {}}, {QStringLiteral("Dönemi"), DönemBaşlığı, {}}};
    // Each group head is underlined from its "Miktar" head to its "Ağırlık" edge.
    düzen.grupBaşlıkları = {{QStringLiteral("Giren"), 90, 2, 3}, {QStringLiteral("Çıkan"), 130, 4, 5}, {QStringLiteral("Mevcut"), 170, 6, 7}};
    düzen.sütunBaşlıkları = {
        {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 38},
        {QStringLiteral("Miktar"), Yaslama::Sağ, 90},    {QStringLiteral("Ağırlık"), Yaslama::Sağ, 110},
        {QStringLiteral("Miktar"), Yaslama::Sağ, 130},   {QStringLiteral("Ağırlık"), Yaslama::Sağ, 150},
        {QStringLiteral("Miktar"), Yaslama::Sağ, 170},   {QStringLiteral("Ağırlık"), Yaslama::Sağ, 190},
    };
    düzen.hücreler = {
        {1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı}, {3, HücreTürü::Sayı, 90},  {4, HücreTürü::Sayı, 110},
        {5, HücreTürü::Sayı, 130}, {6, HücreTürü::Sayı, 150}, {7, HücreTürü::Sayı, 170}, {8, HücreTürü::Sayı, 190},
    };
    düzen.sarmaX = 38;
    düzen.sarmaGenişliği = 38;
    düzen.toplamSatırı =
        RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 170, ToplamAğırlıkKutusu->text(), 190};
    RaporYazdırma(düzen, *StokListesi, *YazdırDüğmesi);
}
