#include "stocklists/CikisNedenineGoreStokListesiFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/output/CikisNedeniRaporu.h"
#include "app/shared/CikisNedenleri.h"
#include "app/lists/DonemSecimi.h"
#include "app/output/ExcelListeDuzeni.h"
#include "app/shared/HataMesaji.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const SütunTablosu kSütunlar = {
    {QStringLiteral("Ürün Kodu"), 1400},
    {QStringLiteral("Ürün Adı"), 2600},
    {QStringLiteral("Deposu"), 2400},
    {QStringLiteral("Firması"), 2200},
    {QStringLiteral("Çıkan Miktar"), 1200, SütunTürü::Sayı},
    {QStringLiteral("Ağırlığı"), 1200, SütunTürü::Sayı},
};

constexpr std::int16_t kİlkNeden = 0;
constexpr std::int16_t kSonNeden = 6;

}  // namespace

ÇıkışNedenineGöreStokListesiFormu::ÇıkışNedenineGöreStokListesiFormu()
    : ÖlçütlüListeDüzeni(kSütunlar, ÇıkışNedeniStokListesiBölümü),
      ÇıkışNedeniSeçKutusu(new controls::ComboBox(this)),
      TümÇıkışlarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Çıkışları Göster "), this))
{
    setWindowTitle(QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
    Etiket[0]->setText(QStringLiteral("Çıkış Nedeni :"));
    for (std::int16_t kod = kİlkNeden; kod <= kSonNeden; ++kod)
        ÇıkışNedeniSeçKutusu->setItemData(ÇıkışNedeniSeçKutusu->addItem(ÇıkışNedeniAdları()[kod]), kod);
    ÇıkışNedeniSeçKutusu->setCurrentIndex(-1);
    ÖlçütleriYerleştir(ÇıkışNedeniSeçKutusu, TümÇıkışlarıGösterOnayı);

    GirişKutusuKuralları(ÇıkışNedeniSeçKutusu, Etiket[0], Kural::L);
    connect(TümÇıkışlarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümÇıkışlarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
    connect(YazdırDüğmesi, &QPushButton::clicked, this, [this] { YazdırDüğmesi_Click(); });
    connect(MSExceleAktarDüğmesi, &QPushButton::clicked, this, [this] { MSExceleAktarDüğmesi_Click(); });
}

void ÇıkışNedenineGöreStokListesiFormu::Form_Load()
{
    ÖlçütlüListeDüzeni::Form_Load();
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
