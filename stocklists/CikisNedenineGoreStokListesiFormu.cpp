/*
 * Checks the chosen exit reason and period, keeps them in members and lists the stock that
 * matches. ListeleDüğmesi_Click fills the members and starts the list job; ListeOluştur, the print
 * and the export then read the members and not the selection controls, so a later change of the
 * selection does not alter what they describe. The printed total is the exception: it comes from
 * its box in the window.
 */
#include "stocklists/CikisNedenineGoreStokListesiFormu.h"

#include "app/lists/DonemSecimi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The weight column is the one marked toplanır. Its print position, 190, is repeated for the
// total's figure in YazdırmaDüzeni, so the two must be moved together.
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1400, .okuyucu = Alan(QStringLiteral("UrunKodu")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 2600, .okuyucu = Alan(QStringLiteral("UrunAdi")), .baskı = Sarılı(45)},
    {.başlık = QStringLiteral("Deposu"), .genişlik = 2400, .okuyucu = Alan(QStringLiteral("DepoAdi")), .baskı = Sol(90)},
    {.başlık = QStringLiteral("Firması"), .genişlik = 2200, .okuyucu = Alan(QStringLiteral("FirmaAdi")), .baskı = Sol(120)},
    {.başlık = QStringLiteral("Çıkan Miktar"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("ToplamCikisMiktari")), .baskı = Sağ(170, QStringLiteral("Miktar"))},
    {.başlık = QStringLiteral("Ağırlığı"), .genişlik = 1200, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("ToplamAgirlik")), .baskı = Sağ(190, QStringLiteral("Ağırlık")), .toplanır = true},
};

}  // namespace

ListeSorgusu ÇıkışNedeniSorgusu(std::int16_t ilkNeden, std::int16_t sonNeden, const QDate& ilkTarih, const QDate& sonTarih)
{
    // The four values carry no names, so their order is what ties them to the query: first and
    // last reason, then first and last date.
    return {QStringLiteral("CikisNedeniSorgusu"), true,
            {jet::Value(ilkNeden), jet::Value(sonNeden), jet::Value(ilkTarih), jet::Value(sonTarih)}};
}

ÇıkışNedenineGöreStokListesiFormu::ÇıkışNedenineGöreStokListesiFormu()
    : ÖlçütlüListeDüzeni(kSütunlar, ÇıkışNedeniStokListesiBölümü, kListeİşi, kAktarmaİşi),
      ÇıkışNedeniSeçKutusu(new controls::ComboBox(this)),
      TümÇıkışlarıGösterOnayı(new QCheckBox(QStringLiteral("Tüm Çıkışları Göster "), this))
{
    setWindowTitle(QStringLiteral("Çıkış Nedenine Göre Stok Listesi"));
    Etiket[SeçimEtiketi]->setText(QStringLiteral("Çıkış Nedeni :"));
    // Each item carries its reason code as data, so ListeleDüğmesi_Click gets the code from the
    // item and does not depend on its place in the list. The loop includes SonÇıkışNedeni.
    for (std::int16_t kod = İlkÇıkışNedeni; kod <= SonÇıkışNedeni; ++kod)
        ÇıkışNedeniSeçKutusu->setItemData(ÇıkışNedeniSeçKutusu->addItem(ÇıkışNedeniAdları()[kod]), kod);
    ÇıkışNedeniSeçKutusu->setCurrentIndex(-1);
    ÖlçütleriYerleştir(ÇıkışNedeniSeçKutusu, TümÇıkışlarıGösterOnayı);

    GirişKutusuKuralları(ÇıkışNedeniSeçKutusu, Etiket[SeçimEtiketi], Kural::L);
    // toggled also fires when the program changes the box, which Form_Load relies on; clicked
    // would answer the user alone.
    connect(TümÇıkışlarıGösterOnayı, &QCheckBox::toggled, this, [this] { TümÇıkışlarıGösterOnayı_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
}

void ÇıkışNedenineGöreStokListesiFormu::Form_Load()
{
    ÖlçütlüListeDüzeni::Form_Load();
    // The box starts clear, so ticking it here fires toggled, and the handler empties and disables
    // the reason box.
    TümÇıkışlarıGösterOnayı->setChecked(true);
    Dönem->Yükle();
}

void ÇıkışNedenineGöreStokListesiFormu::TümÇıkışlarıGösterOnayı_Click()
{
    // The choice is dropped in both directions: after the box is cleared the user has to pick a
    // reason afresh, and none left over from before can be listed unnoticed.
    ÇıkışNedeniSeçKutusu->setListIndex(-1);
    ÇıkışNedeniSeçKutusu->setEnabled(!TümÇıkışlarıGösterOnayı->isChecked());
}

void ÇıkışNedenineGöreStokListesiFormu::ListeleDüğmesi_Click()
{
    // The reason comes before the period: with neither chosen only the reason is asked for.
    const bool tümÇıkışlar = TümÇıkışlarıGösterOnayı->isChecked();
    // The full range stands for all exits. A single reason becomes a range with equal ends: code 3
    // asks for 3 to 3, so one query serves both cases.
    std::int16_t ilkNeden = İlkÇıkışNedeni;
    std::int16_t sonNeden = SonÇıkışNedeni;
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

    // The reasons and headings are stored only after both checks have passed, so a refused request
    // leaves them as they were. They must be set before the job starts, because ListeOluştur takes
    // its criteria from them.
    IlkNeden = ilkNeden;
    SonNeden = sonNeden;
    ÇıkışNedeniBaşlığı = tümÇıkışlar ? QStringLiteral("Tüm Çıkışlar") : ÇıkışNedeniSeçKutusu->currentText();
    DönemBaşlığı = Dönem->DönemBaşlığıOluştur();
    ListeİşiniÇalıştır();
}

void ÇıkışNedenineGöreStokListesiFormu::ListeOluştur()
{
    ListeyiOluştur(ÇıkışNedeniSorgusu(IlkNeden, SonNeden, IlkTarih, SonTarih), ListeKayıtKümesi);
}

RaporDüzeni ÇıkışNedenineGöreStokListesiFormu::YazdırmaDüzeni() const
{
    const QString hizalama = QStringLiteral("Çıkış Nedeni");
    return {.başlık = QStringLiteral("Çıkış Nedenine Göre Stok Listesi"),
            // Both values stand under each other although "Dönemi" is the shorter label.
            .bilgiSatırları = {{hizalama, ÇıkışNedeniBaşlığı, hizalama}, {QStringLiteral("Dönemi"), DönemBaşlığı, hizalama}},
            .sarmaGenişliği = 38,
            .toplamSatırı = RaporToplamSatırı{QStringLiteral("Toplam Ağırlık:"), Yaslama::Sağ, 170,
                                              ToplamAğırlıkKutusu->text(), 190}};
}

ExcelDüzeniDeğerleri ÇıkışNedenineGöreStokListesiFormu::AktarmaDüzeni() const
{
    // The information lines repeat the headings kept by the last accepted request, the same ones
    // the print shows.
    return {.sayfaAdı = QStringLiteral("Stok Listesi"),
            .başlık = QStringLiteral("Çıkış Nedenine Göre Stok Listesi"),
            .başlıkBoyutu = 14,
            .bilgiSatırları = {{QStringLiteral("Çıkış Nedeni:"), ÇıkışNedeniBaşlığı}, {QStringLiteral("Dönemi:"), DönemBaşlığı}},
            .başlıkSatırı = 5};
}
