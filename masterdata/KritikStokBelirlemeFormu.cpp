/*
 * Runs a window that shows and stores one stock level per warehouse and product pair. Choosing a
 * warehouse starts a job for its products and then reads two totals; choosing a product reads its
 * level and weight and remembers the level in gösterilen_. Saving checks both selections and the
 * number, then compares the stored level with the remembered one in a transaction before it
 * writes. Database work runs in guarded steps, so one failed read leaves its box empty and the
 * rest goes on.
 */
#include "masterdata/KritikStokBelirlemeFormu.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/SecilenKayit.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/FocusWatch.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

// A field shown with two decimals in the regional format; a value that is not a number fails, so
// the box it was meant for stays empty.
QString ikiOndalıklı(const jet::Value& değer)
{
    if (!değer.isNumber()) throw sys::RunTimeError(sys::runtime::kTypeMismatch, QStringLiteral("Tür uyuşmazlığı"));
    return regional::formatNumber(değer.toDouble(), 2);
}

// Empties the box first, so that a value that fails to show leaves it empty.
void kutuyaYaz(QLineEdit* kutu, const std::function<jet::Value()>& değer)
{
    kutu->clear();
    // The value is fetched inside the step too, so a failing read ends the same way as a failing
    // format.
    DenetimliAdım([&] { kutu->setText(ikiOndalıklı(değer())); });
}

// The level of the row a recordset stands on, in hundredths; none past its last row.
std::optional<qint64> seviye(const jet::Recordset& kayıt)
{
    // A pair without a row and a pair with the level 0 stay different: the first gives no value,
    // the second gives 0.
    if (kayıt.eof()) return std::nullopt;
    // Whole hundredths compare exactly, where two doubles of the same level might differ in their
    // last digits; 12.5 becomes 1250.
    return regional::cents(kayıt.field(QStringLiteral("KritikStokMiktari")).toDouble());
}

// Makes a box that only shows a value: it takes neither typing nor focus, so Tab and the mouse
// pass it by. The parent widget owns it.
QLineEdit* göstergeKutusu(QWidget* sahip)
{
    auto* kutu = new QLineEdit(sahip);
    kutu->setReadOnly(true);
    kutu->setFocusPolicy(Qt::NoFocus);
    kutu->setAlignment(Qt::AlignRight);
    return kutu;
}

// A box's limit bounds typing only: the level written anew on leaving stays whole.
QLineEdit* sınırlıKutu(QWidget* sahip, int enÇok)
{
    auto* kutu = new QLineEdit(sahip);
    controls::limitTyping(kutu, enÇok);
    return kutu;
}

}  // namespace

// The controls start as children of the window itself; DenetimleriYerleştir moves them into their
// frames and panels afterwards.
KritikStokBelirlemeFormu::KritikStokBelirlemeFormu()
    : DepoBulKutusu(sınırlıKutu(this, 255)),
      ÜrünBulKutusu(sınırlıKutu(this, 255)),
      ToplamÜrünAğırlığıKutusu(göstergeKutusu(this)),
      ToplamKritikStokAğırlığıKutusu(göstergeKutusu(this)),
      ÜrünKritikStokAğırlığıKutusu(göstergeKutusu(this)),
      KritikStokMiktarıKutusu(sınırlıKutu(this, 20)),
      KaydetDüğmesi(new QPushButton(QStringLiteral("Kaydet"), this)),
      KapatDüğmesi(new QPushButton(QStringLiteral("Kapat (Esc)"), this))
{
    setWindowTitle(QStringLiteral("Kritik Stok Belirleme"));
    // The two lists and the two option arrays are inherited members, which an initializer list
    // cannot set. They must exist before the placement and the entry rules below, which use them.
    DepoListesi = new controls::ListBox(this);
    ÜrünListesi = new controls::ListBox(this);
    DepoKoduAdıSeçeneği = new controls::OptionArray(2, this);
    ÜrünKoduAdıSeçeneği = new controls::OptionArray(2, this);
    DenetimleriYerleştir();

    (*DepoKoduAdıSeçeneği)[0]->setChecked(true);
    (*ÜrünKoduAdıSeçeneği)[0]->setChecked(true);
    // There is nothing to save until a number is typed; KritikStokMiktarıKutusu_Change then
    // enables the button.
    KaydetDüğmesi->setEnabled(false);
    KaydetDüğmesi->setAutoDefault(false);
    KapatDüğmesi->setAutoDefault(false);
    controls::WindowKeys::of(this)->setCancelButton(KapatDüğmesi);

    GirişKutusuKuralları(DepoListesi, Etiket[0], Kural::L | Kural::E);
    GirişKutusuKuralları(DepoBulKutusu, Etiket[1], Kural::L | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = DepoListesi});
    GirişKutusuKuralları(ÜrünListesi, Etiket[2], Kural::L | Kural::E);
    GirişKutusuKuralları(ÜrünBulKutusu, Etiket[3], Kural::F | Kural::E | Kural::U | Kural::B, {.ara = {}, .liste = ÜrünListesi});
    GirişKutusuKuralları(KritikStokMiktarıKutusu, Etiket[7], Kural::F | Kural::E | Kural::S2);
    // Connected last, so that nothing the set-up above does to the controls reaches the handlers.
    OlaylarıBağla();
}

void KritikStokBelirlemeFormu::DenetimleriYerleştir()
{
    const QString etiketler[] = {
        QStringLiteral("Ürünün Bulunduğu &Depo :"), QStringLiteral("Depo &Bul :"),
        QStringLiteral("Ürü&nler :"),               QStringLiteral("Ürün B&ul :"),
        QStringLiteral("Toplam (Depo) Ağırlık :"),  QStringLiteral("Toplam Kritik Stok Ağırlığı :"),
        QStringLiteral("Ürün Kritik Stok Ağırlığı :"), QStringLiteral("Kritik Stok Miktarı :"),
    };
    // The loop is bounded by the label array, not by the text table, so the table needs at least
    // as many entries as there are labels, 8 at present.
    for (int i = 0; i < Etiket.count(); ++i) Etiket[i]->setText(etiketler[i]);
    // A label's & key moves the focus to its buddy: Alt+D goes to the warehouse list. The labels
    // without an & need no buddy.
    Etiket[0]->setBuddy(DepoListesi);
    Etiket[1]->setBuddy(DepoBulKutusu);
    Etiket[2]->setBuddy(ÜrünListesi);
    Etiket[3]->setBuddy(ÜrünBulKutusu);
    Çerçeve[0]->setTitle(QStringLiteral("Ürün Seçimi "));
    Çerçeve[1]->setTitle(QStringLiteral("Kritik Stok Bilgileri "));
    Çerçeve[2]->setTitle(QStringLiteral("Kritk Stok Girişi "));
    (*DepoKoduAdıSeçeneği)[0]->setText(QStringLiteral("Depo Adına Göre Listele "));
    (*DepoKoduAdıSeçeneği)[1]->setText(QStringLiteral("Depo Koduna Göre Listele "));
    (*ÜrünKoduAdıSeçeneği)[0]->setText(QStringLiteral("Ürün Adına Göre Listele "));
    (*ÜrünKoduAdıSeçeneği)[1]->setText(QStringLiteral("Ürün Koduna Göre Listele "));

    using controls::placeInTwips;
    controls::fixClientSizeInTwips(this, 8940, 5580);

    // One column per list in the choice frame: its label, the list, its display options on a panel
    // of their own (the options of one panel choose among themselves) and its find box.
    placeInTwips(Çerçeve[0], 120, 90, 8700, 3660);
    // The argument etiket is the index of the list's label, and the find box's label is the one
    // after it: 0 and 1 for warehouses, 2 and 3 for products.
    const auto listeSütunu = [this](int sol, int etiket, controls::ListBox* liste, controls::OptionArray* seçenek,
                                    QFrame* altlık, QLineEdit* bul) {
        // Moved into the frame before being placed, because a child's position counts from the
        // corner of its parent.
        for (QWidget* denetim : std::initializer_list<QWidget*>{Etiket[etiket], liste, altlık, Etiket[etiket + 1], bul})
            denetim->setParent(Çerçeve[0]);
        placeInTwips(Etiket[etiket], sol, 270, 4020, 240);
        placeInTwips(liste, sol, 510, 4020, 1950);
        placeInTwips(altlık, sol, 2520, 4020, 540);
        for (int i = 0; i < 2; ++i) {
            (*seçenek)[i]->setParent(altlık);
            // The options stand at 15 and 270; the second ends at 525, inside the panel's height
            // of 540.
            placeInTwips((*seçenek)[i], 60, 15 + i * 255, 3900, 255);
        }
        EtiketYerleştir(Etiket[etiket + 1], sol, 3210);
        // 1200 plus 2820 makes 4020, so the find box ends flush with the list above it.
        placeInTwips(bul, sol + 1200, 3150, 2820, 315);
    };
    listeSütunu(150, 0, DepoListesi, DepoKoduAdıSeçeneği, Altlık[0], DepoBulKutusu);
    listeSütunu(4380, 2, ÜrünListesi, ÜrünKoduAdıSeçeneği, Altlık[1], ÜrünBulKutusu);

    ÇerçeveYerleştir(Çerçeve[1], Altlık[2], 120, 3840, 4800, 1620, 1290);
    // The order follows labels 4 to 6. Swapping two boxes here would show a weight beside the
    // wrong caption.
    QLineEdit* const ağırlıkKutuları[] = {ToplamÜrünAğırlığıKutusu, ToplamKritikStokAğırlığıKutusu, ÜrünKritikStokAğırlığıKutusu};
    for (int satır = 0; satır < 3; ++satır) {
        Etiket[4 + satır]->setParent(Altlık[2]);
        EtiketYerleştir(Etiket[4 + satır], 0, 60 + satır * 420);
        ağırlıkKutuları[satır]->setParent(Altlık[2]);
        // The boxes stand at 15, 435 and 855, each 45 higher than its label at 60, 480 and 900.
        placeInTwips(ağırlıkKutuları[satır], 2760, 15 + satır * 420, 1800, 315);
    }

    ÇerçeveYerleştir(Çerçeve[2], Altlık[3], 5040, 3840, 3780, 780, 450);
    Etiket[7]->setParent(Altlık[3]);
    EtiketYerleştir(Etiket[7], 0, 75);
    KritikStokMiktarıKutusu->setParent(Altlık[3]);
    placeInTwips(KritikStokMiktarıKutusu, 1860, 15, 1680, 315);

    placeInTwips(Altlık[4], 5040, 4740, 3780, 720);
    KaydetDüğmesi->setParent(Altlık[4]);
    placeInTwips(KaydetDüğmesi, 540, 180, 1515, 375);
    KapatDüğmesi->setParent(Altlık[4]);
    placeInTwips(KapatDüğmesi, 2160, 180, 1515, 375);

    // Follows the order in which a save needs the input: warehouse, product, level, button. The
    // weight boxes are left out, as they take no focus.
    SekmeSırası({DepoListesi, (*DepoKoduAdıSeçeneği)[0], (*DepoKoduAdıSeçeneği)[1], DepoBulKutusu, ÜrünListesi,
                 (*ÜrünKoduAdıSeçeneği)[0], (*ÜrünKoduAdıSeçeneği)[1], ÜrünBulKutusu, KritikStokMiktarıKutusu, KaydetDüğmesi,
                 KapatDüğmesi});
}

void KritikStokBelirlemeFormu::OlaylarıBağla()
{
    connect(DepoKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { DepoKoduAdıSeçeneği_Click(); });
    connect(DepoListesi, &controls::ListBox::clicked, this, [this] { DepoListesi_Click(); });
    connect(ÜrünKoduAdıSeçeneği, &controls::OptionArray::clicked, this, [this] { ÜrünKoduAdıSeçeneği_Click(); });
    connect(ÜrünListesi, &controls::ListBox::clicked, this, [this] { ÜrünListesi_Click(); });
    connect(KaydetDüğmesi, &QPushButton::clicked, this, [this] { KaydetDüğmesi_Click(); });
    connect(KapatDüğmesi, &QPushButton::clicked, this, [this] { KapatDüğmesi_Click(); });
    connect(KritikStokMiktarıKutusu, &QLineEdit::textChanged, this, [this] { KritikStokMiktarıKutusu_Change(); });
}

// Gives the panels the window's own colour and makes them paint it. A plain QFrame does not fill
// its background, so the group box behind it would show through, and some styles shade that
// differently.
void KritikStokBelirlemeFormu::Form_Load()
{
    const QColor zemin = palette().color(QPalette::Window);
    for (int i = 0; i < Altlık.count(); ++i) {
        QPalette renkler = Altlık[i]->palette();
        renkler.setColor(QPalette::Window, zemin);
        Altlık[i]->setPalette(renkler);
        Altlık[i]->setAutoFillBackground(true);
    }
}

// Clearing the level box also fires its change handler, which leaves the save button alone unless
// the user is in that box.
void KritikStokBelirlemeFormu::KutularıBoşalt()
{
    ToplamÜrünAğırlığıKutusu->clear();
    ToplamKritikStokAğırlığıKutusu->clear();
    ÜrünKritikStokAğırlığıKutusu->clear();
    KritikStokMiktarıKutusu->clear();
}

// The number means something only while a row is chosen; listIndex is below zero otherwise.
int KritikStokBelirlemeFormu::SeçiliDepoNo() const
{
    return DepoListesi->itemData(DepoListesi->listIndex());
}

int KritikStokBelirlemeFormu::SeçiliÜrünNo() const
{
    return ÜrünListesi->itemData(ÜrünListesi->listIndex());
}

// The products and the weights belong to the warehouse chosen so far, and refilling the list drops
// that choice. They are emptied first, so that nothing is left on show without its warehouse, even
// when the job fails.
void KritikStokBelirlemeFormu::DepoKoduAdıSeçeneği_Click()
{
    KutularıBoşalt();
    ÜrünListesi->clear();
    DenetimliAdım([&] { İlerlemeİşiniÇalıştır(kDepoListesiİşi, this); });
}

// Also serves as the window's refresh: the product display options and a finished save call it to
// read the products and both totals again.
void KritikStokBelirlemeFormu::DepoListesi_Click()
{
    KutularıBoşalt();
    if (DepoListesi->listIndex() < 0) {
        ÜrünListesi->clear();
        return;
    }
    // A warehouse deleted since it was listed ends the choice here, before its products and totals
    // are asked for.
    if (!SeçilenKayıtDuruyor(DepoListesi, DepoKaydı())) return;
    DenetimliAdım([&] {
        // The job gets the warehouse through this static member, so it has to be set before the
        // job starts.
        İlerlemeGösterFormu::DepoNoBilgisi = SeçiliDepoNo();
        İlerlemeİşiniÇalıştır(kDepoÜrünleriİşi, this);
    });
    // The job's result is not looked at: each total is read through steps of its own and is tried
    // even after a failed listing.
    AğırlığıYaz(QStringLiteral("ToplamAgirlikBulSorgusu"), ToplamÜrünAğırlığıKutusu);
    AğırlığıYaz(QStringLiteral("ToplamKritikStokAgirligiBulSorgusu"), ToplamKritikStokAğırlığıKutusu);
}

void KritikStokBelirlemeFormu::AğırlığıYaz(const QString& sorguAdı, QLineEdit* kutu)
{
    // The query and the recordset stand outside the steps, because opening, reading and closing
    // are separate steps that share them.
    std::optional<jet::QueryDef> sorgu;
    jet::Recordset kayıtlar;
    DenetimliAdım([&] {
        sorgu.emplace(AçıkVeritabanı().queryDef(sorguAdı));
        sorgu->setParameter(0, jet::Value(static_cast<qint64>(SeçiliDepoNo())));
        kayıtlar = sorgu->openRecordset(jet::RecordsetType::Snapshot);
    });
    kutuyaYaz(kutu, [&] { return kayıtlar.field(QStringLiteral("ToplamAgirlikBilgisi")); });
    DenetimliAdım([&] { kayıtlar.close(); });
    // The query is released only after the recordset opened from it has been closed.
    sorgu.reset();
}

// Running the whole warehouse choice again is what lists the products anew. The chosen product is
// lost with it; without a chosen warehouse the boxes and the product list are just emptied.
void KritikStokBelirlemeFormu::ÜrünKoduAdıSeçeneği_Click()
{
    DepoListesi_Click();
}

void KritikStokBelirlemeFormu::ÜrünListesi_Click()
{
    // Forgotten before anything else, so that an early return or a failed read below leaves no
    // level of the previous product behind for a save to be compared with.
    gösterilen_.reset();
    if (ÜrünListesi->listIndex() < 0) {
        ÜrünKritikStokAğırlığıKutusu->clear();
        KritikStokMiktarıKutusu->clear();
        return;
    }
    if (!SeçilenKayıtDuruyor(ÜrünListesi, ÜrünKaydı())) return;
    jet::Recordset kayıtlar;
    // A level of 20 for a product with the unit weight 1.5 gives the weight 30. The LEFT JOIN
    // keeps the level's row even when the product has none; the weight is then Null and its box
    // stays empty, while the level still shows.
    DenetimliAdım([&] {
        kayıtlar = AçıkVeritabanı().openRecordset(
            QStringLiteral("SELECT KritikStokBilgileriTablosu.KritikStokMiktari, ") +
                QStringLiteral("[KritikStokMiktari]*[BirimAgirligi] AS KritikStokAgirligi ") +
                QStringLiteral("FROM KritikStokBilgileriTablosu LEFT JOIN UrunBilgileriTablosu ON "
                               "KritikStokBilgileriTablosu.UrunNo = UrunBilgileriTablosu.UrunNo ") +
                QStringLiteral("WHERE KritikStokBilgileriTablosu.DepoNo= ") + QString::number(SeçiliDepoNo()) +
                QStringLiteral(" AND ") + QStringLiteral("KritikStokBilgileriTablosu.UrunNo= ") +
                QString::number(SeçiliÜrünNo()) + QStringLiteral(" ") +
                QStringLiteral("GROUP BY KritikStokBilgileriTablosu.KritikStokMiktari, ") +
                QStringLiteral("UrunBilgileriTablosu.BirimAgirligi"),
            jet::RecordsetType::ForwardOnly);
    });
    // A pair without a row is an ordinary case, a level not set yet, so the boxes are emptied
    // without a message.
    if (DenetimliKoşul([&] { return kayıtlar.eof(); })) {
        ÜrünKritikStokAğırlığıKutusu->clear();
        KritikStokMiktarıKutusu->clear();
    } else {
        kutuyaYaz(ÜrünKritikStokAğırlığıKutusu, [&] { return kayıtlar.field(QStringLiteral("KritikStokAgirligi")); });
        kutuyaYaz(KritikStokMiktarıKutusu, [&] { return kayıtlar.field(QStringLiteral("KritikStokMiktari")); });
    }
    // Must come before the close, as it reads the row the boxes were filled from. With no row it
    // remembers an empty level, which is not the same as remembering nothing: a row that another
    // user adds later is then noticed as a change.
    DenetimliAdım([&] { gösterilen_ = GösterilenSeviye{SeçiliDepoNo(), SeçiliÜrünNo(), seviye(kayıtlar)}; });
    DenetimliAdım([&] { kayıtlar.close(); });
}

void KritikStokBelirlemeFormu::KaydetDüğmesi_Click()
{
    if (DepoListesi->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, ürünün bulunduğu DEPOYU listeden seçiniz!"), controls::Icon::Information);
        DepoListesi->setFocus();
        return;
    }
    if (ÜrünListesi->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, listeden bir ÜRÜN seçiniz!"), controls::Icon::Information);
        ÜrünListesi->setFocus();
        return;
    }
    // The level box may hold what the window wrote into it for another product, empty included,
    // or pasted text: only a number is ever stored.
    const QString miktar = KritikStokMiktarıKutusu->text();
    if (!regional::parseNumber(miktar)) {
        MesajGöster(QStringLiteral("Lütfen, KRİTİK STOK MİKTARINI sayı olarak giriniz!"), controls::Icon::Information);
        KritikStokMiktarıKutusu->setFocus();
        return;
    }
    if (SayıSınırınıAşanıReddet(KritikStokMiktarıKutusu)) return;
    // Switched off before the write, so whatever the outcome, the next save needs fresh typing in
    // the level box.
    KaydetDüğmesi->setEnabled(false);

    // A step that fails leaves this starting value as it is, so the window then reads everything
    // again from the database, just as after a write.
    Kaydetme sonuç = Kaydetme::Yazıldı;
    DenetimliAdım([&] { sonuç = SeviyeyiYaz(miktar); });
    switch (sonuç) {
    case Kaydetme::DepoSilinmiş:
        SilinmişSeçimiÇıkar(DepoListesi, DepoKaydı());
        DepoListesi->setFocus();
        return;
    case Kaydetme::ÜrünSilinmiş:
        SilinmişSeçimiÇıkar(ÜrünListesi, ÜrünKaydı());
        ÜrünListesi->setFocus();
        return;
    case Kaydetme::SeviyeDeğişmiş:
        // The level as it stands now, and the warehouse's critical weight that counts it.
        AğırlığıYaz(QStringLiteral("ToplamKritikStokAgirligiBulSorgusu"), ToplamKritikStokAğırlığıKutusu);
        // Reads the level and remembers it anew, so the next save is compared with what the user
        // now sees. It runs before the message, so that the current level is already on show
        // behind it.
        ÜrünListesi_Click();
        MesajGöster(BaşkaKullanıcıDeğiştirdiMesajı(QStringLiteral("Bu ürünün kritik stok miktarı, ekranda gösterildikten sonra")),
                    controls::Icon::Information);
        KritikStokMiktarıKutusu->setFocus();
        return;
    case Kaydetme::Yazıldı:
        // The chosen product's level counts in the warehouse's critical weight, so the totals are
        // read again along with the product list.
        DepoListesi_Click();
        return;
    }
}

// The warehouse, the product and the level are read and written under the write lock: a level is
// never stored for a warehouse or a product another user deleted since they were listed, nor over
// one that another user set after the window showed the pair's. Run as one step, so that a
// failure rolls it back before the error box waits for the user.
KritikStokBelirlemeFormu::Kaydetme KritikStokBelirlemeFormu::SeviyeyiYaz(const QString& miktar)
{
    const QString depoNo = QString::number(SeçiliDepoNo());
    const QString ürünNo = QString::number(SeçiliÜrünNo());
    jet::Connection& veritabanı = AçıkVeritabanı();
    // The early returns below come before any write, and they leave the transaction uncommitted.
    jet::Transaction işlem(veritabanı);
    if (!KayıtVar(DepoKaydı().tablo, DepoKaydı().anahtarAlanı, depoNo)) return Kaydetme::DepoSilinmiş;
    if (!KayıtVar(ÜrünKaydı().tablo, ÜrünKaydı().anahtarAlanı, ürünNo)) return Kaydetme::ÜrünSilinmiş;
    // A dynaset, because a row that is found gets edited in place.
    jet::Recordset kayıt = veritabanı.openRecordset(QStringLiteral("SELECT KritikStokMiktari FROM KritikStokBilgileriTablosu ") +
                                                        QStringLiteral("WHERE DepoNo= ") + depoNo + QStringLiteral(" AND ") +
                                                        QStringLiteral("UrunNo=") + ürünNo,
                                                    jet::RecordsetType::Dynaset);
    // The remembered level counts only for the pair it was read for. Shown as 12.5 and stored as
    // 15 by now, 1250 meets 1500 and the save is refused; so is one where the row has since
    // appeared or vanished, as an empty level equals only another empty one.
    if (gösterilen_ && gösterilen_->depoNo == SeçiliDepoNo() && gösterilen_->ürünNo == SeçiliÜrünNo() &&
        seviye(kayıt) != gösterilen_->seviye)
        return Kaydetme::SeviyeDeğişmiş;
    if (!kayıt.eof()) {
        kayıt.edit();
        kayıt.setField(QStringLiteral("KritikStokMiktari"), miktar);
        kayıt.update();
        kayıt.close();
    } else {
        kayıt.close();
        // The level is quoted because a decimal comma, as in 12,5, would otherwise split it into
        // two values of the list.
        veritabanı.execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (") + QStringLiteral("DepoNo, ") +
                           QStringLiteral("UrunNo, ") + QStringLiteral("KritikStokMiktari) ") + QStringLiteral("VALUES (") +
                           depoNo + QStringLiteral(", ") + ürünNo + QStringLiteral(", ") + QStringLiteral("'") + miktar +
                           QStringLiteral("')"));
    }
    işlem.commit();
    return Kaydetme::Yazıldı;
}

void KritikStokBelirlemeFormu::KapatDüğmesi_Click()
{
    close();
}

// The save handler tests the number again, since the button can stay enabled from earlier typing
// while the window puts another text into the box.
void KritikStokBelirlemeFormu::KritikStokMiktarıKutusu_Change()
{
    // Only typing changes the button: the texts the window writes itself leave it as it is. A key
    // that leaves the text no number is taken back by the box's own number rule.
    HatasızAdım([&] {
        if (controls::FocusWatch::of(KritikStokMiktarıKutusu)->isInside())
            KaydetDüğmesi->setEnabled(regional::parseNumber(KritikStokMiktarıKutusu->text()).has_value());
    });
}
