/*
 * Builds the product window and supplies its own steps for the shared add, change and delete
 * pattern: filling the boxes from a row of UrunBilgileriTablosu, checking them and writing the
 * SQL. Loading the selected list item sets SeçiliÜrünNo, from which the queries for that product
 * are built, then reads its fields and its photo. A save must pass the checks before its statement
 * is built, because the checks also put 0 into number boxes that hold no number. The photo travels
 * as a path in FotoğrafBilgisi, while the picture goes to a hidden box whose change signal refits
 * the visible one.
 */
#include "masterdata/UrunIslemleriFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "app/shared/Yerlesim.h"
#include "masterdata/FotografSecFormu.h"
#include "masterdata/FotografiSigdir.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/FocusWatch.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Twips.h"
#include "platform/system/EnteredText.h"
#include "platform/system/Regional.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using controls::placeInTwips;

namespace {

const QString kTablo = QStringLiteral("UrunBilgileriTablosu");
// The stored fields in the order of the statements.
constexpr const char* kAlanlar[] = {"UrunKodu",       "UreticiKodu",    "UrunAdi",        "BirimTuru", "BirimAgirligi",
                                    "PaketlemeAdedi", "AskilamaSayisi", "UrunFotografi", "Aciklama"};

// The stored fields, as a statement lists them.
QString alanListesi()
{
    // The read of a record and the INSERT both use this list. A field added to kAlanlar is
    // therefore read and compared from then on, and KayıtDeğerleri must give a value for it at the
    // same position.
    QStringList alanlar;
    for (const char* alan : kAlanlar) alanlar << QString::fromLatin1(alan);
    return alanlar.join(QStringLiteral(", "));
}

// A stored number as its box shows it; an empty field stays empty.
QString sayıMetni(const jet::Value& değer, int ondalık)
{
    // The empty text lasts only until a save: KaydetmeDenetimleri turns a number box without a
    // number into 0, so a null field is written back as 0.
    return değer.isNull() ? QString() : regional::formatNumber(değer.toDouble(), ondalık);
}

}  // namespace

// Altlık is declared before the boxes in the header, so its default initializer has already run
// when they take Altlık[0] and Altlık[1] as parents. Members are built in the order of their
// declaration, not of this list, so moving Altlık below the boxes would hand them parents from an
// array not yet built.
ÜrünİşlemleriFormu::ÜrünİşlemleriFormu(QWidget* sahip)
    : TanımlamaFormuDüzeni(sahip),
      ArananÜrünKutusu(new QLineEdit(Altlık[0])),
      AraDüğmesi(new QPushButton(QStringLiteral("Ürün Ara"), Altlık[0])),
      BulunanÜrünlerListesi(new controls::ListBox(Altlık[0])),
      ÜrünKoduKutusu(new QLineEdit(Altlık[1])),
      ÜreticiKoduKutusu(new QLineEdit(Altlık[1])),
      ÜrünAdıKutusu(new QPlainTextEdit(Altlık[1])),
      BirimTürüKutusu(new controls::ComboBox(Altlık[1])),
      BirimAğırlığıKutusu(new QLineEdit(Altlık[1])),
      PaketlemeAdediKutusu(new QLineEdit(Altlık[1])),
      AskılamaSayısıKutusu(new QLineEdit(Altlık[1])),
      AçıklamaKutusu(new QPlainTextEdit(Altlık[1])),
      KenarlıkKutusu(new QFrame(Altlık[1])),
      ÜrünFotoğrafıKutusu(new controls::PictureBox(Altlık[1])),
      OrjinalFotoğrafKutusu(new controls::PictureBox(this)),
      FotoğrafEkleDeğiştirDüğmesi(new QPushButton(QStringLiteral("Fotoğraf Ekle/Değiştir"), Altlık[1])),
      FotoğrafıSilDüğmesi(new QPushButton(QStringLiteral("Fotoğraf Sil"), Altlık[1]))
{
    setWindowTitle(QStringLiteral("Ürün İşlemleri (Ekleme-Değitirme-Silme)"));
    controls::fixClientSizeInTwips(this, 10020, 6150);

    // The search side.
    AramaTarafınıYerleştir({Çerçeve[0], Altlık[0], Etiket[0], ArananÜrünKutusu, AramaSeçeneği, AraDüğmesi, Etiket[1],
                            BulunanÜrünlerListesi, QStringLiteral("Ürün Arama "), QStringLiteral("Aranan Ürün :"),
                            QStringLiteral("Ürün A&dına Göre Ara "), QStringLiteral("Ürün K&oduna Göre Ara "),
                            QStringLiteral("Bulunan Ürünler :"), 5535, 5205, 2790});

    // The record side: each box with its right-aligned caption to its left.
    Çerçeve[1]->setTitle(QStringLiteral("Ürün Bilgileri "));
    ÇerçeveYerleştir(Çerçeve[1], Altlık[1], 3510, 270, 6225, 4665, 4305);
    const Kurallar metin = Kural::F | Kural::E | Kural::U | Kural::K;
    const struct {
        QWidget* kutu;
        const char* başlık;
        int üst;
        int yükseklik;
        Kurallar kurallar;
    } kayıtKutuları[] = {
        {ÜrünKoduKutusu, "Ürün &Kodu :", 330, 315, metin},
        {ÜreticiKoduKutusu, "Üreti&ci Kodu :", 750, 315, metin},
        {ÜrünAdıKutusu, "Ürün &Adı :", 1155, 525, metin},
        {BirimTürüKutusu, "Birim &Türü :", 1785, 315, Kural::L | Kural::E | Kural::U | Kural::K},
        {BirimAğırlığıKutusu, "Biri&m Ağırlığı :", 2205, 315, Kural::F | Kural::E | Kural::S2},
        {PaketlemeAdediKutusu, "&Paketleme Adedi :", 2610, 315, Kural::F | Kural::E | Kural::S0},
        {AskılamaSayısıKutusu, "Askılama Sayısı :", 3030, 315, Kural::F | Kural::E | Kural::S0},
        {AçıklamaKutusu, "Açıklama (Not) :", 3450, 525, metin},
    };
    // Labels 0 and 1 belong to the search side and 10 to the photo, so the eight boxes take 2 to
    // 9. A caption sits 60 twips below the top of its box to line up with the text inside: the
    // code box starts at 330, its caption at 390. Captions end at 1500, 30 short of the boxes.
    for (int i = 0; i < 8; ++i) {
        GirişKutusuKuralları(kayıtKutuları[i].kutu, Etiket[i + 2], kayıtKutuları[i].kurallar);
        QLabel* etiket = Etiket[i + 2];
        etiket->setParent(Altlık[1]);
        etiket->setText(QString::fromUtf8(kayıtKutuları[i].başlık));
        etiket->setAlignment(Qt::AlignRight | Qt::AlignTop);
        etiket->setBuddy(kayıtKutuları[i].kutu);
        placeInTwips(etiket, 0, kayıtKutuları[i].üst + 60, 1500, 240);
        placeInTwips(kayıtKutuları[i].kutu, 1530, kayıtKutuları[i].üst, 2205, kayıtKutuları[i].yükseklik);
    }
    for (QLineEdit* kod : {ÜrünKoduKutusu, ÜreticiKoduKutusu}) controls::limitTyping(kod, 128);
    controls::limitLength(ÜrünAdıKutusu, 255);
    for (QLineEdit* sayı : {BirimAğırlığıKutusu, PaketlemeAdediKutusu, AskılamaSayısıKutusu}) controls::limitTyping(sayı, 20);
    // A plain text edit takes the Tab key as a character by default; here it has to move on to the
    // next box in the tab order set below.
    for (QPlainTextEdit* çokSatırlı : {ÜrünAdıKutusu, AçıklamaKutusu}) çokSatırlı->setTabChangesFocus(true);
    // The order matters: a combo box has no line edit until it is editable, so lineEdit() on the
    // next line would give null.
    BirimTürüKutusu->setEditable(true);
    controls::limitTyping(BirimTürüKutusu->lineEdit(), 50);

    // The photo: the fitted copy framed on the record side, the full picture hidden.
    KenarlıkKutusu->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    KenarlıkKutusu->setEnabled(false);
    placeInTwips(KenarlıkKutusu, 3960, 600, 1920, 1470);
    Etiket[10]->setParent(Altlık[1]);
    Etiket[10]->setText(QStringLiteral("Ürün Fotoğrafı :"));
    placeInTwips(Etiket[10], 3960, 330, 1920, 240);
    ÜrünFotoğrafıKutusu->setBackground(Qt::white);
    // The picture lies inside the frame: 60 twips in from the left and the top, and 1800 wide
    // against 1920, which leaves 60 on the right as well.
    placeInTwips(ÜrünFotoğrafıKutusu, 4020, 660, 1800, 1365);
    OrjinalFotoğrafKutusu->hide();
    placeInTwips(FotoğrafEkleDeğiştirDüğmesi, 3990, 2190, 1875, 345);
    placeInTwips(FotoğrafıSilDüğmesi, 3990, 2610, 1875, 345);

    placeInTwips(EkleDüğmesi, 3510, 5220, 1485, 345);
    EkleDüğmesi->setText(QStringLiteral("&Yeni Ürün Ekle"));
    placeInTwips(DeğiştirDüğmesi, 5055, 5220, 1995, 345);
    DeğiştirDüğmesi->setText(QStringLiteral("Ürün Bilgilerini D&eğiştir"));
    placeInTwips(SilKaydetDüğmesi, 7125, 5220, 1275, 345);
    placeInTwips(KapatİptalDüğmesi, 8460, 5220, 1275, 345);
    // Keeps these three from becoming the button that Enter presses in a dialog.
    for (QPushButton* düğme : {AraDüğmesi, FotoğrafEkleDeğiştirDüğmesi, FotoğrafıSilDüğmesi}) düğme->setAutoDefault(false);

    SekmeSırası({ArananÜrünKutusu, AramaSeçeneği[0], AramaSeçeneği[1], AraDüğmesi, BulunanÜrünlerListesi, ÜrünKoduKutusu,
                 ÜreticiKoduKutusu, ÜrünAdıKutusu, BirimTürüKutusu, BirimAğırlığıKutusu, PaketlemeAdediKutusu,
                 AskılamaSayısıKutusu, AçıklamaKutusu, FotoğrafEkleDeğiştirDüğmesi, FotoğrafıSilDüğmesi, EkleDüğmesi,
                 DeğiştirDüğmesi, SilKaydetDüğmesi, KapatİptalDüğmesi});
    Etiket[0]->setBuddy(ArananÜrünKutusu);
    Etiket[1]->setBuddy(BulunanÜrünlerListesi);

    // The search box's rules get the same handler as the search button, so both ways of starting a
    // search pass through AraDüğmesi_Click.
    GirişKutusuKuralları(ArananÜrünKutusu, Etiket[0], Kural::F | Kural::A, {.ara = [this] { AraDüğmesi_Click(); }, .liste = nullptr});
    GirişKutusuKuralları(BulunanÜrünlerListesi, Etiket[1], Kural::L);

    Düzeni({.liste = BulunanÜrünlerListesi,
            .listeÇerçevesi = Çerçeve[0],
            .kayıtÇerçevesi = Çerçeve[1],
            .ilkKutu = ÜrünKoduKutusu,
            .boşListeOdağı = ArananÜrünKutusu,
            .iptalOdağı = ArananÜrünKutusu},
           {.silDüğmesi = QStringLiteral("Ürünü &Sil"),
            .listeBoş = QStringLiteral("'Bulunan Ürünler' listeniz BOŞ! Lütfen, önce arama yaparak ürün bulunuz."),
            .seçiniz = QStringLiteral("Lütfen, 'Bulunan Ürünler' listesinden bir ürün SEÇİNİZ!"),
            .silmeSorusu = QStringLiteral("Seçilen ürünü SİLMEK istediğinizden emin misiniz?")});
    // UrunNo becomes the item data of the found list, which SeçiliKaydıYükle reads back as the
    // product's number. The options are handed over by address; they are a member of this window
    // and live as long as it does.
    AramaTarafı({.kutu = ArananÜrünKutusu,
                 .seçenekler = &AramaSeçeneği,
                 .tablo = kTablo,
                 .anahtarAlanı = QStringLiteral("UrunNo"),
                 .adAlanı = QStringLiteral("UrunAdi"),
                 .kodAlanı = QStringLiteral("UrunKodu"),
                 .boşMetin = QStringLiteral("Aradığınız ürünü bulmanız için en az BİR HARF girmelisiniz!")});

    connect(AraDüğmesi, &QPushButton::clicked, this, &ÜrünİşlemleriFormu::AraDüğmesi_Click);
    connect(BulunanÜrünlerListesi, &controls::ListBox::clicked, this, &ÜrünİşlemleriFormu::BulunanÜrünlerListesi_Click);
    // After the apostrophe rule, which was attached first.
    connect(controls::FocusWatch::of(ÜrünAdıKutusu), &controls::FocusWatch::left, this,
            &ÜrünİşlemleriFormu::ÜrünAdıKutusu_LostFocus);
    // Whoever sets the full picture needs no further call: this signal brings the visible copy up
    // to date.
    connect(OrjinalFotoğrafKutusu, &controls::PictureBox::changed, this, &ÜrünİşlemleriFormu::OrjinalFotoğrafKutusu_Change);
    connect(FotoğrafEkleDeğiştirDüğmesi, &QPushButton::clicked, this, &ÜrünİşlemleriFormu::FotoğrafEkleDeğiştirDüğmesi_Click);
    connect(FotoğrafıSilDüğmesi, &QPushButton::clicked, this, &ÜrünİşlemleriFormu::FotoğrafıSilDüğmesi_Click);
}

void ÜrünİşlemleriFormu::Form_Load()
{
    // Emptied first, so that loading again does not list the units twice. The index is set to -1
    // at the end because a combo box selects the first item added to an empty list, and no unit
    // should appear before a product is shown.
    BirimTürüKutusu->clear();
    SonKullanılanlarıYükle(*BirimTürüKutusu, BirimTürleriBölümü);
    BirimTürüKutusu->setCurrentIndex(-1);
}

void ÜrünİşlemleriFormu::AraDüğmesi_Click()
{
    Ara(ArananÜrünKutusu->text());
}

void ÜrünİşlemleriFormu::BulunanÜrünlerListesi_Click()
{
    SeçiliKaydıGöster();
}

void ÜrünİşlemleriFormu::ÜrünAdıKutusu_LostFocus()
{
    // The name is one line however it was pasted: its tabs and line breaks become blanks.
    const QString ad = KesmeİşaretiniDeğiştir(entered::oneLine(ÜrünAdıKutusu->toPlainText()));
    // Written only when it differs, because setPlainText also resets the cursor and the undo
    // history. A name pasted as two lines, "Vida" and "M8", ends up as "Vida M8".
    if (ad != ÜrünAdıKutusu->toPlainText()) ÜrünAdıKutusu->setPlainText(ad);
}

void ÜrünİşlemleriFormu::OrjinalFotoğrafKutusu_Change()
{
    FotoğrafıSığdır(*OrjinalFotoğrafKutusu, *ÜrünFotoğrafıKutusu);
}

void ÜrünİşlemleriFormu::FotoğrafEkleDeğiştirDüğmesi_Click()
{
    FormuGöster(Formlar::Al<FotoğrafSeçFormu>(), this);
}

void ÜrünİşlemleriFormu::FotoğrafıSilDüğmesi_Click()
{
    // Only the screen and the path in memory change here; the stored product keeps its photo until
    // a save writes the empty path.
    ÜrünFotoğrafıKutusu->clear();
    FotoğrafBilgisi.clear();
}

void ÜrünİşlemleriFormu::KutularıBoşalt()
{
    for (QWidget* kutu : std::initializer_list<QWidget*>{ÜrünKoduKutusu, ÜreticiKoduKutusu, ÜrünAdıKutusu, BirimTürüKutusu,
                                                         BirimAğırlığıKutusu, PaketlemeAdediKutusu, AskılamaSayısıKutusu,
                                                         AçıklamaKutusu})
        KutuMetniVer(kutu, QString());
    // The path has to go with the picture: KayıtDeğerleri stores whatever FotoğrafBilgisi holds,
    // so a path left behind would be saved with the next product.
    ÜrünFotoğrafıKutusu->clear();
    FotoğrafBilgisi.clear();
}

void ÜrünİşlemleriFormu::SeçiliKaydıYükle()
{
    // Emptied before anything is read, so that a record that cannot be opened leaves empty boxes
    // and not the previous product's values.
    KutularıBoşalt();
    const int seçili = BulunanÜrünlerListesi->listIndex();
    if (seçili < 0) return;
    // Must be set before SeçiliKaydıAç, which opens KayıtSorgusu(), and that query is built from
    // this number.
    SeçiliÜrünNo = BulunanÜrünlerListesi->itemData(seçili);
    if (SeçiliKaydıAç()) {
        const auto alan = [](const char* ad) { return KayıtKümesi.field(QString::fromLatin1(ad)); };
        // Each field is a step of its own, so that a failure in one is kept from the fields after
        // it and from the close at the end.
        DenetimliAdım([&] { ÜrünKoduKutusu->setText(alan("UrunKodu").toText()); });
        DenetimliAdım([&] { ÜreticiKoduKutusu->setText(alan("UreticiKodu").toText()); });
        DenetimliAdım([&] { ÜrünAdıKutusu->setPlainText(alan("UrunAdi").toText()); });
        DenetimliAdım([&] { BirimTürüKutusu->setEditText(alan("BirimTuru").toText()); });
        DenetimliAdım([&] { BirimAğırlığıKutusu->setText(sayıMetni(alan("BirimAgirligi"), 2)); });
        DenetimliAdım([&] { PaketlemeAdediKutusu->setText(sayıMetni(alan("PaketlemeAdedi"), 0)); });
        DenetimliAdım([&] { AskılamaSayısıKutusu->setText(sayıMetni(alan("AskilamaSayisi"), 0)); });
        DenetimliAdım([&] { AçıklamaKutusu->setPlainText(alan("Aciklama").toText()); });
        DenetimliAdım([&] { FotoğrafBilgisi = alan("UrunFotografi").toText(); });
        DenetimliAdım([&] { KayıtKümesi.close(); });
        // After the close: an open read would hold every other desk's write while a message stands.
        if (!FotoğrafıYükle()) {
            // Starts over from the list selection. The missing path has normally been blanked by
            // now, so the second pass ends at the empty path; if another desk stored a different
            // one, that one is looked for in turn. The inner call also sets EskiÜrünKodu, hence
            // the plain return.
            SeçiliKaydıYükle();
            return;
        }
    }
    // KaydetmeDenetimleri compares this with the code the database finds, to recognise the
    // product's own. If the record could not be opened, the box is empty and so is this.
    EskiÜrünKodu = ÜrünKoduKutusu->text();
}

bool ÜrünİşlemleriFormu::FotoğrafıYükle()
{
    if (FotoğrafBilgisi.isEmpty()) return true;
    if (DosyaVarMı(FotoğrafBilgisi)) {
        // The result of the step is not used: a file that exists but cannot be shown as a picture
        // keeps its path. Only a missing file makes the product forget its photo.
        DenetimliAdım([&] { OrjinalFotoğrafKutusu->setPicture(ResimYükle(FotoğrafBilgisi)); });
        return true;
    }
    // A photo file that is gone: the product forgets it.
    MesajGöster(QStringLiteral("Ürün için seçtiğiniz fotoğraf dosyası bulunamadığı için fotoğraf bilgisi SİLİNECEK!\r\n\r\n"
                               "Bulunamayan Dosya: \"%1\"")
                    .arg(FotoğrafBilgisi),
                controls::Icon::Exclamation);
    bool duruyor = false;
    // Runs before FotoğrafBilgisi is cleared, because EksikFotoğrafıUnut compares the stored path
    // with it.
    const bool okundu = DenetimliAdım([&] { duruyor = EksikFotoğrafıUnut(); });
    FotoğrafBilgisi.clear();
    // False, meaning read again, only when the step succeeded and the product still exists. After
    // a failed step the stored path may still be the missing one, and reading again could repeat
    // the same message without end; a product that is gone has nothing to read.
    return !(okundu && duruyor);
}

bool ÜrünİşlemleriFormu::EksikFotoğrafıUnut() const
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    // The read, the comparison and the UPDATE share one transaction, so the path that is blanked
    // is the one just compared.
    jet::Transaction birlikte(veritabanı);
    jet::Recordset kayıt = veritabanı.openRecordset(
        QStringLiteral("SELECT UrunFotografi FROM %1 WHERE UrunNo= %2").arg(kTablo).arg(SeçiliÜrünNo), jet::RecordsetType::ForwardOnly);
    if (kayıt.eof()) return false;
    const bool aynı = kayıt.field(QStringLiteral("UrunFotografi")).toText() == FotoğrafBilgisi;
    kayıt.close();
    // Another desk has stored a different path, so nothing is written; true still makes the caller
    // read the product again and pick up that path.
    if (!aynı) return true;
    veritabanı.execute(QStringLiteral("UPDATE %1 SET UrunFotografi= '' WHERE UrunNo= %2").arg(kTablo).arg(SeçiliÜrünNo));
    birlikte.commit();
    return true;
}

QString ÜrünİşlemleriFormu::ListeMetni() const
{
    // The list shows the field it was searched by, so a product changed in a list found by code
    // keeps its code as the item text; otherwise its name is shown.
    return AramaAlanı == QStringLiteral("UrunKodu") ? ÜrünKoduKutusu->text() : ÜrünAdıKutusu->toPlainText();
}

const KayıtTürü& ÜrünİşlemleriFormu::ListelenenKayıtlar() const
{
    return ÜrünKaydı();
}

QString ÜrünİşlemleriFormu::KayıtSorgusu() const
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE UrunNo= %3").arg(alanListesi(), kTablo).arg(SeçiliÜrünNo);
}

std::vector<TanımlamaFormuDüzeni::SilmeEngeli> ÜrünİşlemleriFormu::SilmeEngelleri() const
{
    // One row with this UrunNo is enough to block the delete, which would otherwise leave entries
    // pointing to a product that no longer exists.
    return {{QStringLiteral("SELECT UrunNo FROM GirisIslemleriTablosu WHERE UrunNo=%1").arg(SeçiliÜrünNo),
             QStringLiteral("Bu üründen GİRİŞ yapıldığı için, önce bu giriş işlem(ler)ini silmeniz gerekir!")}};
}

QString ÜrünİşlemleriFormu::SilmeKomutu() const
{
    // The star after DELETE belongs to the Access dialect of SQL, which the Jet database reads.
    return QStringLiteral("DELETE * FROM %1 WHERE UrunNo=%2").arg(kTablo).arg(SeçiliÜrünNo);
}

bool ÜrünİşlemleriFormu::KaydetmeDenetimleri()
{
    // The code is unique ignoring case; the product's own code passes when the database gives it
    // back exactly as loaded, so a change of its letter case alone passes too.
    if (!Dolu(ÜrünKoduKutusu, QStringLiteral("ÜRÜN KODU")) ||
        !Tekil(QStringLiteral("SELECT UrunKodu FROM %1 WHERE UrunKodu= %2").arg(kTablo, jet::textLiteral(ÜrünKoduKutusu->text())),
               QStringLiteral("UrunKodu"), ÜrünKoduKutusu, QStringLiteral("ÜRÜN KODU"),
               [this](const QString& bulunan) { return bulunan == EskiÜrünKodu; }) ||
        !Dolu(ÜrünAdıKutusu, QStringLiteral("ÜRÜN ADI")))
        return false;
    QLineEdit* const sayılar[] = {BirimAğırlığıKutusu, PaketlemeAdediKutusu, AskılamaSayısıKutusu};
    // All three boxes are checked before the loop below changes any, so a refused save leaves
    // every number as it was typed.
    for (QLineEdit* sayı : sayılar)
        if (SayıSınırınıAşanıReddet(sayı)) return false;
    // A box without a number stores 0.
    for (QLineEdit* sayı : sayılar)
        if (!regional::parseNumber(sayı->text())) sayı->setText(QStringLiteral("0"));
    return true;
}

QStringList ÜrünİşlemleriFormu::KayıtDeğerleri() const
{
    // Numbers go as the boxes show them, in the regional form; the database reads them as numbers.
    QStringList değerler;
    // The order must be that of kAlanlar, since both statements pair values with fields by
    // position: the path is eighth here because UrunFotografi is eighth there. The unit comes from
    // currentText(), so one typed by hand counts as well as one picked from the list.
    for (const QString& değer : {ÜrünKoduKutusu->text(), ÜreticiKoduKutusu->text(), ÜrünAdıKutusu->toPlainText(),
                                 BirimTürüKutusu->currentText(), BirimAğırlığıKutusu->text(), PaketlemeAdediKutusu->text(),
                                 AskılamaSayısıKutusu->text(), FotoğrafBilgisi, AçıklamaKutusu->toPlainText()})
        değerler << jet::textLiteral(değer);
    return değerler;
}

QString ÜrünİşlemleriFormu::EklemeKomutu() const
{
    // UrunNo is not among the fields, so numbering a new product is left to the database. The
    // three texts go in with a single arg() call, so a "%1" typed into a box is not taken for a
    // placeholder.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(kTablo, alanListesi(), KayıtDeğerleri().join(QStringLiteral(", ")));
}

QString ÜrünİşlemleriFormu::DeğiştirmeKomutu() const
{
    const QStringList değerler = KayıtDeğerleri();
    QStringList atamalar;
    // A value beyond the ninth would read past the end of kAlanlar, so the two lists must grow
    // together.
    for (int i = 0; i < değerler.size(); ++i) atamalar << QString::fromLatin1(kAlanlar[i]) + QStringLiteral("= ") + değerler.at(i);
    // One pass of arg(): a value holding "%3" stays as it is.
    return QStringLiteral("UPDATE %1 SET %2 WHERE UrunNo=%3")
        .arg(kTablo, atamalar.join(QStringLiteral(", ")), QString::number(SeçiliÜrünNo));
}

void ÜrünİşlemleriFormu::KayıttanSonra()
{
    // The unit is remembered before the new search, because Ara empties the record boxes and the
    // unit would be gone. The name is safe from that, as toPlainText() returns a copy.
    SonKullanılanlaraEkle(*BirimTürüKutusu, BirimTürleriBölümü);
    YenidenAra(ÜrünAdıKutusu->toPlainText());
}
