/*
 * Shows the critical stock list and keeps the user's choice of seeing it at start-up. The list
 * takes no criteria: ListeOluştur runs one fixed query, and the base window is given the columns,
 * the labels and the job codes. The check box works apart from the list: Form_Load sets it from
 * the stored setting, and a click writes the setting back at once, without waiting for the window
 * to close.
 */
#include "stocklists/KritikStokListesiFormu.h"

#include "app/frame/KritikStokUyarisi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// The product name is the wrapped column; YazdırmaDüzeni gives the width it wraps at, 55.
const SütunTablosu kSütunlar = {
    {.başlık = QStringLiteral("Deposu"), .genişlik = 2600, .okuyucu = Alan(QStringLiteral("DepoAdi")), .baskı = Sol(15)},
    {.başlık = QStringLiteral("Ürün Kodu"), .genişlik = 1600, .okuyucu = Alan(QStringLiteral("UrunKodu")), .baskı = Sol(55)},
    {.başlık = QStringLiteral("Ürün Adı"), .genişlik = 3600, .okuyucu = Alan(QStringLiteral("UrunAdi")), .baskı = Sarılı(85)},
    {.başlık = QStringLiteral("Mevcut Miktarı"), .genişlik = 1500, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("MevcutMiktari")), .baskı = Sağ(165)},
    // The paper's own head reads "Kritik Stok" where the list reads "Kritik Miktarı".
    {.başlık = QStringLiteral("Kritik Miktarı"), .genişlik = 1500, .tür = SütunTürü::Sayı,
     .okuyucu = İkiOndalık(QStringLiteral("KritikStokMiktari")), .baskı = Sağ(190, QStringLiteral("Kritik Stok"))},
};

}  // namespace

// EtiketSayısı closes the label enumeration and so equals the number of labels. A new label has to
// be added before it, or the count passed here falls short.
KritikStokListesiFormu::KritikStokListesiFormu()
    : ListePenceresiDüzeni({.sütunlar = kSütunlar,
                            .bölüm = KritikStokListesiBölümü,
                            .etiketSayısı = EtiketSayısı,
                            .sayıEtiketi = SayıEtiketi,
                            .listeİşi = kListeİşi,
                            .aktarmaİşi = kAktarmaİşi}),
      KritikStokListesi(new controls::ListView(this)),
      BaşlangıçtaGösterOnayı(new QCheckBox(QStringLiteral("Program &Başlarken Listeyi Göster "), this))
{
    setWindowTitle(QStringLiteral("Kritik Stok Listesi"));
    ListeyiVer(KritikStokListesi, Etiket[ListeEtiketi]);
    Etiket[ListeEtiketi]->setText(QStringLiteral("&Kritik Stok Listesi"));
    Etiket[ListeEtiketi]->setBuddy(KritikStokListesi);

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 11610, 6420);
    EtiketYerleştir(Etiket[ListeEtiketi], 270, 210);
    // The count stands 90 twips after the caption: a caption 1500 twips wide puts it at 270 + 1500
    // + 90 = 1860. The caption's text and placing must therefore come before this line, which
    // reads its width.
    placeInTwips(Etiket[SayıEtiketi], 270 + controls::pixelsToTwips(Etiket[ListeEtiketi]->width()) + 90, 210, 3000, 210);
    placeInTwips(KritikStokListesi, 270, 450, 11070, 4965);
    placeInTwips(BaşlangıçtaGösterOnayı, 270, 5505, 4500, 255);
    DüğmeleriYerleştir(5865, 9825);
    SekmeSırası({KritikStokListesi, BaşlangıçtaGösterOnayı, MSExceleAktarDüğmesi, YazdırDüğmesi, KapatDüğmesi});

    // Only the user's click stores the choice: putting the stored state into the box at load does not.
    connect(BaşlangıçtaGösterOnayı, &QCheckBox::clicked, this, [this] { BaşlangıçtaGösterOnayı_Click(); });
}

void KritikStokListesiFormu::Form_Load()
{
    ListePenceresiDüzeni::Form_Load();
    // The setting is read again at each load. If the read throws, the assignment does not happen
    // and the variable keeps its earlier value.
    DenetimliAdım([] { KritikStokUyarısıAyarı = AyarSayıOku(KritikStokUyarısıAnahtarı); });
    // Only the number 1 ticks the box; any other value leaves it clear.
    BaşlangıçtaGösterOnayı->setChecked(KritikStokUyarısıAyarı == 1);
}

void KritikStokListesiFormu::BaşlangıçtaGösterOnayı_Click()
{
    const bool göster = BaşlangıçtaGösterOnayı->isChecked();
    KritikStokUyarısıAyarı = göster ? -1 : 0;
    // The choice is stored as the text 1 or 0, which the next Form_Load reads back as a number.
    HatasızAdım([&] { AyarYaz(KritikStokUyarısıAnahtarı, göster ? QStringLiteral("1") : QStringLiteral("0")); });
}

void KritikStokListesiFormu::ListeOluştur()
{
    // The query goes without parameters, so building the list again changes its rows only when the
    // stored data has changed.
    ListeyiOluştur({KritikStokListesiSorgusu}, KritikStokKayıtKümesi);
}

ExcelDüzeniDeğerleri KritikStokListesiFormu::AktarmaDüzeni() const
{
    return {.sayfaAdı = QStringLiteral("Kritik Stok Listesi"),
            .başlık = QStringLiteral("Kritik Stok Listesi"),
            .başlıkBoyutu = 14,
            .başlıkSatırı = 3};
}

RaporDüzeni KritikStokListesiFormu::YazdırmaDüzeni() const
{
    // The paper has its title in capitals while the export does not, so a new wording has to be
    // entered in both methods.
    return {.başlık = QStringLiteral("KRİTİK STOK LİSTESİ"), .sarmaGenişliği = 55};
}
