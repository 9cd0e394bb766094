/*
 * Collects pending stock entries in a list and leaves saving them, taking them out and the shared
 * checks to the base class. The column table from Parametreler is the contract: a new row must
 * fill its cells in that order, while the save, the record checks and the printed slip refer to
 * the columns by number, counted from 1. The constructor creates the controls, gives them their
 * roles, then lays them out and connects them. From there clicks reach short handlers that call
 * the base class, start a progress job or print the slip, and printing may lead back to the
 * commit.
 */
#include "movements/GirisIslemleriFormu.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/AdGetirme.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "movements/FisYazdirma.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

YapılacakListeParametreleri Parametreler()
{
    YapılacakListeParametreleri p;
    // The first four columns carry record numbers for the save and are kept one unit wide; the
    // rest is what the user reads. Inserting or moving a column shifts each number used below, the
    // cell order in YeniSatırHücreleri and the column numbers in FişDüzeni.
    p.SütunTanımları = {
        {.başlık = QStringLiteral("Firma No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Ürün No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Depo No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Girişi Yapan"), .genişlik = 1, .aktarılır = false},
        {QStringLiteral("Tarihi"), 1200, SütunTürü::Tarih},
        {QStringLiteral("Firması"), 1600},
        {QStringLiteral("Ürün Kodu"), 1300},
        {QStringLiteral("Ürün Adı"), 2000},
        {QStringLiteral("Depo Adı"), 1900},
        {QStringLiteral("Miktarı"), 1300, SütunTürü::Sayı},
        {QStringLiteral("Miktar Ağırlığı"), 1300, SütunTürü::Sayı},
    };
    p.DüzenBölümü = GirişListesiBölümü;
    p.MiktarSütunu = 10;
    p.AğırlıkSütunu = 11;
    // Each field is paired with the list column that feeds it. GirisNedeni has column 0, as no
    // column holds it, and takes the constant 1 instead. The names shown in columns 6 to 9 are not
    // stored, just the numbers from columns 1 to 4, the date and the quantity.
    p.KayıtYazımı = {{QStringLiteral("GirisIslemleriTablosu"),
                      {{QStringLiteral("SaticiFirmaNo"), 1},
                       {QStringLiteral("UrunNo"), 2},
                       {QStringLiteral("DepoNo"), 3},
                       {QStringLiteral("GirisiYapan"), 4},
                       {QStringLiteral("GirisNedeni"), 0, 1},
                       {QStringLiteral("IslemTarihi"), 5},
                       {QStringLiteral("GirisMiktari"), 10}},
                      {}}};
    // Each record a line refers to is given with the column of its number and the column of its
    // name: the product has its number in 2 and its name in 8, not its code, which is in 7.
    p.AnılanKayıtlar = {{FirmaKaydı(HareketTürü::Giriş), 1, 6},
                        {ÜrünKaydı(), 2, 8},
                        {DepoKaydı(), 3, 9}};
    p.KişiSütunu = 4;
    p.Aktarma = {.işKodu = GirişİşlemleriFormu::kAktarmaİşi, .sayfaAdı = QStringLiteral("Giriş Fişi"), .başlık = QStringLiteral("Depo/Stok Giriş Fişi")};
    p.KapanışSorusu = QStringLiteral("Listenizde stoğa EKLENMEMİŞ ürünler var, devam ederseniz bu ürünler stoğa eklenmeyecek!"
                                     "\r\n\r\n"
                                     "Bu ürünleri stoğa eklemeden devam etmek istediğinize emin misiniz?");
    return p;
}

}  // namespace

// The list columns and the save mapping go to the base class before a control of this window
// exists, so Parametreler is a free function that cannot touch the window.
GirişİşlemleriFormu::GirişİşlemleriFormu()
    : YapılacakListeDüzeni(Parametreler()),
      FirmaBulKutusu(new QLineEdit(this)),
      ÜrünKoduKutusu(new QLineEdit(this)),
      GirişiYapanKutusu(new controls::ComboBox(this)),
      GirişTarihiKutusu(new controls::DateBox(this)),
      GirişMiktarıKutusu(new QLineEdit(this)),
      GirişiYapılacakÜrünListesi(new controls::ListView(this)),
      ListeyiStoğaEkleDüğmesi(new QPushButton(QStringLiteral("Listeyi Stoğa &Ekle"), this)),
      GirişiListedenÇıkarDüğmesi(new QPushButton(QStringLiteral("Girişi Listeden Çıka&r"), this)),
      GirişFişiYazdırDüğmesi(new QPushButton(QStringLiteral("&Giriş Fişi Yazdır"), this))
{
    setWindowTitle(QStringLiteral("Giriş İşlemleri"));
    // FirmaListesi is inherited, so it cannot stand in the initialiser list. It must be created
    // before RolleriVer, which is handed the pointer and would otherwise get one that points to no
    // list.
    FirmaListesi = new controls::ListBox(this);
    controls::limitTyping(FirmaBulKutusu, 255);
    // The user cannot type here, yet the box is more than display: YeniSatırHücreleri takes the
    // product code of a new line from it.
    ÜrünKoduKutusu->setEnabled(false);
    GirişiYapanKutusu->setEditable(true);
    // The roles tell the base class which of this window's controls serve as its list, person,
    // date, quantity and code boxes. The order of the arguments carries the meaning, so two boxes
    // of the same type could be swapped without a compile error.
    RolleriVer({GirişiYapılacakÜrünListesi, GirişiYapanKutusu, GirişTarihiKutusu, GirişMiktarıKutusu, ÜrünKoduKutusu,
                {FirmaListesi, ÜrünListesi, DepoListesi}, FirmaListesi,
                {ListeyiStoğaEkleDüğmesi, GirişiListedenÇıkarDüğmesi, ListeyiTemizleDüğmesi, GirişFişiYazdırDüğmesi,
                 ListeyiExceleAktarDüğmesi}});
    Düzenle();
    OlaylarıBağla();
}

void GirişİşlemleriFormu::Düzenle()
{
    // The position of a text is the index of its label, and OlaylarıBağla relies on the same
    // numbers: 9 is the person, 10 the date, 11 the quantity. A text added in the middle moves all
    // later labels, and the loop's 12 must match the array's length.
    const QString metinler[] = {
        QStringLiteral("Firm&alar (Satıcılar) :"), QStringLiteral("Firma &Bul :"),  QStringLiteral("Ürü&nler :"),
        QStringLiteral("Ürün B&ul :"),            QStringLiteral("Dep&olar :"),    QStringLiteral("Depo Bul :"),
        QStringLiteral("Ürün Kodu :"),            QStringLiteral("Mevcut Sayı :"), QStringLiteral("Mevcut Ağırlık :"),
        QStringLiteral("Girişi &Yapan :"),        QStringLiteral("Giriş &Tarihi :"), QStringLiteral("Giriş &Miktarı :"),
    };
    for (int i = 0; i < 12; ++i) Etiket[i]->setText(metinler[i]);

    SeçimSütununuYerleştir(0, FirmaListesi, FirmaBulKutusu);
    SeçimSütununuYerleştir(2, DepoListesi, DepoBulKutusu, Altlık[2], {(*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1]});
    // The boxes stand in the order of labels 6 to 11, from the product code to the entry quantity.
    KutuSütununuYerleştir({ÜrünKoduKutusu, MevcutÜrünSayısıKutusu, MevcutÜrünAğırlığıKutusu, GirişiYapanKutusu, GirişTarihiKutusu,
                           GirişMiktarıKutusu});
    PencereyiDüzenle(QStringLiteral("Girişi Yapılacak Ürün Listesi "), {1725, 1770, 1740, 1725, 2595, 1725});

    // Each list is followed by its own options and find box, then come the entry boxes, the add
    // button and the pending list with its buttons. The product code box is left out, being
    // disabled.
    SekmeSırası({FirmaListesi, FirmaBulKutusu, ÜrünListesi, (*ÜrünKoduAdıSeçeneği)[0], (*ÜrünKoduAdıSeçeneği)[1], ÜrünBulKutusu,
                 DepoListesi, (*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1], DepoBulKutusu, GirişiYapanKutusu,
                 GirişTarihiKutusu, GirişMiktarıKutusu, ListeyeEkleDüğmesi, GirişiYapılacakÜrünListesi, ToplamAğırlıkKutusu,
                 ListeyiStoğaEkleDüğmesi, GirişiListedenÇıkarDüğmesi, ListeyiTemizleDüğmesi, GirişFişiYazdırDüğmesi,
                 ListeyiExceleAktarDüğmesi, KapatDüğmesi});
}

void GirişİşlemleriFormu::OlaylarıBağla()
{
    // The rules tie a control to its label by index. The find boxes, labels 1, 3 and 5, are also
    // given the list they belong to. Labels 6 to 8 have no call here, as their boxes are not for
    // entry.
    GirişKutusuKuralları(FirmaListesi, Etiket[0], Kural::L | Kural::E);
    GirişKutusuKuralları(FirmaBulKutusu, Etiket[1], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = FirmaListesi});
    GirişKutusuKuralları(ÜrünListesi, Etiket[2], Kural::L | Kural::E);
    GirişKutusuKuralları(ÜrünBulKutusu, Etiket[3], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = ÜrünListesi});
    GirişKutusuKuralları(DepoListesi, Etiket[4], Kural::L | Kural::E);
    GirişKutusuKuralları(DepoBulKutusu, Etiket[5], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = DepoListesi});
    GirişKutusuKuralları(GirişiYapanKutusu, Etiket[9], Kural::L | Kural::E | Kural::U | Kural::K);
    GirişKutusuKuralları(GirişTarihiKutusu, Etiket[10], Kural::L);
    GirişKutusuKuralları(GirişMiktarıKutusu, Etiket[11], Kural::F | Kural::E | Kural::S2);

    SeçimleriDenetle(FirmaListesi, FirmaKaydı(HareketTürü::Giriş));
    // The warehouse list has a handler of its own because a click there must also refresh the
    // stock shown.
    connect(DepoListesi, &controls::ListBox::clicked, this, [this] { DepoListesi_Click(); });
    connect(ÜrünKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { ÜrünKoduAdıSeçeneği_Click(); });
    connect(DepoKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { DepoKoduAdıSeçeneği_Click(); });
    connect(ListeyiStoğaEkleDüğmesi, &QPushButton::clicked, this, [this] { ListeyiStoğaEkleDüğmesi_Click(); });
    connect(GirişiListedenÇıkarDüğmesi, &QPushButton::clicked, this, [this] { GirişiListedenÇıkarDüğmesi_Click(); });
    // Double-clicking a pending line does the same as the remove button, through the same handler.
    connect(GirişiYapılacakÜrünListesi, &controls::ListView::rowDoubleClicked, this, [this] { GirişiListedenÇıkarDüğmesi_Click(); });
    connect(GirişFişiYazdırDüğmesi, &QPushButton::clicked, this, [this] { GirişFişiYazdırDüğmesi_Click(); });
}

std::vector<EklemeDenetimi> GirişİşlemleriFormu::EklemeDenetimleri()
{
    // Each check joins a test that is true when the entry must be refused, the message and the
    // control concerned. The lambdas read the controls when they are run, not when this list is
    // built. The three selection tests stand first, since a new line is made from the selected
    // items. The limit on the quantity is tested before a missing quantity.
    return {
        {[this] { return SeçimYok(*FirmaListesi); }, QStringLiteral("Lütfen, listeden bir FİRMA seçiniz!"), FirmaListesi},
        {[this] { return SeçimYok(*ÜrünListesi); }, QStringLiteral("Lütfen, listeden bir ÜRÜN seçiniz!"), ÜrünListesi},
        {[this] { return SeçimYok(*DepoListesi); }, QStringLiteral("Lütfen, ürünün ekleneceği DEPOYU listeden seçiniz!"), DepoListesi},
        {[this] { return AynıSatırVar(); },
         QStringLiteral("Bu GİRİŞ İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, firmayı, ürünü ya da depoyu değiştiriniz."),
         FirmaListesi},
        {[this] { return KişiBoş(); }, QStringLiteral("Lütfen, GİRİŞİ YAPANI giriniz!"), GirişiYapanKutusu},
        MiktarSınırıDenetimi(),
        {[this] { return MiktarYok(); }, QStringLiteral("Lütfen, GİRİŞ MİKTARINI giriniz!"), GirişMiktarıKutusu},
    };
}

QStringList GirişİşlemleriFormu::YeniSatırHücreleri()
{
    // One cell per column of Parametreler, in the same order. The row needs a selection in all
    // three lists, because their numbers are read at the current index. A firm with item data 12
    // puts "12" in column 1 and its text in column 6. The product and warehouse lists can show
    // codes instead of names, so their name cells go through SeçilenAd with the state of option 0
    // rather than taking the list text directly.
    return {
        QString::number(FirmaListesi->itemData(FirmaListesi->listIndex())),
        QString::number(ÜrünListesi->itemData(ÜrünListesi->listIndex())),
        QString::number(DepoListesi->itemData(DepoListesi->listIndex())),
        QString::number(KişiNo),
        TarihMetni(),
        FirmaListesi->text(FirmaListesi->listIndex()),
        ÜrünKoduKutusu->text(),
        SeçilenAd(*ÜrünListesi, ÜrünKoduAdıSeçeneği->isSelected(0), ÜrünAdıGetir),
        SeçilenAd(*DepoListesi, DepoKoduAdıSeçeneği->isSelected(0), DepoAdıGetir),
        GirişMiktarıKutusu->text(),
        AğırlıkMetni(),
    };
}

void GirişİşlemleriFormu::SeçimleriTemizle()
{
    // An index of -1 means that no item is selected, which the first three add checks then refuse.
    // The person, date and quantity are not touched here.
    FirmaListesi->setListIndex(-1);
    ÜrünListesi->setListIndex(-1);
    DepoListesi->setListIndex(-1);
}

void GirişİşlemleriFormu::DepoListesi_Click()
{
    // The record check runs just when a warehouse is selected; if it fails, the stock display is
    // not refreshed. With no selection the check is skipped and MevcutStokGöster still runs.
    if (!SeçimYok(*DepoListesi) && !SeçilenKayıtDuruyor(DepoListesi, DepoKaydı())) return;
    MevcutStokGöster();
}

void GirişİşlemleriFormu::ÜrünKoduAdıSeçeneği_Click()
{
    // The list is filled again by its job, so that its items follow the option now chosen.
    İlerlemeİşiniÇalıştır(kÜrünListesiİşi, this);
}

void GirişİşlemleriFormu::DepoKoduAdıSeçeneği_Click()
{
    İlerlemeİşiniÇalıştır(kDepoListesiİşi, this);
}

void GirişİşlemleriFormu::ListeyiStoğaEkleDüğmesi_Click()
{
    ListeyiKaydet();
}

void GirişİşlemleriFormu::GirişiListedenÇıkarDüğmesi_Click()
{
    SatırıÇıkar();
}

void GirişİşlemleriFormu::GirişFişiYazdırDüğmesi_Click()
{
    // The slip may end with the user's Yes, which runs ListeyiStoğaEkleDüğmesi_Click before this
    // call returns. Code added after it must not count on the pending lines still being there.
    GirişFişiYazdır(*this);
}
