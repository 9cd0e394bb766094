/*
 * Lets the user collect stock exits in a pending list and take them out of stock together.
 * Parametreler describes the list columns and the table to write, and the base class works from
 * that description. The constructor creates the controls, hands them to the base through
 * RolleriVer, then lays them out and connects their events. Choosing a warehouse fills the product
 * list, EklemeDenetimleri supplies the checks for a new line and YeniSatırHücreleri its cells,
 * which must keep the column order of Parametreler.
 */
#include "movements/CikisIslemleriFormu.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/AdGetirme.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "movements/CikisNedenleri.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/system/Regional.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

YapılacakListeParametreleri Parametreler()
{
    YapılacakListeParametreleri p;
    // Columns are numbered from 1 in this order by the settings below, so moving one means
    // changing those numbers too. The first four carry record numbers and are kept out of the
    // export; the reason column is just as narrow but leaves aktarılır at its default.
    p.SütunTanımları = {
        {.başlık = QStringLiteral("Firma No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Ürün No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Depo No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Çıkışı Yapan"), .genişlik = 1, .aktarılır = false},
        {QStringLiteral("Çıkış Nedeni"), 1},
        {QStringLiteral("Tarihi"), 1200, SütunTürü::Tarih},
        {QStringLiteral("Firması"), 1900},
        {QStringLiteral("Ürün Kodu"), 1200},
        {QStringLiteral("Ürün Adı"), 2000},
        {QStringLiteral("Depo Adı"), 1900},
        {QStringLiteral("Miktarı"), 1200, SütunTürü::Sayı},
        {QStringLiteral("Miktar Ağırlığı"), 1200, SütunTürü::Sayı},
    };
    p.DüzenBölümü = ÇıkışListesiBölümü;
    p.MiktarSütunu = 11;
    p.AğırlıkSütunu = 12;
    // Each pair fills a table field from a list column: a line with 12 in column 2 is stored with
    // UrunNo 12. Names and weight are not stored. The last member is empty because one line makes
    // one row, with no partner row to point to.
    p.KayıtYazımı = {{QStringLiteral("CikisIslemleriTablosu"),
                      {{QStringLiteral("AliciFirmaNo"), 1},
                       {QStringLiteral("UrunNo"), 2},
                       {QStringLiteral("DepoNo"), 3},
                       {QStringLiteral("CikisiYapan"), 4},
                       {QStringLiteral("CikisNedeni"), 5},
                       {QStringLiteral("IslemTarihi"), 6},
                       {QStringLiteral("CikisMiktari"), 11}},
                      {}}};
    // Each entry joins a kind of record to the column with its number and the column with its
    // name, so the firm is in 1 and 7.
    p.AnılanKayıtlar = {{FirmaKaydı(HareketTürü::Çıkış), 1, 7},
                        {ÜrünKaydı(), 2, 9},
                        {DepoKaydı(), 3, 10}};
    p.KişiSütunu = 4;
    p.Aktarma = {.işKodu = ÇıkışİşlemleriFormu::kAktarmaİşi, .sayfaAdı = QStringLiteral("Çıkış Fişi"), .başlık = QStringLiteral("Depo/Stok Çıkış Fişi")};
    // Product column 2 and warehouse column 3 together identify the stock a line draws on.
    p.Stok = {2, 3, QStringLiteral("Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!")};
    p.KapanışSorusu = QStringLiteral("Listenizde stoktan ÇIKILMAMIŞ ürünler var, devam ederseniz bu ürünler stoktan düşülmeyecek!"
                                     "\r\n\r\n"
                                     "Bu ürünleri stoktan çıkmadan devam etmek istediğinize emin misiniz?");
    return p;
}

}  // namespace

ÇıkışİşlemleriFormu::ÇıkışİşlemleriFormu()
    : YapılacakListeDüzeni(Parametreler()),
      FirmaBulKutusu(new QLineEdit(this)),
      ÇıkışıYapanKutusu(new controls::ComboBox(this)),
      ÇıkışTarihiKutusu(new controls::DateBox(this)),
      ÇıkışMiktarıKutusu(new QLineEdit(this)),
      ÇıkışNedeniKutusu(new controls::ComboBox(this)),
      ÇıkışıYapılacakÜrünListesi(new controls::ListView(this)),
      ListeyiStoktanÇıkDüğmesi(new QPushButton(QStringLiteral("Listeyi Stoktan Çı&k"), this)),
      ÇıkışıListedenÇıkarDüğmesi(new QPushButton(QStringLiteral("Seçilen Çıkış Bilgisini  Listeden Çıka&r"), this))
{
    setWindowTitle(QStringLiteral("Çıkış İşlemleri"));
    // FirmaListesi is inherited, so it can't be set in the initialiser list. It has to exist
    // before RolleriVer and Düzenle receive the pointer.
    FirmaListesi = new controls::ListBox(this);
    for (controls::ListBox* liste : {DepoListesi, ÜrünListesi, FirmaListesi}) liste->setSorted(true);
    controls::limitTyping(FirmaBulKutusu, 255);
    ÇıkışıYapanKutusu->setEditable(true);
    ÇıkışıYapanKutusu->setSorted(true);
    ÇıkışNedenleriniDoldur(*ÇıkışNedeniKutusu);
    // The nullptr stands where the transfer form gives its product code box. This form has none
    // and takes the code cell from SeçiliÜrünKodu.
    RolleriVer({ÇıkışıYapılacakÜrünListesi, ÇıkışıYapanKutusu, ÇıkışTarihiKutusu, ÇıkışMiktarıKutusu, nullptr,
                {FirmaListesi, ÜrünListesi, DepoListesi}, DepoListesi,
                {ListeyiStoktanÇıkDüğmesi, ÇıkışıListedenÇıkarDüğmesi, ListeyiTemizleDüğmesi, ListeyiExceleAktarDüğmesi}});
    Düzenle();
    OlaylarıBağla();
}

void ÇıkışİşlemleriFormu::Düzenle()
{
    const QString metinler[] = {
        QStringLiteral("Dep&olar :"),       QStringLiteral("Depo &Bul :"),     QStringLiteral("Ürü&nler :"),
        QStringLiteral("Ürün B&ul :"),      QStringLiteral("Firm&alar (Müşteriler) :"), QStringLiteral("Firma Bul :"),
        QStringLiteral("Mevcut Sayı :"),    QStringLiteral("Mevcut Ağırlık :"), QStringLiteral("Çıkışı &Yapan :"),
        QStringLiteral("Çıkış &Tarihi :"),  QStringLiteral("Çıkış &Miktarı :"), QStringLiteral("Çıkış Ne&deni :"),
    };
    // A text's position is its label's index, which OlaylarıBağla relies on: text 8, the person
    // caption, goes with Etiket[8]. The bound 12 must match the number of texts.
    for (int i = 0; i < 12; ++i) Etiket[i]->setText(metinler[i]);

    SeçimSütununuYerleştir(0, DepoListesi, DepoBulKutusu, Altlık[2], {(*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1]});
    SeçimSütununuYerleştir(2, FirmaListesi, FirmaBulKutusu);
    KutuSütununuYerleştir({MevcutÜrünSayısıKutusu, MevcutÜrünAğırlığıKutusu, ÇıkışıYapanKutusu, ÇıkışTarihiKutusu,
                           ÇıkışMiktarıKutusu, ÇıkışNedeniKutusu});
    PencereyiDüzenle(QStringLiteral("Çıkışı Yapılacak Ürün Listesi "), {1875, 3135, 1890, 2595, 1875});

    // Focus visits warehouse, product and firm in the order the checks ask for them, then the
    // entry boxes and the buttons. The boxes for available count and weight have no place in it.
    SekmeSırası({DepoListesi, (*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1], DepoBulKutusu, ÜrünListesi,
                 (*ÜrünKoduAdıSeçeneği)[0], (*ÜrünKoduAdıSeçeneği)[1], ÜrünBulKutusu, FirmaListesi, FirmaBulKutusu,
                 ÇıkışıYapanKutusu, ÇıkışTarihiKutusu, ÇıkışMiktarıKutusu, ÇıkışNedeniKutusu, ListeyeEkleDüğmesi,
                 ÇıkışıYapılacakÜrünListesi, ToplamAğırlıkKutusu, ListeyiStoktanÇıkDüğmesi, ÇıkışıListedenÇıkarDüğmesi,
                 ListeyiTemizleDüğmesi, ListeyiExceleAktarDüğmesi, KapatDüğmesi});
}

void ÇıkışİşlemleriFormu::OlaylarıBağla()
{
    GirişKutusuKuralları(DepoListesi, Etiket[0], Kural::L | Kural::E);
    GirişKutusuKuralları(DepoBulKutusu, Etiket[1], Kural::L | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = DepoListesi});
    GirişKutusuKuralları(ÜrünListesi, Etiket[2], Kural::L | Kural::E);
    GirişKutusuKuralları(ÜrünBulKutusu, Etiket[3], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = ÜrünListesi});
    GirişKutusuKuralları(FirmaListesi, Etiket[4], Kural::L | Kural::E);
    GirişKutusuKuralları(FirmaBulKutusu, Etiket[5], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = FirmaListesi});
    GirişKutusuKuralları(ÇıkışıYapanKutusu, Etiket[8], Kural::L | Kural::E | Kural::U | Kural::K);
    GirişKutusuKuralları(ÇıkışTarihiKutusu, Etiket[9], Kural::L);
    GirişKutusuKuralları(ÇıkışMiktarıKutusu, Etiket[10], Kural::F | Kural::E | Kural::S2);
    GirişKutusuKuralları(ÇıkışNedeniKutusu, nullptr, Kural::E);

    // The firm list is handed over here, while the warehouse list is not: DepoListesi_Click does
    // its own check with SeçilenKayıtDuruyor.
    SeçimleriDenetle(FirmaListesi, FirmaKaydı(HareketTürü::Çıkış));
    connect(DepoListesi, &controls::ListBox::clicked, this, [this] { DepoListesi_Click(); });
    connect(DepoKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { DepoKoduAdıSeçeneği_Click(); });
    connect(ÜrünKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { ÜrünKoduAdıSeçeneği_Click(); });
    connect(ListeyiStoktanÇıkDüğmesi, &QPushButton::clicked, this, [this] { ListeyiStoktanÇıkDüğmesi_Click(); });
    connect(ÇıkışıListedenÇıkarDüğmesi, &QPushButton::clicked, this, [this] { ÇıkışıListedenÇıkarDüğmesi_Click(); });
    connect(ÇıkışıYapılacakÜrünListesi, &controls::ListView::rowDoubleClicked, this, [this] { ÇıkışıListedenÇıkarDüğmesi_Click(); });
}

// The order matters: available stock depends on the chosen product and warehouse, so the selection
// checks come before those that use it. Exhausted stock is refused before the quantity comparison,
// so the figure that comparison puts into the box is above zero.
std::vector<EklemeDenetimi> ÇıkışİşlemleriFormu::EklemeDenetimleri()
{
    // What the product and warehouse still hold once the pending lines have issued their part; a
    // figure of zero or below leaves nothing to issue.
    const auto kullanılabilir = [this] { return KullanılabilirYüzdelik(); };
    // The checks outlive this call, so they hold kullanılabilir by value; a reference to the local
    // would dangle. The quantity comparison is strict: with 500 available, 500 passes and 750 is
    // refused, and the correction attached to it writes 500 into the box through formatCents.
    return {
        {[this] { return SeçimYok(*DepoListesi); }, QStringLiteral("Lütfen, ürünün bulunduğu DEPOYU listeden seçiniz!"), DepoListesi},
        {[this] { return SeçimYok(*ÜrünListesi); }, QStringLiteral("Lütfen, listeden bir ÜRÜN seçiniz!"), ÜrünListesi},
        {[this] { return SeçimYok(*FirmaListesi); }, QStringLiteral("Lütfen, listeden bir FİRMA seçiniz!"), FirmaListesi},
        {[kullanılabilir] { return kullanılabilir() <= 0; },
         QStringLiteral("Bu ürünün stokta MEVCUDU kalmamış!\r\n\r\nLütfen, başka bir ürün seçiniz."), ÜrünListesi},
        {[this] { return AynıSatırVar(); },
         QStringLiteral("Bu ÇIKIŞ İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, firmayı, ürünü ya da depoyu değiştiriniz."),
         FirmaListesi},
        {[this] { return KişiBoş(); }, QStringLiteral("Lütfen, ÇIKIŞI YAPANI giriniz!"), ÇıkışıYapanKutusu},
        MiktarSınırıDenetimi(),
        {[this] { return MiktarYok(); }, QStringLiteral("Lütfen, ÇIKIŞ MİKTARINI giriniz!"), ÇıkışMiktarıKutusu},
        {[this, kullanılabilir] { return kullanılabilir() < MiktarYüzdelik(); },
         parametreler_.Stok.mesaj, ÇıkışMiktarıKutusu,
         [this, kullanılabilir] { ÇıkışMiktarıKutusu->setText(regional::formatCents(kullanılabilir())); }},
        {[this] { return ÇıkışNedeniKutusu->listIndex() < 0; }, QStringLiteral("Lütfen ÇIKIŞ NEDENİ'ni belirtiniz."),
         ÇıkışNedeniKutusu},
    };
}

// Needs a chosen row in the three lists and the reason box, since it reads itemData at listIndex
// without testing for -1. EklemeDenetimleri covers those cases.
QStringList ÇıkışİşlemleriFormu::YeniSatırHücreleri()
{
    // The firm's name is the list text itself. The product and warehouse lists may be showing
    // codes, so SeçilenAd also gets the option's state and a function that fetches the name.
    return {
        QString::number(FirmaListesi->itemData(FirmaListesi->listIndex())),
        QString::number(ÜrünListesi->itemData(ÜrünListesi->listIndex())),
        QString::number(DepoListesi->itemData(DepoListesi->listIndex())),
        QString::number(KişiNo),
        QString::number(ÇıkışNedeniKutusu->itemData(ÇıkışNedeniKutusu->listIndex())),
        TarihMetni(),
        FirmaListesi->text(FirmaListesi->listIndex()),
        SeçiliÜrünKodu,
        SeçilenAd(*ÜrünListesi, ÜrünKoduAdıSeçeneği->isSelected(0), ÜrünAdıGetir),
        SeçilenAd(*DepoListesi, DepoKoduAdıSeçeneği->isSelected(0), DepoAdıGetir),
        ÇıkışMiktarıKutusu->text(),
        AğırlıkMetni(),
    };
}

// Index -1 leaves nothing chosen, so the next line needs fresh choices. Person, date and quantity
// aren't touched here.
void ÇıkışİşlemleriFormu::SeçimleriTemizle()
{
    FirmaListesi->setListIndex(-1);
    ÜrünListesi->setListIndex(-1);
    DepoListesi->setListIndex(-1);
    ÇıkışNedeniKutusu->setCurrentIndex(-1);
}

// Every change of the warehouse choice lists the products entered into the chosen warehouse.
void ÇıkışİşlemleriFormu::DepoListesi_Click()
{
    // These figures belong to the previous choice and would otherwise stay beside the new
    // warehouse's products.
    MevcutÜrünSayısıKutusu->clear();
    MevcutÜrünAğırlığıKutusu->clear();
    // With no warehouse chosen the product list is emptied. With one chosen, the listing job
    // starts only if SeçilenKayıtDuruyor returns true.
    if (SeçimYok(*DepoListesi)) ÜrünListesi->clear();
    else if (SeçilenKayıtDuruyor(DepoListesi, DepoKaydı())) DepodakiÜrünleriListele(kDepodakiÜrünlerİşi);
}

void ÇıkışİşlemleriFormu::DepoKoduAdıSeçeneği_Click()
{
    // The list is sorted by its text, so switching between code and name runs the whole list job
    // again.
    İlerlemeİşiniÇalıştır(kDepoListesiİşi, this);
}

// The products are listed again, by name or by code, for the warehouse still chosen.
void ÇıkışİşlemleriFormu::ÜrünKoduAdıSeçeneği_Click()
{
    DepoListesi_Click();
}

void ÇıkışİşlemleriFormu::ListeyiStoktanÇıkDüğmesi_Click()
{
    ListeyiKaydet();
}

void ÇıkışİşlemleriFormu::ÇıkışıListedenÇıkarDüğmesi_Click()
{
    // Serves both the remove button and a double click on a line. Neither passes a row, so the
    // base decides which line goes.
    SatırıÇıkar();
}
