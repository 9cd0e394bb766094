#include "stocklists/KritikStokListesiFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/shared/HataMesaji.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/output/RaporYazdirma.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

const SütunTablosu kSütunlar = {
    {QStringLiteral("Deposu"), 2600},
    {QStringLiteral("Ürün Kodu"), 1600},
    {QStringLiteral("Ürün Adı"), 3600},
    {QStringLiteral("Mevcut Miktarı"), 1500, SütunTürü::Sayı},
    {QStringLiteral("Kritik Miktarı"), 1500, SütunTürü::Sayı},
};

}  // namespace

KritikStokListesiFormu::KritikStokListesiFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = KritikStokListesiBölümü, .etiketSayısı = 2, .sayıEtiketi = 1}),
      KritikStokListesi(new controls::ListView(this)),
      BaşlangıçtaGösterOnayı(new QCheckBox(QStringLiteral("Program &Başlarken Listeyi Göster "), this)),
      MSExceleAktarDüğmesi(new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this)),
      YazdırDüğmesi(new QPushButton(QStringLiteral("&Yazdır..."), this))
{
    setWindowTitle(QStringLiteral("Kritik Stok Listesi"));
    ListeyiVer(KritikStokListesi, Etiket[0]);
    Etiket[0]->setText(QStringLiteral("&Kritik Stok Listesi"));
    Etiket[0]->setBuddy(KritikStokListesi);
    for (QPushButton* düğme : {MSExceleAktarDüğmesi, YazdırDüğmesi}) düğme->setAutoDefault(false);

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11610, 6420);
    EtiketYerleştir(Etiket[0], 270, 210);
    placeInTwips(Etiket[1], 270 + controls::pixelsToTwips(Etiket[0]->width()) + 90, 210, 3000, 210);
    placeInTwips(KritikStokListesi, 270, 450, 11070, 4965);
    placeInTwips(BaşlangıçtaGösterOnayı, 270, 5505, 4500, 255);
    placeInTwips(MSExceleAktarDüğmesi, 270, 5865, 1815, 375);
    placeInTwips(YazdırDüğmesi, 2205, 5865, 1515, 375);
    placeInTwips(KapatDüğmesi, 9825, 5865, 1515, 375);
    SekmeSırası({KritikStokListesi, BaşlangıçtaGösterOnayı, MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});

    // Only the user's click stores the choice: putting the stored state into the box at load does not.
    connect(BaşlangıçtaGösterOnayı, &QCheckBox::clicked, this, [this] { BaşlangıçtaGösterOnayı_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
}

void KritikStokListesiFormu::Form_Load()
{
    ListePenceresiDüzeni::Form_Load();
    DenetimliAdım([] { KritikStokUyarısıAyarı = AyarSayıOku(KritikStokUyarısıAnahtarı); });
    BaşlangıçtaGösterOnayı->setChecked(KritikStokUyarısıAyarı == 1);
}

void KritikStokListesiFormu::BaşlangıçtaGösterOnayı_Click()
{
    const bool göster = BaşlangıçtaGösterOnayı->isChecked();
    KritikStokUyarısıAyarı = göster ? -1 : 0;
    HatasızAdım([&] { AyarYaz(KritikStokUyarısıAnahtarı, göster ? QStringLiteral("1") : QStringLiteral("0")); });
}

void KritikStokListesiFormu::ListeOluştur()
{
    ListeOluşturmaDüzeni(
        {.kaynak = ListeKaynağı::Sorgu(KritikStokListesiSorgusu, KritikStokKayıtKümesi),
         .hücreler = {Alan(QStringLiteral("DepoAdi")), Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")),
                      İkiOndalık(QStringLiteral("MevcutMiktari")), İkiOndalık(QStringLiteral("KritikStokMiktari"))}});
}

void KritikStokListesiFormu::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*KritikStokListesi, kAktarmaİşi, this);
}

void KritikStokListesiFormu::MSExceleAktar()
{
    ExcelListeDüzeni(ExcelDüzeniAl(kAktarmaİşi), *KritikStokListesi);
}

void KritikStokListesiFormu::YazdırDüğmesi_Click()
{
    RaporDüzeni düzen;
    düzen.başlık = QStringLiteral("KRİTİK STOK LİSTESİ");
    // The report's own heads: the fifth reads "Kritik Stok" where the list reads "Kritik Miktarı".
    düzen.sütunBaşlıkları = {
        {QStringLiteral("Deposu"), Yaslama::Sol, 15},          {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 55},
        {QStringLiteral("Ürün Adı"), Yaslama::Sol, 85},        {QStringLiteral("Mevcut Miktarı"), Yaslama::Sağ, 165},
        {QStringLiteral("Kritik Stok"), Yaslama::Sağ, 190},
    };
    düzen.hücreler = {
        {1, HücreTürü::Metin, 15}, {2, HücreTürü::Metin, 55}, {3, HücreTürü::ÜrünAdı}, {4, HücreTürü::Sayı, 165},
        {5, HücreTürü::Sayı, 190},
    };
    düzen.sarmaX = 85;
    düzen.sarmaGenişliği = 55;
    RaporYazdırma(düzen, *KritikStokListesi, *YazdırDüğmesi);
}
