#include "stocklists/StokListesiFormu.h"

#include "app/Ayarlar.h"
#include "app/DonemSecimi.h"
#include "app/ExcelListeDuzeni.h"
#include "app/HataMesaji.h"
#include "app/IlerlemeGosterFormu.h"
#include "app/ListeDoldurma.h"
#include "app/Mesajlar.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "app/RaporYazdirma.h"
#include "app/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr std::uint8_t kListeİşi = 30;
constexpr std::uint8_t kAktarmaİşi = 23;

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
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = StokListesiBölümü, .etiketSayısı = 7, .sayıEtiketi = 5}),
      DepoSeçKutusu(new controls::ComboBox(this)),
      TümDepolarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Dep&oları Göster "), this)),
      Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3])),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      StokListesi(new controls::ListView(this)),
      ToplamAğırlıkKutusu(new QLineEdit(this)),
      MSExceleAktarDüğmesi(new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this)),
      YazdırDüğmesi(new QPushButton(QStringLiteral("&Yazdır..."), this))
{
    setWindowTitle(QStringLiteral("Güncel Stok Listesi"));
    ListeyiVer(StokListesi, Etiket[4]);
    DepoSeçKutusu->setSorted(true);
    TümDepolarıGösterOnayı->setCursor(Qt::PointingHandCursor);
    ToplamAğırlıkKutusu->setReadOnly(true);
    ToplamAğırlıkKutusu->setAlignment(Qt::AlignRight);
    ToplamAğırlıkKutusu->setFocusPolicy(Qt::NoFocus);
    QFont kalın = ToplamAğırlıkKutusu->font();
    kalın.setBold(true);
    ToplamAğırlıkKutusu->setFont(kalın);
    for (QPushButton* düğme : {ListeleDüğmesi, MSExceleAktarDüğmesi, YazdırDüğmesi}) düğme->setAutoDefault(false);
    DenetimleriYerleştir();

    GirişKutusuKuralları(DepoSeçKutusu, Etiket[0], Kural::L);
    connect(TümDepolarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümDepolarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
}

void StokListesiFormu::DenetimleriYerleştir()
{
    Etiket[0]->setText(QStringLiteral("&Depo Seç :"));
    Etiket[0]->setBuddy(DepoSeçKutusu);
    Etiket[4]->setText(QStringLiteral("&Stok Listesi"));
    Etiket[4]->setBuddy(StokListesi);
    Etiket[6]->setText(QStringLiteral("Toplam Ağırlık :"));
    Çerçeve[0]->setTitle(QStringLiteral("Listeleme Ölçütleri  "));
    Çerçeve[1]->setTitle(QStringLiteral("Toplam Ağırlık Bilgisi "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11910, 8520);

    placeInTwips(Çerçeve[0], 270, 270, 11355, 1395);
    Altlık[0]->setParent(Çerçeve[0]);
    placeInTwips(Altlık[0], 120, 240, 11115, 1080);
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[0], DepoSeçKutusu, TümDepolarıGösterOnayı, ListeleDüğmesi})
        denetim->setParent(Altlık[0]);
    EtiketYerleştir(Etiket[0], 0, 0);
    placeInTwips(DepoSeçKutusu, 0, 240, 2895, 315);
    placeInTwips(TümDepolarıGösterOnayı, 0, 600, 2895, 255);
    Dönem->Yerleştir(Altlık[0], 3240, 0);
    placeInTwips(ListeleDüğmesi, 9600, 240, 1515, 375);

    EtiketYerleştir(Etiket[4], 270, 1890);
    placeInTwips(Etiket[5], 270 + controls::pixelsToTwips(Etiket[4]->width()) + 90, 1890, 3000, 210);
    placeInTwips(StokListesi, 270, 2130, 11355, 4515);

    placeInTwips(Çerçeve[1], 270, 6810, 11355, 825);
    Altlık[1]->setParent(Çerçeve[1]);
    placeInTwips(Altlık[1], 120, 240, 11115, 495);
    Etiket[6]->setParent(Altlık[1]);
    ToplamAğırlıkKutusu->setParent(Altlık[1]);
    SağaDayalıEtiketYerleştir(Etiket[6], 9195, 105);
    placeInTwips(ToplamAğırlıkKutusu, 9315, 60, 1800, 315);

    placeInTwips(MSExceleAktarDüğmesi, 270, 7830, 1815, 375);
    placeInTwips(YazdırDüğmesi, 2205, 7830, 1515, 375);
    placeInTwips(KapatDüğmesi, 10110, 7830, 1515, 375);

    SekmeSırası({DepoSeçKutusu, TümDepolarıGösterOnayı, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, StokListesi, MSExceleAktarDüğmesi,
                 YazdırDüğmesi, KapatDüğmesi});
}

void StokListesiFormu::Form_Load()
{
    AltlığıBoya(Altlık[0]);
    AltlığıBoya(Altlık[1]);
    ListePenceresiDüzeni::Form_Load();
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
    std::int32_t ilkDepo = 1;
    std::int32_t sonDepo = 0;
    if (TümDepolarıGösterOnayı->isChecked()) {
        jet::Recordset enBüyük;
        DenetimliAdım([&] {
            enBüyük = AçıkVeritabanı().openRecordset(
                QStringLiteral("SELECT Max(DepoNo) AS EnBuyukDepoNo FROM DepoBilgileriTablosu"));
        });
        DenetimliAdım([&] { sonDepo = static_cast<std::int32_t>(enBüyük.field(QStringLiteral("EnBuyukDepoNo")).toInteger()); });
        DenetimliAdım([&] { enBüyük.close(); });
    } else if (DepoSeçKutusu->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, bir DEPO seçiniz!"), controls::Icon::Information);
        DepoSeçKutusu->setFocus();
        return;
    } else {
        ilkDepo = sonDepo = DepoSeçKutusu->itemData(DepoSeçKutusu->listIndex());
    }
    QDate ilkTarih = IlkTarih;
    QDate sonTarih = SonTarih;
    if (!Dönem->DönemAdımı(ilkTarih, sonTarih, HareketTarihleri)) return;

    IlkDepo = ilkDepo;
    SonDepo = sonDepo;
    IlkTarih = ilkTarih;
    SonTarih = sonTarih;
    DepoBaşlığı = TümDepolarıGösterOnayı->isChecked() ? QStringLiteral("Tüm Depolar") : DepoSeçKutusu->currentText();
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
