/*
 * Keeps the supplier firms or the customer firms with one set of controls, the kind being chosen
 * by FirmaTürüBilgisi. That text picks the table and the direction of the movements that block a
 * deletion, so it must be set before Form_Load fills the list. Selecting a row loads its record
 * through SeçiliFirmaNo, and the SQL for changing and deleting uses the same number. The nine
 * record fields are handled by position: kAlanlar, KayıtKutuları and the caption table in the
 * constructor share one order. After a save the list is edited in place, without a new query.
 */
#include "masterdata/FirmaIslemleriFormu.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HareketKodlari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Twips.h"
#include "platform/system/TurkishText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using controls::placeInTwips;

namespace {

// The record fields in the order of their boxes.
constexpr const char* kAlanlar[] = {"FirmaAdi",         "Telefonu",
                                    "Faksi",            "Adresi",
                                    "BirinciYetkiliAdi", "BirinciYetkiliTelefonu",
                                    "IkinciYetkiliAdi",  "IkinciYetkiliTelefonu",
                                    "Aciklama"};

}  // namespace

// Builds what both kinds share. FirmaTürüBilgisi is not set yet while this runs, so nothing here
// may depend on Tablo or SatıcıMı; reading the firms waits for Form_Load.
FirmaİşlemleriFormu::FirmaİşlemleriFormu(QWidget* sahip)
    : TanımlamaFormuDüzeni(sahip),
      FirmaListesi(new controls::ListBox(Altlık[0])),
      FirmaBulKutusu(new QLineEdit(Altlık[0])),
      FirmaAdıKutusu(new QLineEdit(Altlık[1])),
      TelefonuKutusu(new QLineEdit(Altlık[1])),
      FaksıKutusu(new QLineEdit(Altlık[1])),
      AdresiKutusu(new QPlainTextEdit(Altlık[1])),
      BirinciYetkiliAdıKutusu(new QLineEdit(Altlık[1])),
      BirinciYetkiliTelefonuKutusu(new QLineEdit(Altlık[1])),
      İkinciYetkiliAdıKutusu(new QLineEdit(Altlık[1])),
      İkinciYetkiliTelefonuKutusu(new QLineEdit(Altlık[1])),
      AçıklamaKutusu(new QPlainTextEdit(Altlık[1]))
{
    controls::fixClientSizeInTwips(this, 8250, 6075);

    // The list side.
    Çerçeve[0]->setTitle(QStringLiteral("Firma Listesi "));
    ÇerçeveYerleştir(Çerçeve[0], Altlık[0], 270, 270, 3015, 5505, 5145);
    // In a sorted list a new item does not simply go to the end, which is why KayıttanSonra takes
    // the row number from what addItem returns.
    FirmaListesi->setSorted(true);
    placeInTwips(FirmaListesi, 150, 90, 2475, 4155);
    Etiket[0]->setParent(Altlık[0]);
    Etiket[0]->setText(QStringLiteral("Firma Bul :"));
    placeInTwips(Etiket[0], 150, 4410, 2475, 240);
    controls::limitTyping(FirmaBulKutusu, 255);
    placeInTwips(FirmaBulKutusu, 150, 4680, 2475, 315);

    // The record side: each box with its right-aligned caption to its left.
    Çerçeve[1]->setTitle(QStringLiteral("Firma Bilgileri "));
    ÇerçeveYerleştir(Çerçeve[1], Altlık[1], 3510, 270, 4425, 4455, 4095);
    // Two rule sets shared by the rows below: ad serves the three name boxes and the description,
    // telefon the four telephone and fax boxes. The address has a set of its own.
    const Kurallar ad = Kural::F | Kural::E | Kural::U | Kural::K;
    const Kurallar telefon = Kural::F | Kural::E | Kural::P;
    const struct {
        const char* başlık;
        int üst;
        Kurallar kurallar;
    } kayıtKutuları[] = {
        {"&Firma Adı :", 120, ad},
        {"&Telefonu :", 517, telefon},
        {"F&aksı :", 914, telefon},
        {"Adre&si :", 1311, Kural::L | Kural::E | Kural::U | Kural::K},
        {"&Birinci Yetkili :", 1888, ad},
        {"Telefonu :", 2285, telefon},
        {"İkinci Yetkili :", 2682, ad},
        {"Telefonu :", 3079, telefon},
        {"Açıklama :", 3480, ad},
    };
    const auto kutular = KayıtKutuları();
    // Row i joins Etiket[i + 1], kutular[i] and kAlanlar[i], since Etiket[0] is the caption of the
    // find box. For i = 3 these are Etiket[4], AdresiKutusu and "Adresi". A further field needs a
    // new entry in all three lists, a larger array and label count in the header, and new loop
    // bounds.
    for (int i = 0; i < 9; ++i) {
        QLabel* etiket = Etiket[i + 1];
        etiket->setParent(Altlık[1]);
        etiket->setText(QString::fromUtf8(kayıtKutuları[i].başlık));
        etiket->setAlignment(Qt::AlignRight | Qt::AlignTop);
        etiket->setBuddy(kutular[i]);
        placeInTwips(etiket, 0, kayıtKutuları[i].üst + 60, 1290, 240);
        // The height follows from the class of the box: 495 twips for a plain text editor, 315 for
        // a single line. The tops in the table allow for it: the address at 1311 ends at 1806, 82
        // above the next box at 1888, the same gap as between 435 and 517 after the first.
        const bool çokSatırlı = qobject_cast<QPlainTextEdit*>(kutular[i]) != nullptr;
        placeInTwips(kutular[i], 1350, kayıtKutuları[i].üst, 2715, çokSatırlı ? 495 : 315);
    }
    for (QLineEdit* ad : {FirmaAdıKutusu, BirinciYetkiliAdıKutusu, İkinciYetkiliAdıKutusu}) controls::limitTyping(ad, 255);
    // QPlainTextEdit has no maximum length property as QLineEdit does, so the address is limited
    // by a different helper.
    controls::limitLength(AdresiKutusu, 255);
    AdresiKutusu->setTabChangesFocus(true);
    AçıklamaKutusu->setTabChangesFocus(true);

    placeInTwips(EkleDüğmesi, 3510, 4950, 2145, 345);
    EkleDüğmesi->setText(QStringLiteral("&Yeni Firma Ekle"));
    placeInTwips(DeğiştirDüğmesi, 3510, 5370, 2145, 345);
    DeğiştirDüğmesi->setText(QStringLiteral("Firma Bilgilerini D&eğiştir"));
    placeInTwips(SilKaydetDüğmesi, 5760, 4950, 2175, 345);
    placeInTwips(KapatİptalDüğmesi, 5760, 5370, 2175, 345);

    SekmeSırası({FirmaListesi, FirmaBulKutusu, FirmaAdıKutusu, TelefonuKutusu, FaksıKutusu, AdresiKutusu,
                 BirinciYetkiliAdıKutusu, BirinciYetkiliTelefonuKutusu, İkinciYetkiliAdıKutusu,
                 İkinciYetkiliTelefonuKutusu, AçıklamaKutusu, EkleDüğmesi, DeğiştirDüğmesi, SilKaydetDüğmesi,
                 KapatİptalDüğmesi});
    Etiket[0]->setBuddy(FirmaBulKutusu);

    // The find box gets the list itself and no search handler, unlike the search box of the
    // warehouse window, which starts a query.
    GirişKutusuKuralları(FirmaBulKutusu, Etiket[0], Kural::F | Kural::E | Kural::U | Kural::B | Kural::K,
                         {.ara = {}, .liste = FirmaListesi});
    for (int i = 0; i < 9; ++i) GirişKutusuKuralları(kutular[i], Etiket[i + 1], kayıtKutuları[i].kurallar);

    // With an empty list the focus goes to the add button, in line with the message that asks for
    // a firm to be added first.
    Düzeni({.liste = FirmaListesi,
            .listeÇerçevesi = Çerçeve[0],
            .kayıtÇerçevesi = Çerçeve[1],
            .ilkKutu = FirmaAdıKutusu,
            .boşListeOdağı = EkleDüğmesi,
            .iptalOdağı = FirmaListesi},
           {.silDüğmesi = QStringLiteral("Firmayı &Sil"),
            .listeBoş = QStringLiteral("Firma listeniz BOŞ! Lütfen, önce firma ekleyiniz."),
            .seçiniz = QStringLiteral("Lütfen, listeden bir firma SEÇİNİZ!"),
            .silmeSorusu = QStringLiteral("Seçilen firmayı SİLMEK istediğinizden emin misiniz?")});

    connect(FirmaListesi, &controls::ListBox::clicked, this, &FirmaİşlemleriFormu::FirmaListesi_Click);
}

// Puts the kind in front of the common table name, so "Satici" gives
// "SaticiFirmaBilgileriTablosu". The kind is therefore part of the SQL and must be spelled as the
// table is.
QString FirmaİşlemleriFormu::Tablo() const
{
    return FirmaTürüBilgisi + QStringLiteral("FirmaBilgileriTablosu");
}

// Any kind other than "Satici" counts as a customer here.
bool FirmaİşlemleriFormu::SatıcıMı() const
{
    return turkish::equalIgnoringCase(FirmaTürüBilgisi, QStringLiteral("Satici"));
}

// Stores FirmaNo as the item data of each name; SeçiliKaydıYükle depends on it to find the record.
// The recordset is local, apart from the KayıtKümesi used for single records.
void FirmaİşlemleriFormu::Form_Load()
{
    jet::Recordset firmalar;
    ListeyiDoldur(FirmaListesi, firmalar, QStringLiteral("SELECT FirmaNo, FirmaAdi FROM %1 ORDER BY FirmaAdi").arg(Tablo()),
                  QStringLiteral("FirmaAdi"), QStringLiteral("FirmaNo"));
}

void FirmaİşlemleriFormu::FirmaListesi_Click()
{
    SeçiliKaydıGöster();
}

// The one place that fixes the order of the boxes; it must match kAlanlar, or loading and saving
// would put values in the wrong fields. The boxes are returned as QWidget because they are of two
// classes.
std::array<QWidget*, 9> FirmaİşlemleriFormu::KayıtKutuları() const
{
    return {FirmaAdıKutusu,          TelefonuKutusu,
            FaksıKutusu,             AdresiKutusu,
            BirinciYetkiliAdıKutusu, BirinciYetkiliTelefonuKutusu,
            İkinciYetkiliAdıKutusu,  İkinciYetkiliTelefonuKutusu,
            AçıklamaKutusu};
}

void FirmaİşlemleriFormu::KutularıBoşalt()
{
    for (QWidget* kutu : KayıtKutuları()) KutuMetniVer(kutu, QString());
}

// Empties the boxes, then needs SeçiliFirmaNo set before the record is opened, as the query
// contains it. With no row selected, the number and EskiFirmaAdı stay as they were.
void FirmaİşlemleriFormu::SeçiliKaydıYükle()
{
    KutularıBoşalt();
    const int seçili = FirmaListesi->listIndex();
    if (seçili < 0) return;
    SeçiliFirmaNo = FirmaListesi->itemData(seçili);
    if (SeçiliKaydıAç()) {
        const auto kutular = KayıtKutuları();
        // Each field has its own step, so a failed read leaves one box empty without stopping the
        // rest, and the close below is still reached.
        for (int i = 0; i < 9; ++i)
            DenetimliAdım([&] { KutuMetniVer(kutular[i], KayıtKümesi.field(QString::fromLatin1(kAlanlar[i])).toText()); });
        DenetimliAdım([&] { KayıtKümesi.close(); });
    }
    EskiFirmaAdı = FirmaAdıKutusu->text();
}

QString FirmaİşlemleriFormu::ListeMetni() const
{
    return FirmaAdıKutusu->text();
}

// Goods come in from suppliers and go out to customers, so the kind of firm decides the direction
// of movement; SilmeEngelleri uses the same mapping.
const KayıtTürü& FirmaİşlemleriFormu::ListelenenKayıtlar() const
{
    return FirmaKaydı(SatıcıMı() ? HareketTürü::Giriş : HareketTürü::Çıkış);
}

QString FirmaİşlemleriFormu::KayıtSorgusu() const
{
    QStringList alanlar;
    for (const char* alan : kAlanlar) alanlar << QString::fromLatin1(alan);
    // The column list comes from kAlanlar, so the query holds each field that loading reads by
    // name.
    return QStringLiteral("SELECT %1 FROM %2 WHERE FirmaNo= %3").arg(alanlar.join(QStringLiteral(", ")), Tablo()).arg(SeçiliFirmaNo);
}

std::vector<TanımlamaFormuDüzeni::SilmeEngeli> FirmaİşlemleriFormu::SilmeEngelleri() const
{
    // Only real movements of the firm block: a transfer row holds a warehouse number in the firm
    // field, and the transfer's reason.
    const bool satıcı = SatıcıMı();
    const HareketTürü tür = satıcı ? HareketTürü::Giriş : HareketTürü::Çıkış;
    // %1 stands both in the table name and in the name of its reason field, so the two share one
    // root. The later arg() calls fill the lowest marker left: the firm number goes to %3, then
    // TransferNedeni to %4. Only reasons below TransferNedeni count.
    return {{QStringLiteral("SELECT UrunNo FROM %1IslemleriTablosu WHERE %2FirmaNo=%3 AND %1Nedeni<%4")
                 .arg(HareketKökü(tür), FirmaKökü(tür))
                 .arg(SeçiliFirmaNo)
                 .arg(TransferNedeni),
             QStringLiteral("Bu firma") + (satıcı ? QStringLiteral("dan GİRİŞ") : QStringLiteral("ya ÇIKIŞ ")) +
                 QStringLiteral(" işlemi yapıldığı için, önce bu işlem(ler)i silmeniz gerekir!")}};
}

QString FirmaİşlemleriFormu::SilmeKomutu() const
{
    return QStringLiteral("DELETE * FROM %1 WHERE FirmaNo=%2").arg(Tablo()).arg(SeçiliFirmaNo);
}

// The empty check comes first, so no query runs for a missing name. Uniqueness holds within
// Tablo() alone: a supplier and a customer may bear the same name.
bool FirmaİşlemleriFormu::KaydetmeDenetimleri()
{
    return Dolu(FirmaAdıKutusu, QStringLiteral("FİRMA ADI")) &&
           Tekil(QStringLiteral("SELECT FirmaAdi FROM %1 WHERE FirmaAdi= %2").arg(Tablo(), jet::textLiteral(FirmaAdıKutusu->text())),
                 QStringLiteral("FirmaAdi"), FirmaAdıKutusu, QStringLiteral("FİRMA ADI"),
                 [this](const QString& bulunan) { return turkish::equalIgnoringCase(bulunan, EskiFirmaAdı); });
}

QString FirmaİşlemleriFormu::EklemeKomutu() const
{
    QStringList alanlar;
    QStringList değerler;
    const auto kutular = KayıtKutuları();
    // Names and values are added in the same pass, which keeps the two lists of the INSERT in
    // step. FirmaNo is not among them; KayıttanSonra asks the database for it.
    for (int i = 0; i < 9; ++i) {
        alanlar << QString::fromLatin1(kAlanlar[i]);
        değerler << jet::textLiteral(KutuMetni(kutular[i]));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tablo(), alanlar.join(QStringLiteral(", ")),
                                                                 değerler.join(QStringLiteral(", ")));
}

QString FirmaİşlemleriFormu::DeğiştirmeKomutu() const
{
    QStringList atamalar;
    const auto kutular = KayıtKutuları();
    for (int i = 0; i < 9; ++i) atamalar << QString::fromLatin1(kAlanlar[i]) + u'=' + jet::textLiteral(KutuMetni(kutular[i]));
    // One pass of arg(): a value holding "%3" stays as it is.
    return QStringLiteral("UPDATE %1 SET %2 WHERE FirmaNo=%3")
        .arg(Tablo(), atamalar.join(QStringLiteral(", ")), QString::number(SeçiliFirmaNo));
}

// Brings the list into line with the row just written, using the name still in the box. A new firm
// gets a new item; a changed one has its item replaced.
void FirmaİşlemleriFormu::KayıttanSonra()
{
    const QString ad = FirmaAdıKutusu->text();
    if (İşlemKipi == 1) {
        // The new firm's number is the key of the row just written; without it no item is added.
        if (!DenetimliAdım([&] { SeçiliFirmaNo = static_cast<std::int32_t>(AçıkVeritabanı().lastInsertedKey()); })) return;
        // The number is attached before the row is selected, because SeçiliKaydıYükle takes the
        // firm number from the item data of the selected row.
        const int yer = FirmaListesi->addItem(ad);
        FirmaListesi->setItemData(yer, SeçiliFirmaNo);
        FirmaListesi->setListIndex(yer);
        return;
    }
    // A changed firm keeps its place in the list until the window is loaded again.
    SeçiliSıraNo = FirmaListesi->listIndex();
    FirmaListesi->removeItem(SeçiliSıraNo);
    FirmaListesi->addItem(ad, SeçiliSıraNo);
    FirmaListesi->setItemData(SeçiliSıraNo, SeçiliFirmaNo);
    FirmaListesi->setListIndex(SeçiliSıraNo);
}
