#include "stocklists/CikisNedenineGoreStokListesiFormu.h"

#include "app/Ayarlar.h"
#include "app/CikisNedeniRaporu.h"
#include "app/DonemSecimi.h"
#include "app/ExcelListeDuzeni.h"
#include "app/HataMesaji.h"
#include "app/IlerlemeGosterFormu.h"
#include "app/Mesajlar.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "app/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr std::uint8_t kAktarmaİşi = 24;
constexpr std::uint8_t kListeİşi = 31;

const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1400},
    {QStringLiteral("Ürün Adı"), 2600},
    {QStringLiteral("Deposu"), 2400},
    {QStringLiteral("Firması"), 2200},
    {QStringLiteral("Çıkan Miktar"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Ağırlığı"), 1200, SütunTürü::Sayı},
};

// The exit reasons in the order of their codes, 0 to 6; the transfer code 99 is no reason to choose.
constexpr const char* kNedenler[] = {"Satış", "Numune", "İşçilik", "Hurda", "Zayi", "Fire", "Hediye"};
constexpr std::int16_t kİlkNeden = 0;
constexpr std::int16_t kSonNeden = 6;

}  // namespace

ÇıkışNedenineGöreStokListesiFormu::ÇıkışNedenineGöreStokListesiFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar, .bölüm = ÇıkışNedeniStokListesiBölümü, .etiketSayısı = 7, .sayıEtiketi = 5}),
      ÇıkışNedeniSeçKutusu(new controls::ComboBox(this)),
      TümÇıkışlarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Çıkışları Göster "), this)),
      Dönem(new DönemSeçimi(this, Etiket[1], Etiket[2], Etiket[3])),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      StokListesi(new controls::ListView(this)),
      ToplamAğırlıkKutusu(new QLineEdit(this)),
      MSExceleAktarDüğmesi(new QPushButton(QStringLiteral("MS E&xcel'e Aktar"), this)),
      YazdırDüğmesi(new QPushButton(QStringLiteral("&Yazdır..."), this))
{
    setWindowTitle(QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
    ListeyiVer(StokListesi, Etiket[4]);
    for (std::int16_t kod = kİlkNeden; kod <= kSonNeden; ++kod)
        ÇıkışNedeniSeçKutusu->setItemData(ÇıkışNedeniSeçKutusu->addItem(QString::fromUtf8(kNedenler[kod])), kod);
    ÇıkışNedeniSeçKutusu->setCurrentIndex(-1);
    TümÇıkışlarıGösterOnayı->setCursor(Qt::PointingHandCursor);
    ToplamAğırlıkKutusu->setReadOnly(true);
    ToplamAğırlıkKutusu->setAlignment(Qt::AlignRight);
    ToplamAğırlıkKutusu->setFocusPolicy(Qt::NoFocus);
    QFont kalın = ToplamAğırlıkKutusu->font();
    kalın.setBold(true);
    ToplamAğırlıkKutusu->setFont(kalın);
    for (QPushButton* düğme : {ListeleDüğmesi, MSExceleAktarDüğmesi, YazdırDüğmesi}) düğme->setAutoDefault(false);
    DenetimleriYerleştir();

    GirişKutusuKuralları(ÇıkışNedeniSeçKutusu, Etiket[0], Kural::L);
    connect(TümÇıkışlarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümÇıkışlarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
}

void ÇıkışNedenineGöreStokListesiFormu::DenetimleriYerleştir()
{
    Etiket[0]->setText(QStringLiteral("Çıkış Nedeni :"));
    Etiket[0]->setBuddy(ÇıkışNedeniSeçKutusu);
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
    for (QWidget* denetim :
         std::initializer_list<QWidget*>{Etiket[0], ÇıkışNedeniSeçKutusu, TümÇıkışlarıGösterOnayı, ListeleDüğmesi})
        denetim->setParent(Altlık[0]);
    EtiketYerleştir(Etiket[0], 0, 0);
    placeInTwips(ÇıkışNedeniSeçKutusu, 0, 240, 2895, 315);
    placeInTwips(TümÇıkışlarıGösterOnayı, 0, 600, 2895, 255);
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

    SekmeSırası({ÇıkışNedeniSeçKutusu, TümÇıkışlarıGösterOnayı, Dönem->DönemSeçKutusu, Dönem->TümTarihleriGösterOnayı,
                 Dönem->BaşlangıçTarihiKutusu, Dönem->BitişTarihiKutusu, ListeleDüğmesi, StokListesi, MSExceleAktarDüğmesi,
                 YazdırDüğmesi, KapatDüğmesi});
}

void ÇıkışNedenineGöreStokListesiFormu::Form_Load()
{
    AltlığıBoya(Altlık[0]);
    AltlığıBoya(Altlık[1]);
    ListePenceresiDüzeni::Form_Load();
    TümÇıkışlarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

void ÇıkışNedenineGöreStokListesiFormu::TümÇıkışlarıGösterOnayı_Click()
{
    ÇıkışNedeniSeçKutusu->setListIndex(-1);
    ÇıkışNedeniSeçKutusu->setEnabled(!TümÇıkışlarıGösterOnayı->isChecked());
}

void ÇıkışNedenineGöreStokListesiFormu::ListeleDüğmesi_Click()
{
    // The reason comes before the period: with neither chosen only the reason is asked for.
    const bool tümÇıkışlar = TümÇıkışlarıGösterOnayı->isChecked();
    std::int16_t ilkNeden = kİlkNeden;
    std::int16_t sonNeden = kSonNeden;
    if (!tümÇıkışlar) {
        const int seçili = ÇıkışNedeniSeçKutusu->listIndex();
        if (seçili < 0) {
            MesajGöster(QStringLiteral("Lütfen, ÇIKIŞ NEDENİNİ seçiniz!"), controls::Icon::Information);
            ÇıkışNedeniSeçKutusu->setFocus();
            return;
        }
        ilkNeden = sonNeden = static_cast<std::int16_t>(ÇıkışNedeniSeçKutusu->itemData(seçili));
    }
    if (!Dönem->DönemAdımı(IlkTarih, SonTarih, HareketTarihleri)) return;

    IlkNeden = ilkNeden;
    SonNeden = sonNeden;
    ÇıkışNedeniBaşlığı = tümÇıkışlar ? QStringLiteral("Tüm Çıkışlar") : ÇıkışNedeniSeçKutusu->currentText();
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(kListeİşi, this); });
}

void ÇıkışNedenineGöreStokListesiFormu::ListeOluştur()
{
    ListeOluşturmaDüzeni(
        {.kaynak = ListeKaynağı::KayıtlıSorgu(QStringLiteral("CikisNedeniSorgusu"),
                                             {jet::Value(IlkNeden), jet::Value(SonNeden), jet::Value(IlkTarih),
                                              jet::Value(SonTarih)},
                                             ListeKayıtKümesi),
         .hücreler = {Alan(QStringLiteral("UrunKodu")), Alan(QStringLiteral("UrunAdi")), Alan(QStringLiteral("DepoAdi")),
                      Alan(QStringLiteral("FirmaAdi")), İkiOndalık(QStringLiteral("ToplamCikisMiktari")),
                      İkiOndalık(QStringLiteral("ToplamAgirlik"))},
         .toplamlar = {{6, ToplamAğırlıkKutusu}}});
}

void ÇıkışNedenineGöreStokListesiFormu::YazdırDüğmesi_Click()
{
    RaporYazdırma(ÇıkışNedeniRaporDüzeni(ÇıkışNedeniBaşlığı, DönemBaşlığı, ToplamAğırlıkKutusu->text()), *StokListesi,
                  *YazdırDüğmesi);
}

void ÇıkışNedenineGöreStokListesiFormu::MSExceleAktarDüğmesi_Click()
{
    ExceleAktarmayıBaşlat(*StokListesi, kAktarmaİşi, this);
}

void ÇıkışNedenineGöreStokListesiFormu::MSExceleAktar()
{
    ExcelDüzeniDeğerleri düzen = ExcelDüzeniAl(kAktarmaİşi);
    düzen.bilgiSatırları[0].değer = ÇıkışNedeniBaşlığı;
    düzen.bilgiSatırları[1].değer = DönemBaşlığı;
    ExcelListeDüzeni(düzen, *StokListesi);
}
