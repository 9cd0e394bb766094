#include "movementlists/GirisCikisIslemleriListesiFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/lists/DepoSecimi.h"
#include "app/lists/DonemSecimi.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/shared/HataMesaji.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/output/RaporYazdirma.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1600},
    {QStringLiteral("Ürün Adı"), 3600},
    {QStringLiteral("Firma Adı"), 2800},
    {QStringLiteral("Tarihi"), 1400, SütunTürü::Tarih},
    {QStringLiteral("Miktarı"), 1400, SütunTürü::Sayı},
};

// The rows of one kind of movement, transfers (reason 99) left out, with the names from outer joins
// in the same query. %1 is the movement kind, %2 the firm kind.
const QString kSorgu = QStringLiteral(
    "SELECT UrunBilgileriTablosu.UrunKodu,"
    "UrunBilgileriTablosu.UrunAdi, "
    "%2FirmaBilgileriTablosu.FirmaAdi, "
    "%1IslemleriTablosu.IslemTarihi, "
    "%1IslemleriTablosu.%1Miktari "
    "FROM (%1IslemleriTablosu LEFT JOIN %2FirmaBilgileriTablosu ON %1IslemleriTablosu.%2FirmaNo = "
    "%2FirmaBilgileriTablosu.FirmaNo) LEFT JOIN UrunBilgileriTablosu ON %1IslemleriTablosu.UrunNo = "
    "UrunBilgileriTablosu.UrunNo "
    "WHERE %1IslemleriTablosu.IslemTarihi Between %3 And %4 AND "
    "%1IslemleriTablosu.DepoNo Between %5 And %6 And %1Nedeni<99");

// The printed list: the product name wrapped in its column, the firm, date and quantity on its last
// line, the warehouse and period of the last build under the title; no total.
RaporDüzeni RaporDüzeniOluştur(const QString& başlık, const QString& depoBaşlığı, const QString& dönemBaşlığı)
{
    RaporDüzeni d;
    d.başlık = başlık;
    d.bilgiSatırları = {{QStringLiteral("Deposu"), depoBaşlığı, {}}, {QStringLiteral("Dönemi"), dönemBaşlığı, {}}};
    d.sütunBaşlıkları = {
        {QStringLiteral("Ürün Kodu"), Yaslama::Sol, 15}, {QStringLiteral("Ürün Adı"), Yaslama::Sol, 45},
        {QStringLiteral("Firma Adı"), Yaslama::Sol, 100}, {QStringLiteral("Tarihi"), Yaslama::Sol, 155},
        {QStringLiteral("Miktarı"), Yaslama::Sağ, 190},
    };
    d.hücreler = {
        {1, HücreTürü::Metin, 15}, {2, HücreTürü::ÜrünAdı}, {3, HücreTürü::Metin, 100},
        {4, HücreTürü::Metin, 155}, {5, HücreTürü::Sayı, 190},
    };
    d.sarmaX = 45;
    d.sarmaGenişliği = 50;
    return d;
}

}  // namespace

GirişÇıkışİşlemleriListesiFormu::GirişÇıkışİşlemleriListesiFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = GirişÇıkışListesiBölümü, .etiketSayısı = 6, .sayıEtiketi = 5}),
      Çerçeve(new QGroupBox(this)),
      DepoSeçKutusu(new controls::ComboBox(this)),
      TümDepolarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Dep&oları Göster "), this)),
      Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3], DönemSeçimi::Öğeler::Günlüklü)),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      GirişÇıkışListesi(new controls::ListView(this)),
      YazdırDüğmesi(new QPushButton(QStringLiteral("&Yazdır..."), this)),
      MSExceleAktarDüğmesi(new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this))
{
    ListeyiVer(GirişÇıkışListesi, Etiket[4]);
    DepoSeçKutusu->setSorted(true);
    TümDepolarıGösterOnayı->setCursor(Qt::PointingHandCursor);
    for (QPushButton* düğme : {ListeleDüğmesi, YazdırDüğmesi, MSExceleAktarDüğmesi}) düğme->setAutoDefault(false);
    DenetimleriYerleştir();

    GirişKutusuKuralları(DepoSeçKutusu, Etiket[0], Kural::L);
    connect(TümDepolarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümDepolarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
}

void GirişÇıkışİşlemleriListesiFormu::DenetimleriYerleştir()
{
    Etiket[0]->setText(QStringLiteral("&Depo Seç :"));
    Etiket[0]->setBuddy(DepoSeçKutusu);
    Etiket[4]->setBuddy(GirişÇıkışListesi);
    Çerçeve->setTitle(QStringLiteral("Listeleme Ölçütleri  "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11910, 8190);

    placeInTwips(Çerçeve, 270, 270, 11355, 1395);
    Altlık[0]->setParent(Çerçeve);
    placeInTwips(Altlık[0], 120, 240, 11115, 1080);
    for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[0], DepoSeçKutusu, TümDepolarıGösterOnayı, ListeleDüğmesi})
        denetim->setParent(Altlık[0]);
    EtiketYerleştir(Etiket[0], 0, 0);
    placeInTwips(DepoSeçKutusu, 0, 240, 2895, 315);
    placeInTwips(TümDepolarıGösterOnayı, 0, 600, 2895, 255);
    Dönem->Yerleştir(Altlık[0], 3240, 0);
    placeInTwips(ListeleDüğmesi, 9600, 240, 1515, 375);

    // The list's caption comes with the mode; the count stands after it.
    placeInTwips(Etiket[4], 270, 1890, 1800, 210);
    placeInTwips(Etiket[5], 2160, 1890, 3000, 210);
    placeInTwips(GirişÇıkışListesi, 270, 2130, 11355, 5295);

    placeInTwips(MSExceleAktarDüğmesi, 270, 7575, 1815, 375);
    placeInTwips(YazdırDüğmesi, 2205, 7575, 1515, 375);
    placeInTwips(KapatDüğmesi, 10110, 7575, 1515, 375);

    SekmeSırası({DepoSeçKutusu, TümDepolarıGösterOnayı, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, GirişÇıkışListesi,
                 MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});
}

void GirişÇıkışİşlemleriListesiFormu::Form_Load()
{
    AltlığıBoya(Altlık[0]);
    ListePenceresiDüzeni::Form_Load();
    ListeyiDoldur(DepoSeçKutusu, ListeKayıtKümesi,
                  QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi"), QStringLiteral("DepoAdi"),
                  QStringLiteral("DepoNo"));
    TümDepolarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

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
    DepoBaşlığı = DepoBaşlığıOluştur(*TümDepolarıGösterOnayı, *DepoSeçKutusu);
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(kListeİşi, this); });
}

void GirişÇıkışİşlemleriListesiFormu::ListeOluştur()
{
    const bool girişler = GirişÇıkışTürüBilgisi == QStringLiteral("Giris");
    const QString tür = girişler ? QStringLiteral("Giris") : QStringLiteral("Cikis");
    const QString sorgu = kSorgu.arg(tür, girişler ? QStringLiteral("Satici") : QStringLiteral("Alici"),
                                     jet::dateLiteral(BaşlangıçTarihi), jet::dateLiteral(BitişTarihi),
                                     QString::number(İlkDepoNo), QString::number(SonDepoNo));
    ListeOluşturmaDüzeni({.kaynak = ListeKaynağı::Sorgu(sorgu, ListeKayıtKümesi),
                          .hücreler = {Ad(QStringLiteral("UrunKodu")), Ad(QStringLiteral("UrunAdi")),
                                       Ad(QStringLiteral("FirmaAdi")), Tarih(QStringLiteral("IslemTarihi")),
                                       İkiOndalık(tür + QStringLiteral("Miktari"))}});
}

void GirişÇıkışİşlemleriListesiFormu::YazdırDüğmesi_Click()
{
    RaporYazdırma(RaporDüzeniOluştur(windowTitle(), DepoBaşlığı, DönemBaşlığı), *GirişÇıkışListesi, *YazdırDüğmesi);
}

void GirişÇıkışİşlemleriListesiFormu::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*GirişÇıkışListesi, kAktarmaİşi, this);
}

void GirişÇıkışİşlemleriListesiFormu::MSExceleAktar()
{
    ExcelDüzeniDeğerleri düzen = ExcelDüzeniAl(kAktarmaİşi);
    düzen.sayfaAdı = windowTitle();
    düzen.başlık = windowTitle();
    düzen.bilgiSatırları[0].değer = DepoBaşlığı;
    düzen.bilgiSatırları[1].değer = DönemBaşlığı;
    ExcelListeDüzeni(düzen, *GirişÇıkışListesi);
}
