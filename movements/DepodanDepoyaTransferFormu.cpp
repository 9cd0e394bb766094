/*
 * Collects transfers between two warehouses in a pending list and writes them together.
 * Parametreler describes the list columns and the two rows each line becomes; the base class works
 * from it, and the constructor hands over the controls before laying them out and connecting
 * events. Choosing a source fills the product list, EklemeDenetimleri supplies the checks for a
 * new line, and YeniSatırHücreleri gives its cells in the column order Parametreler numbers.
 * Source and target share one option array, so its handler has to tell the elements apart.
 */
#include "movements/DepodanDepoyaTransferFormu.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/AdGetirme.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HareketKodlari.h"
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
    // The settings below number these columns from 1, and YeniSatırHücreleri must return its cells
    // in the same order. The first four hold numbers that are stored with the rows and are kept
    // out of the export.
    p.SütunTanımları = {
        {.başlık = QStringLiteral("Çıkan Depo No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Ürün No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Giren Depo No"), .genişlik = 1, .aktarılır = false},
        {.başlık = QStringLiteral("Transferi Yapan"), .genişlik = 1, .aktarılır = false},
        {QStringLiteral("Tarihi"), 1200, SütunTürü::Tarih},
        {QStringLiteral("Çıkan Depo"), 1900},
        {QStringLiteral("Ürün Kodu"), 1200},
        {QStringLiteral("Ürün Adı"), 2000},
        {QStringLiteral("Giren Depo"), 1900},
        {QStringLiteral("Miktarı"), 1200, SütunTürü::Sayı},
        {QStringLiteral("Miktar Ağırlığı"), 1200, SütunTürü::Sayı},
    };
    p.DüzenBölümü = TransferListesiBölümü;
    p.MiktarSütunu = 10;
    p.AğırlıkSütunu = 11;
    // The entry comes first because the exit's GirisIslemNo takes the key of the entry row. For a
    // move from warehouse 3 to 8, the entry gets DepoNo 8 and SaticiFirmaNo 3, the exit DepoNo 3
    // and AliciFirmaNo 8. Column 0 names no column; those fields take the fixed TransferNedeni.
    // Both rows read column 10, so what leaves one warehouse equals what enters the other.
    p.KayıtYazımı = {{QStringLiteral("GirisIslemleriTablosu"),
                      {{QStringLiteral("SaticiFirmaNo"), 1},
                       {QStringLiteral("UrunNo"), 2},
                       {QStringLiteral("DepoNo"), 3},
                       {QStringLiteral("GirisiYapan"), 4},
                       {QStringLiteral("GirisNedeni"), 0, TransferNedeni},
                       {QStringLiteral("IslemTarihi"), 5},
                       {QStringLiteral("GirisMiktari"), 10}},
                      {}},
                     {QStringLiteral("CikisIslemleriTablosu"),
                      {{QStringLiteral("DepoNo"), 1},
                       {QStringLiteral("UrunNo"), 2},
                       {QStringLiteral("AliciFirmaNo"), 3},
                       {QStringLiteral("CikisiYapan"), 4},
                       {QStringLiteral("CikisNedeni"), 0, TransferNedeni},
                       {QStringLiteral("IslemTarihi"), 5},
                       {QStringLiteral("CikisMiktari"), 10}},
                      QStringLiteral("GirisIslemNo")}};
    // The firm fields of a transfer's rows hold its warehouses.
    p.AnılanKayıtlar = {{DepoKaydı(), 1, 6},
                        {ÜrünKaydı(), 2, 8},
                        {DepoKaydı(), 3, 9}};
    p.KişiSütunu = 4;
    p.Aktarma = {.işKodu = DepodanDepoyaTransferFormu::kAktarmaİşi, .sayfaAdı = QStringLiteral("Transfer Fişi"), .başlık = QStringLiteral("Depo/Stok Transfer Fişi")};
    // A line takes its product out of the source warehouse.
    p.Stok = {2, 1, QStringLiteral("Transfer miktarı mevcuttan FAZLA olamaz!")};
    p.KapanışSorusu = QStringLiteral("Listenizde transfer EDİLMEMİŞ ürünler var, devam ederseniz bu ürünler transfer edilmeyecek!"
                                     "\r\n\r\n"
                                     "Bu ürünleri transfer etmeden devam etmek istediğinize emin misiniz?");
    // The form uses Altlık[4] and option element 3, so neither this count nor the next can be
    // lower.
    p.AltlıkSayısı = 5;
    p.DepoSeçenekSayısı = 4;
    return p;
}

}  // namespace

DepodanDepoyaTransferFormu::DepodanDepoyaTransferFormu()
    : YapılacakListeDüzeni(Parametreler()),
      YeniDepoBulKutusu(new QLineEdit(this)),
      ÜrünKoduKutusu(new QLineEdit(this)),
      TransferiYapanKutusu(new controls::ComboBox(this)),
      TransferTarihiKutusu(new controls::DateBox(this)),
      TransferMiktarıKutusu(new QLineEdit(this)),
      TransferEdilecekÜrünListesi(new controls::ListView(this)),
      ListeyiTransferEtDüğmesi(new QPushButton(QStringLiteral("Listeyi Transfer &Et"), this)),
      TransferiListedenÇıkarDüğmesi(new QPushButton(QStringLiteral("Transferi Listeden Çıka&r"), this)),
      TransferFişiYazdırDüğmesi(new QPushButton(QStringLiteral("Transfer &Fişi Yazdır"), this))
{
    setWindowTitle(QStringLiteral("Depodan Depoya Transfer"));
    // YeniDepoListesi is inherited, so it is set here and not in the initialiser list. It must
    // exist before RolleriVer and Düzenle receive the pointer.
    YeniDepoListesi = new controls::ListBox(this);
    for (controls::ListBox* liste : {DepoListesi, ÜrünListesi, YeniDepoListesi}) liste->setSorted(true);
    controls::limitTyping(YeniDepoBulKutusu, 255);
    // Typing is blocked because the text of this box goes straight into a new line's product code
    // cell.
    ÜrünKoduKutusu->setEnabled(false);
    TransferiYapanKutusu->setEditable(true);
    TransferiYapanKutusu->setSorted(true);
    Altlık[4]->setEnabled(false);
    RolleriVer({TransferEdilecekÜrünListesi, TransferiYapanKutusu, TransferTarihiKutusu, TransferMiktarıKutusu, ÜrünKoduKutusu,
                {DepoListesi, ÜrünListesi, YeniDepoListesi}, DepoListesi,
                {ListeyiTransferEtDüğmesi, TransferiListedenÇıkarDüğmesi, ListeyiTemizleDüğmesi, TransferFişiYazdırDüğmesi,
                 ListeyiExceleAktarDüğmesi}});
    Düzenle();
    OlaylarıBağla();
}

void DepodanDepoyaTransferFormu::Düzenle()
{
    const QString metinler[] = {
        QStringLiteral("Ürünün Bulunduğu &Depo :"), QStringLiteral("Depo &Bul :"),       QStringLiteral("Ürü&nler :"),
        QStringLiteral("Ürün B&ul :"),             QStringLiteral("Transfer Edilecek Dep&o :"), QStringLiteral("Depo Bul :"),
        QStringLiteral("Ürün Kodu :"),             QStringLiteral("Mevcut Sayı :"),     QStringLiteral("Mevcut Ağırlık :"),
        QStringLiteral("Transferi  &Yapan :"),     QStringLiteral("Transfer &Tarihi :"), QStringLiteral("Transfer &Miktarı :"),
    };
    // Text positions are label indexes. The product code caption takes index 6 here, so the
    // person, date and quantity captions are 9, 10 and 11, as OlaylarıBağla uses them.
    for (int i = 0; i < 12; ++i) Etiket[i]->setText(metinler[i]);

    SeçimSütununuYerleştir(0, DepoListesi, DepoBulKutusu, Altlık[2], {(*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1]});
    // Option elements 0 and 1 sit with the sources, 2 and 3 with the targets.
    // DepoKoduAdıSeçeneği_Click depends on that split.
    SeçimSütununuYerleştir(2, YeniDepoListesi, YeniDepoBulKutusu, Altlık[3],
                           {(*DepoKoduAdıSeçeneği)[2], (*DepoKoduAdıSeçeneği)[3]});
    KutuSütununuYerleştir({ÜrünKoduKutusu, MevcutÜrünSayısıKutusu, MevcutÜrünAğırlığıKutusu, TransferiYapanKutusu,
                           TransferTarihiKutusu, TransferMiktarıKutusu});
    PencereyiDüzenle(QStringLiteral("Transfer Edilecek Ürün Listesi "), {1650, 2070, 1665, 1650, 2595, 1650});

    // The disabled product code box can't take focus, so it has no place in the order.
    SekmeSırası({DepoListesi, (*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1], DepoBulKutusu, ÜrünListesi,
                 (*ÜrünKoduAdıSeçeneği)[0], (*ÜrünKoduAdıSeçeneği)[1], ÜrünBulKutusu, YeniDepoListesi, (*DepoKoduAdıSeçeneği)[2],
                 (*DepoKoduAdıSeçeneği)[3], YeniDepoBulKutusu, TransferiYapanKutusu, TransferTarihiKutusu, TransferMiktarıKutusu,
                 ListeyeEkleDüğmesi, TransferEdilecekÜrünListesi, ListeyiTransferEtDüğmesi, TransferiListedenÇıkarDüğmesi,
                 ListeyiTemizleDüğmesi, TransferFişiYazdırDüğmesi, ListeyiExceleAktarDüğmesi, KapatDüğmesi});
}

void DepodanDepoyaTransferFormu::OlaylarıBağla()
{
    GirişKutusuKuralları(DepoListesi, Etiket[0], Kural::L | Kural::E);
    GirişKutusuKuralları(DepoBulKutusu, Etiket[1], Kural::L | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = DepoListesi});
    GirişKutusuKuralları(ÜrünListesi, Etiket[2], Kural::L | Kural::E);
    GirişKutusuKuralları(ÜrünBulKutusu, Etiket[3], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = ÜrünListesi});
    GirişKutusuKuralları(YeniDepoListesi, Etiket[4], Kural::L | Kural::E);
    GirişKutusuKuralları(YeniDepoBulKutusu, Etiket[5], Kural::F | Kural::E | Kural::U | Kural::B,
                         {.ara = {}, .liste = YeniDepoListesi});
    GirişKutusuKuralları(TransferiYapanKutusu, Etiket[9], Kural::L | Kural::E | Kural::U | Kural::K);
    GirişKutusuKuralları(TransferTarihiKutusu, Etiket[10], Kural::L);
    GirişKutusuKuralları(TransferMiktarıKutusu, Etiket[11], Kural::F | Kural::E | Kural::S2);

    // Only the target list is handed over here; DepoListesi_Click checks the source itself before
    // listing its products.
    SeçimleriDenetle(YeniDepoListesi, DepoKaydı());
    connect(DepoListesi, &controls::ListBox::clicked, this, [this] { DepoListesi_Click(); });
    // The element index is passed on because one signal serves both warehouse lists.
    connect(DepoKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this](int seçenek) { DepoKoduAdıSeçeneği_Click(seçenek); });
    connect(ÜrünKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { ÜrünKoduAdıSeçeneği_Click(); });
    connect(ListeyiTransferEtDüğmesi, &QPushButton::clicked, this, [this] { ListeyiTransferEtDüğmesi_Click(); });
    connect(TransferiListedenÇıkarDüğmesi, &QPushButton::clicked, this, [this] { TransferiListedenÇıkarDüğmesi_Click(); });
    connect(TransferEdilecekÜrünListesi, &controls::ListView::rowDoubleClicked, this, [this] { TransferiListedenÇıkarDüğmesi_Click(); });
    connect(TransferFişiYazdırDüğmesi, &QPushButton::clicked, this, [this] { TransferFişiYazdırDüğmesi_Click(); });
}

// Both warehouses must be chosen before their numbers are compared, as depoNo reads the current
// row without testing for -1. Stock is checked last, once source, product and quantity have passed
// their own checks.
std::vector<EklemeDenetimi> DepodanDepoyaTransferFormu::EklemeDenetimleri()
{
    // Numbers are compared instead of texts because one list may show codes while the other shows
    // names. The check copies the lambda, since it runs after this method has returned.
    const auto depoNo = [](const controls::ListBox* liste) { return liste->itemData(liste->listIndex()); };
    // The stock comparison is strict: with 500 available, 500 passes and 501 is refused. Unlike in
    // the exit form, no correction of the quantity box is attached.
    return {
        {[this] { return SeçimYok(*DepoListesi); }, QStringLiteral("Lütfen, ürünün bulunduğu DEPOYU seçiniz!"), DepoListesi},
        {[this] { return SeçimYok(*ÜrünListesi); }, QStringLiteral("Lütfen, listeden bir ÜRÜN seçiniz!"), ÜrünListesi},
        {[this] { return SeçimYok(*YeniDepoListesi); },
         QStringLiteral("Lütfen, ürünün transfer edileceği DEPOYU listeden seçiniz!"), YeniDepoListesi},
        {[this, depoNo] { return depoNo(DepoListesi) == depoNo(YeniDepoListesi); },
         QStringLiteral("Ürünün transfer edileceği depo, bulunduğu depodan FARKLI olmalıdır!"), YeniDepoListesi},
        {[this] { return AynıSatırVar(); },
         QStringLiteral("Bu TRANSFER İŞLEMİ listeye daha önce eklenmiş!\r\n\r\nLütfen, ürünü ya da depoyu değiştiriniz."),
         DepoListesi},
        {[this] { return KişiBoş(); }, QStringLiteral("Lütfen, TRANSFERİ YAPANI giriniz!"), TransferiYapanKutusu},
        MiktarSınırıDenetimi(),
        {[this] { return MiktarYok(); }, QStringLiteral("Lütfen, TRANSFER MİKTARINI giriniz!"), TransferMiktarıKutusu},
        // What the source still holds of the product once the pending lines have taken their part;
        // with nothing left, every quantity is refused here.
        {[this] { return KullanılabilirYüzdelik() < MiktarYüzdelik(); }, parametreler_.Stok.mesaj, TransferMiktarıKutusu},
    };
}

// Gives eleven cells, one for each column, with the quantity tenth to match MiktarSütunu. All
// three lists need a chosen row, since itemData is read at listIndex unchecked.
QStringList DepodanDepoyaTransferFormu::YeniSatırHücreleri()
{
    // Both warehouse cells take the text as listed, a code or a name by the options. The product
    // goes through SeçilenAd because its code already has a cell of its own.
    return {
        QString::number(DepoListesi->itemData(DepoListesi->listIndex())),
        QString::number(ÜrünListesi->itemData(ÜrünListesi->listIndex())),
        QString::number(YeniDepoListesi->itemData(YeniDepoListesi->listIndex())),
        QString::number(KişiNo),
        TarihMetni(),
        DepoListesi->text(DepoListesi->listIndex()),
        ÜrünKoduKutusu->text(),
        SeçilenAd(*ÜrünListesi, ÜrünKoduAdıSeçeneği->isSelected(0), ÜrünAdıGetir),
        YeniDepoListesi->text(YeniDepoListesi->listIndex()),
        TransferMiktarıKutusu->text(),
        AğırlıkMetni(),
    };
}

// Deselects the three records that define a transfer. There is no reason to clear, as KayıtYazımı
// fixes it, and person, date and quantity aren't touched here.
void DepodanDepoyaTransferFormu::SeçimleriTemizle()
{
    DepoListesi->setListIndex(-1);
    ÜrünListesi->setListIndex(-1);
    YeniDepoListesi->setListIndex(-1);
}

// Every change of the source choice lists the products entered into the source.
void DepodanDepoyaTransferFormu::DepoListesi_Click()
{
    // These boxes describe the product chosen before. A code left here could end up in the next
    // line, since YeniSatırHücreleri reads it from the box.
    ÜrünKoduKutusu->clear();
    MevcutÜrünSayısıKutusu->clear();
    MevcutÜrünAğırlığıKutusu->clear();
    // Without a source the product list is emptied. With one, the listing job starts only if
    // SeçilenKayıtDuruyor returns true.
    if (SeçimYok(*DepoListesi)) ÜrünListesi->clear();
    else if (SeçilenKayıtDuruyor(DepoListesi, DepoKaydı())) DepodakiÜrünleriListele(kDepodakiÜrünlerİşi);
}

// Elements 0 and 1 list the sources again, 2 and 3 the targets; either way the product list
// empties until the source is chosen again.
void DepodanDepoyaTransferFormu::DepoKoduAdıSeçeneği_Click(int seçenek)
{
    ÜrünListesi->clear();
    // Element 1 runs job 10 for the sources, element 2 job 11 for the targets.
    İlerlemeİşiniÇalıştır(seçenek < 2 ? kDepoListesiİşi : kYeniDepoListesiİşi, this);
}

// The products are listed again, by name or by code, for the source still chosen.
void DepodanDepoyaTransferFormu::ÜrünKoduAdıSeçeneği_Click()
{
    // Going through the source handler also clears the code and stock boxes, and empties the
    // product list when no source is chosen.
    DepoListesi_Click();
}

void DepodanDepoyaTransferFormu::ListeyiTransferEtDüğmesi_Click()
{
    ListeyiKaydet();
}

void DepodanDepoyaTransferFormu::TransferiListedenÇıkarDüğmesi_Click()
{
    SatırıÇıkar();
}

void DepodanDepoyaTransferFormu::TransferFişiYazdırDüğmesi_Click()
{
    // The form passes itself, which gives the slip access to the public commit handler it runs on
    // a Yes answer.
    TransferFişiYazdır(*this);
}
