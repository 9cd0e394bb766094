/*
 * Lets the user search the warehouse table, shows the chosen row in four boxes, and supplies the
 * SQL and checks with which the base class adds, changes and deletes rows. A search fills the list
 * with row numbers as item data; loading the selected row copies its number to SeçiliDepoNo and
 * its name to EskiDepoAdı. The select, delete and update texts are built from that number, so a
 * row has to be loaded before they are asked for. The insert and update texts read the boxes as
 * they stand at the moment of the call.
 */
#include "masterdata/DepoIslemleriFormu.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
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

const QString kTablo = QStringLiteral("DepoBilgileriTablosu");

}  // namespace

// The initializers use Altlık[0] and Altlık[1] as parents, which works because the header declares
// Altlık ahead of the box pointers and members are built in declaration order. Moving Altlık below
// them would use it before it exists.
DepoİşlemleriFormu::DepoİşlemleriFormu(QWidget* sahip)
    : TanımlamaFormuDüzeni(sahip),
      ArananDepoKutusu(new QLineEdit(Altlık[0])),
      AraDüğmesi(new QPushButton(QStringLiteral("Depo Ara"), Altlık[0])),
      BulunanDepolarListesi(new controls::ListBox(Altlık[0])),
      DepoKoduKutusu(new QLineEdit(Altlık[1])),
      DepoAdıKutusu(new QLineEdit(Altlık[1])),
      DepoYeriKutusu(new QLineEdit(Altlık[1])),
      AçıklamaKutusu(new QPlainTextEdit(Altlık[1]))
{
    setWindowTitle(QStringLiteral("Depo İşlemleri"));
    controls::fixClientSizeInTwips(this, 8310, 4560);

    // The search side.
    AramaTarafınıYerleştir({Çerçeve[0], Altlık[0], Etiket[0], ArananDepoKutusu, AramaSeçeneği, AraDüğmesi, Etiket[1],
                            BulunanDepolarListesi, QStringLiteral("Depo Arama "), QStringLiteral("Aranan Depo :"),
                            QStringLiteral("Depo A&dına Göre Ara "), QStringLiteral("Depo K&oduna Göre Ara "),
                            QStringLiteral("Bulunan Depolar :"), 3945, 3615, 1230});

    // The record side: each box with its right-aligned caption to its left.
    Çerçeve[1]->setTitle(QStringLiteral("Depo Bilgileri "));
    ÇerçeveYerleştir(Çerçeve[1], Altlık[1], 3510, 270, 4485, 2805, 2445);
    // One row per record box, in screen order. The captions, positions, buddies and entry rules
    // below are applied by index from this table. A caption sits 60 twips below the top of its
    // box: the code box at 270 has its caption at 330.
    const struct {
        QWidget* kutu;
        const char* başlık;
        int üst;
        int yükseklik;
    } kayıtKutuları[] = {
        {DepoKoduKutusu, "Depo &Kodu :", 270, 315},
        {DepoAdıKutusu, "Depo &Adı :", 705, 345},
        {DepoYeriKutusu, "Depo Yer&i :", 1155, 345},
        {AçıklamaKutusu, "Açıkla&ma :", 1620, 525},
    };
    // Etiket[0] and Etiket[1] belong to the search side, so row i takes Etiket[i + 2]; the last
    // row, i = 3, uses Etiket[5], the end of the six labels.
    for (int i = 0; i < 4; ++i) {
        QLabel* etiket = Etiket[i + 2];
        etiket->setParent(Altlık[1]);
        etiket->setText(QString::fromUtf8(kayıtKutuları[i].başlık));
        etiket->setAlignment(Qt::AlignRight | Qt::AlignTop);
        placeInTwips(etiket, 0, kayıtKutuları[i].üst + 60, 1230, 240);
        placeInTwips(kayıtKutuları[i].kutu, 1290, kayıtKutuları[i].üst, 2745, kayıtKutuları[i].yükseklik);
    }
    controls::limitTyping(DepoKoduKutusu, 128);
    for (QLineEdit* ad : {DepoAdıKutusu, DepoYeriKutusu}) controls::limitTyping(ad, 255);
    // A plain text editor takes Tab as a character by default; this lets Tab move on to the next
    // control in the order set below.
    AçıklamaKutusu->setTabChangesFocus(true);

    placeInTwips(EkleDüğmesi, 3510, 3300, 2205, 345);
    EkleDüğmesi->setText(QStringLiteral("&Yeni Depo Ekle"));
    placeInTwips(DeğiştirDüğmesi, 3510, 3750, 2205, 345);
    DeğiştirDüğmesi->setText(QStringLiteral("Depo Bilgilerini D&eğiştir"));
    placeInTwips(SilKaydetDüğmesi, 5820, 3300, 2175, 345);
    placeInTwips(KapatİptalDüğmesi, 5820, 3750, 2175, 345);

    SekmeSırası({ArananDepoKutusu, AramaSeçeneği[0], AramaSeçeneği[1], AraDüğmesi, BulunanDepolarListesi, DepoKoduKutusu,
                 DepoAdıKutusu, DepoYeriKutusu, AçıklamaKutusu, EkleDüğmesi, DeğiştirDüğmesi, SilKaydetDüğmesi,
                 KapatİptalDüğmesi});
    Etiket[0]->setBuddy(ArananDepoKutusu);
    Etiket[1]->setBuddy(BulunanDepolarListesi);
    // Qt acts on the & letter of a label only when the label has a buddy: with this, Alt+K on
    // "Depo &Kodu :" moves the focus to DepoKoduKutusu.
    for (int i = 0; i < 4; ++i) Etiket[i + 2]->setBuddy(kayıtKutuları[i].kutu);

    // The entry rules get the same handler as the search button, so a search started from the box
    // and one started by the button take one path.
    GirişKutusuKuralları(ArananDepoKutusu, Etiket[0], Kural::F | Kural::A, {.ara = [this] { AraDüğmesi_Click(); }});
    GirişKutusuKuralları(BulunanDepolarListesi, Etiket[1], Kural::L);
    for (int i = 0; i < 4; ++i)
        GirişKutusuKuralları(kayıtKutuları[i].kutu, Etiket[i + 2], Kural::F | Kural::E | Kural::U | Kural::K);

    Düzeni({.liste = BulunanDepolarListesi,
            .listeÇerçevesi = Çerçeve[0],
            .kayıtÇerçevesi = Çerçeve[1],
            .ilkKutu = DepoKoduKutusu,
            .boşListeOdağı = ArananDepoKutusu,
            .iptalOdağı = ArananDepoKutusu},
           {.silDüğmesi = QStringLiteral("Depoyu &Sil"),
            .listeBoş = QStringLiteral("'Bulunan Depolar' listeniz BOŞ! Lütfen, önce arama yaparak depo bulunuz."),
            .seçiniz = QStringLiteral("Lütfen, 'Bulunan Depolar' listesinden bir depo SEÇİNİZ!"),
            .silmeSorusu = QStringLiteral("Seçilen depoyu SİLMEK istediğinizden emin misiniz?")});
    // The field names given here are tied to other methods: ListeMetni compares AramaAlanı with
    // the literal "DepoKodu", and SeçiliKaydıYükle takes the item data as DepoNo. Change them
    // together.
    AramaTarafı({.kutu = ArananDepoKutusu,
                 .seçenekler = &AramaSeçeneği,
                 .tablo = kTablo,
                 .anahtarAlanı = QStringLiteral("DepoNo"),
                 .adAlanı = QStringLiteral("DepoAdi"),
                 .kodAlanı = QStringLiteral("DepoKodu"),
                 .boşMetin = QStringLiteral("Aradığınız depoyu bulmanız için en az BİR HARF girmelisiniz!")});

    connect(AraDüğmesi, &QPushButton::clicked, this, &DepoİşlemleriFormu::AraDüğmesi_Click);
    connect(BulunanDepolarListesi, &controls::ListBox::clicked, this, &DepoİşlemleriFormu::BulunanDepolarListesi_Click);
}

void DepoİşlemleriFormu::AraDüğmesi_Click()
{
    Ara(ArananDepoKutusu->text());
}

void DepoİşlemleriFormu::BulunanDepolarListesi_Click()
{
    SeçiliKaydıGöster();
}

void DepoİşlemleriFormu::KutularıBoşalt()
{
    // The element type is spelled out because the boxes are of two classes, QLineEdit and
    // QPlainTextEdit, from which a bare braced list could not deduce a common type.
    for (QWidget* kutu : std::initializer_list<QWidget*>{DepoKoduKutusu, DepoAdıKutusu, DepoYeriKutusu, AçıklamaKutusu})
        KutuMetniVer(kutu, QString());
}

// Empties the boxes first, so a row that cannot be opened shows nothing of the one before it. With
// no row selected it stops there, and SeçiliDepoNo and EskiDepoAdı keep their earlier values.
void DepoİşlemleriFormu::SeçiliKaydıYükle()
{
    KutularıBoşalt();
    const int seçili = BulunanDepolarListesi->listIndex();
    if (seçili < 0) return;
    // Set before the record is opened, because KayıtSorgusu puts this number in its WHERE clause.
    SeçiliDepoNo = BulunanDepolarListesi->itemData(seçili);
    if (SeçiliKaydıAç()) {
        // Each field is read in a step of its own, so one that fails leaves its box empty and the
        // next is still tried. The first element names the pair type in full, and the type of the
        // whole list is deduced from it.
        for (const auto& [kutu, alan] : {std::pair<QWidget*, const char*>{DepoKoduKutusu, "DepoKodu"},
                                         {DepoAdıKutusu, "DepoAdi"},
                                         {DepoYeriKutusu, "DepoYeri"},
                                         {AçıklamaKutusu, "Aciklama"}})
            DenetimliAdım([&] { KutuMetniVer(kutu, KayıtKümesi.field(QString::fromLatin1(alan)).toText()); });
        DenetimliAdım([&] { KayıtKümesi.close(); });
    }
    // Taken from the box after loading, as the name against which KaydetmeDenetimleri compares; it
    // must not follow the user's later typing.
    EskiDepoAdı = DepoAdıKutusu->text();
}

// Stands for the record by its code after a search by code, and by its name otherwise.
QString DepoİşlemleriFormu::ListeMetni() const
{
    return AramaAlanı == QStringLiteral("DepoKodu") ? DepoKoduKutusu->text() : DepoAdıKutusu->text();
}

const KayıtTürü& DepoİşlemleriFormu::ListelenenKayıtlar() const
{
    return DepoKaydı();
}

QString DepoİşlemleriFormu::KayıtSorgusu() const
{
    // The selected columns must include each field that SeçiliKaydıYükle reads by name. For
    // warehouse 7 the text ends in "FROM DepoBilgileriTablosu WHERE DepoNo= 7".
    return QStringLiteral("SELECT DepoKodu, DepoAdi, DepoYeri, Aciklama FROM %1 WHERE DepoNo= %2").arg(kTablo).arg(SeçiliDepoNo);
}

// Each entry pairs a query for rows that use the selected warehouse with the message telling the
// user which movements to delete first.
std::vector<TanımlamaFormuDüzeni::SilmeEngeli> DepoİşlemleriFormu::SilmeEngelleri() const
{
    // Exits from the warehouse block it as well as entries: they would be left naming no warehouse.
    return {
        {QStringLiteral("SELECT DepoNo FROM GirisIslemleriTablosu WHERE DepoNo=%1").arg(SeçiliDepoNo),
         QStringLiteral("Bu depoya GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")},
        {QStringLiteral("SELECT DepoNo FROM CikisIslemleriTablosu WHERE DepoNo=%1").arg(SeçiliDepoNo),
         QStringLiteral("Bu depodan ÇIKIŞ yapıldığı için, önce bu çıkış işlem(ler)ini silmeniz gerekir!")},
    };
}

QString DepoİşlemleriFormu::SilmeKomutu() const
{
    return QStringLiteral("DELETE * FROM %1 WHERE DepoNo=%2").arg(kTablo).arg(SeçiliDepoNo);
}

// The && chain stops at the first failure, so the query for an equal name runs only once both
// boxes have passed Dolu. The lambda tells whether a name found in the table is the one the record
// was loaded with: "MERKEZ" matches an EskiDepoAdı of "Merkez".
bool DepoİşlemleriFormu::KaydetmeDenetimleri()
{
    // The name is unique ignoring case; the code may repeat.
    return Dolu(DepoKoduKutusu, QStringLiteral("DEPO KODU")) && Dolu(DepoAdıKutusu, QStringLiteral("DEPO ADI")) &&
           Tekil(QStringLiteral("SELECT DepoAdi FROM %1 WHERE DepoAdi= %2").arg(kTablo, jet::textLiteral(DepoAdıKutusu->text())),
                 QStringLiteral("DepoAdi"), DepoAdıKutusu, QStringLiteral("DEPO ADI"),
                 [this](const QString& bulunan) { return turkish::equalIgnoringCase(bulunan, EskiDepoAdı); });
}

QString DepoİşlemleriFormu::EklemeKomutu() const
{
    // DepoNo is left out, so the database has to number the row. The values go in with a single
    // arg() call, which does not search inserted text again; in a chain, a code typed as "A%3"
    // would have its %3 replaced by the name.
    return QStringLiteral("INSERT INTO %1 (DepoKodu, DepoAdi, DepoYeri, Aciklama) VALUES (%2, %3, %4, %5)")
        .arg(kTablo, jet::textLiteral(DepoKoduKutusu->text()), jet::textLiteral(DepoAdıKutusu->text()),
             jet::textLiteral(DepoYeriKutusu->text()), jet::textLiteral(AçıklamaKutusu->toPlainText()));
}

QString DepoİşlemleriFormu::DeğiştirmeKomutu() const
{
    // The template has no quotes of its own, so text must pass through jet::textLiteral. The
    // number is turned into a string to join the same single arg() call, which takes strings.
    return QStringLiteral("UPDATE %1 SET DepoKodu= %2, DepoAdi= %3, DepoYeri= %4, Aciklama= %5 WHERE DepoNo=%6")
        .arg(kTablo, jet::textLiteral(DepoKoduKutusu->text()), jet::textLiteral(DepoAdıKutusu->text()),
             jet::textLiteral(DepoYeriKutusu->text()), jet::textLiteral(AçıklamaKutusu->toPlainText()),
             QString::number(SeçiliDepoNo));
}

// Runs while the boxes still hold the saved text, and leaves renewing the list to YenidenAra
// instead of editing its rows here.
void DepoİşlemleriFormu::KayıttanSonra()
{
    YenidenAra(DepoAdıKutusu->text());
}
