/*
 * Drives a window with a list of records on one side and the boxes of one record on the other.
 * İşlemKipi holds the mode, 0 for browsing, 1 for adding and 2 for changing, and the delete and
 * close buttons turn into save and cancel outside browsing. Düzeni has to hand over the controls
 * and texts before a button is used, and AramaTarafı the search settings before a search.
 * SeçiliKaydıGöster remembers the record as shown; a change or a delete reads it again in its
 * transaction and goes on only if it still matches.
 */
#include "masterdata/TanimlamaFormuDuzeni.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/ListeDoldurma.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Regional.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kKaydet = QStringLiteral("Kaydet");
const QString kİptal = QStringLiteral("İptal");
const QString kKapat = QStringLiteral("Kapat (Esc)");

void bilgiVer(const QString& metin)
{
    MesajGöster(metin, controls::Icon::Information);
}

// A change or a delete refused because another desk changed the record since it was shown.
void BaşkaKullanıcıDeğiştirdi()
{
    bilgiVer(BaşkaKullanıcıDeğiştirdiMesajı(QStringLiteral("Bu kayıt, ekranda gösterildikten sonra")));
}

// The focus goes to the control when it can take it: a disabled search side keeps it where it is.
void OdakVer(QWidget* denetim)
{
    if (denetim && denetim->isEnabled()) denetim->setFocus(Qt::OtherFocusReason);
}

// A stored field as another desk may have left it: numbers to the hundredth, the rest exactly.
bool AynıDeğer(const jet::Value& bir, const jet::Value& öbür)
{
    // 2.5 and 2.501 count as the same, 2.5 and 2.51 do not. A number against a text falls through
    // to the exact comparison.
    if (bir.isNumber() && öbür.isNumber()) return regional::cents(bir.toDouble()) == regional::cents(öbür.toDouble());
    return bir == öbür;
}

}  // namespace

TanımlamaFormuDüzeni::TanımlamaFormuDüzeni(QWidget* sahip)
    : Pencere(sahip),
      EkleDüğmesi(new QPushButton(this)),
      DeğiştirDüğmesi(new QPushButton(this)),
      SilKaydetDüğmesi(new QPushButton(this)),
      KapatİptalDüğmesi(new QPushButton(this))
{
    // In a dialog, Enter in an entry box presses an auto-default button, which could start a
    // delete or a save unasked.
    for (QPushButton* düğme : {EkleDüğmesi, DeğiştirDüğmesi, SilKaydetDüğmesi, KapatİptalDüğmesi}) düğme->setAutoDefault(false);
    // Esc presses this button in both modes, so it closes the window while browsing but only
    // abandons the input while editing.
    controls::WindowKeys::of(this)->setCancelButton(KapatİptalDüğmesi);

    connect(EkleDüğmesi, &QPushButton::clicked, this, &TanımlamaFormuDüzeni::EkleDüğmesi_Click);
    connect(DeğiştirDüğmesi, &QPushButton::clicked, this, &TanımlamaFormuDüzeni::DeğiştirDüğmesi_Click);
    connect(SilKaydetDüğmesi, &QPushButton::clicked, this, &TanımlamaFormuDüzeni::SilKaydetDüğmesi_Click);
    connect(KapatİptalDüğmesi, &QPushButton::clicked, this, &TanımlamaFormuDüzeni::KapatİptalDüğmesi_Click);
}

// Ends in the browsing layout, which already uses the frames and the delete caption, so both
// copies come first.
void TanımlamaFormuDüzeni::Düzeni(const Denetimler& denetimler, const Metinler& metinler)
{
    d_ = denetimler;
    m_ = metinler;
    GözatmaDüzeni();
}

void TanımlamaFormuDüzeni::AramaTarafı(const Arama& arama)
{
    arama_ = arama;
}

// Only one side is enabled at a time. With the list disabled, the selection cannot move to another
// record while one is being edited. The mode itself is set by the callers.
void TanımlamaFormuDüzeni::DüzenKur(bool düzenleme)
{
    for (QWidget* liste : {d_.listeÇerçevesi, static_cast<QWidget*>(EkleDüğmesi), static_cast<QWidget*>(DeğiştirDüğmesi)})
        liste->setEnabled(!düzenleme);
    d_.kayıtÇerçevesi->setEnabled(düzenleme);
    SilKaydetDüğmesi->setText(düzenleme ? kKaydet : m_.silDüğmesi);
    KapatİptalDüğmesi->setText(düzenleme ? kİptal : kKapat);
}

void TanımlamaFormuDüzeni::GözatmaDüzeni()
{
    DüzenKur(false);
}

void TanımlamaFormuDüzeni::EkleDüğmesi_Click()
{
    İşlemKipi = 1;
    // The record side is enabled before the focus is given, as OdakVer passes over a disabled box.
    DüzenKur(true);
    KutularıBoşalt();
    OdakVer(d_.ilkKutu);
}

bool TanımlamaFormuDüzeni::SeçimVar()
{
    if (d_.liste->count() == 0) {
        bilgiVer(m_.listeBoş);
        OdakVer(d_.boşListeOdağı);
        return false;
    }
    // An empty first box counts as no choice even with a row selected, since no record is shown
    // then to change or delete.
    if (d_.liste->listIndex() < 0 || KutuMetni(d_.ilkKutu).isEmpty()) {
        bilgiVer(m_.seçiniz);
        OdakVer(d_.liste);
        return false;
    }
    return true;
}

void TanımlamaFormuDüzeni::DeğiştirDüğmesi_Click()
{
    if (!SeçimVar()) return;
    İşlemKipi = 2;
    DüzenKur(true);
    OdakVer(d_.ilkKutu);
}

void TanımlamaFormuDüzeni::SilKaydetDüğmesi_Click()
{
    // The mode decides, never the caption.
    if (İşlemKipi == 0) Sil();
    else Kaydet();
}

void TanımlamaFormuDüzeni::Sil()
{
    if (!SeçimVar()) return;
    // The blockers are asked before the question too, so that nobody answers it in vain. A blocker
    // that cannot be read blocks: nothing is deleted unchecked.
    QString engel;
    if (!DenetimliAdım([&] { engel = EngelMesajı(); })) return;
    if (!engel.isEmpty()) {
        bilgiVer(engel);
        return;
    }
    if (MesajGöster(m_.silmeSorusu, controls::Icon::Question, controls::Buttons::YesNo, controls::Answer::No) !=
        controls::Answer::Yes)
        return;
    // SilmeyiYaz fills these two by reference: the record as it stands now, and the blocker's
    // message if there is one.
    KayıtlıAlanlar şimdiki;
    Silme sonuç = Silme::Silindi;
    // A delete the database refused leaves the record in the list.
    if (!DenetimliAdım([&] { sonuç = SilmeyiYaz(şimdiki, engel); })) return;
    switch (sonuç) {
    case Silme::Engellendi:
        bilgiVer(engel);
        return;
    case Silme::Değişti: {
        BaşkaKullanıcıDeğiştirdi();
        SeçiliKaydıGöster();
        // The index is taken after the reload, and the row's text is renewed only if a row is
        // still chosen; the other desk may have changed the name it shows.
        const int seçili = d_.liste->listIndex();
        if (seçili >= 0) d_.liste->item(seçili)->setText(ListeMetni());
        OdakVer(d_.liste);
        return;
    }
    case Silme::Silindi:
    case Silme::Yok:
        // One that another desk deleted meanwhile is gone as the user wanted: nothing to tell.
        SeçiliÖğeyiKaldır();
        return;
    }
}

// The first query that finds a row decides the message, so the order of the blockers matters; an
// empty text means none. Errors are left to the callers, whose guarded steps then stop the delete.
QString TanımlamaFormuDüzeni::EngelMesajı() const
{
    for (const SilmeEngeli& engel : SilmeEngelleri()) {
        jet::Recordset kayıtlar = AçıkVeritabanı().openRecordset(engel.sorgu, jet::RecordsetType::ForwardOnly);
        const bool engelli = !kayıtlar.eof();
        kayıtlar.close();
        if (engelli) return engel.mesaj;
    }
    return {};
}

TanımlamaFormuDüzeni::Silme TanımlamaFormuDüzeni::SilmeyiYaz(KayıtlıAlanlar& şimdiki, QString& engel)
{
    jet::Transaction birlikte(AçıkVeritabanı());
    // A mismatch has two meanings: fields were read, so the record changed, or none were, so it is
    // gone.
    if (!GösterildiğiGibi(şimdiki)) return şimdiki ? Silme::Değişti : Silme::Yok;
    // Asked again inside the transaction, since a blocker may have appeared while the question
    // waited for its answer.
    engel = EngelMesajı();
    if (!engel.isEmpty()) return Silme::Engellendi;
    AçıkVeritabanı().execute(SilmeKomutu());
    birlikte.commit();
    return Silme::Silindi;
}

void TanımlamaFormuDüzeni::SeçiliÖğeyiKaldır()
{
    // Kept before the removal, which takes the selection away. Removing row 3 selects row 2,
    // removing row 0 selects the new row 0, and removing the last one left empties the boxes.
    SeçiliSıraNo = d_.liste->listIndex();
    d_.liste->removeItem(SeçiliSıraNo);
    if (d_.liste->count() > 0) d_.liste->setListIndex(SeçiliSıraNo > 0 ? SeçiliSıraNo - 1 : 0);
    else KutularıBoşalt();
    OdakVer(d_.liste);
}

bool TanımlamaFormuDüzeni::Dolu(QWidget* kutu, const QString& alanAdı)
{
    if (!KutuMetni(kutu).isEmpty()) return true;
    bilgiVer(alanAdı + QStringLiteral(" boş bırakılamaz!"));
    OdakVer(kutu);
    return false;
}

bool TanımlamaFormuDüzeni::Tekil(const QString& sorgu, const QString& alan, QWidget* kutu, const QString& alanAdı,
                                 const std::function<bool(const QString&)>& kendisi)
{
    // Starts as taken, so uniqueness has to be proved. When adding, a found row is a clash; when
    // changing, the row found may be the edited record itself, which kendisi recognises by its
    // field. A query that fails returns false and stops the save.
    bool alınmış = true;
    jet::Recordset kayıtlar;
    if (!DenetimliAdım([&] {
            kayıtlar = AçıkVeritabanı().openRecordset(sorgu, jet::RecordsetType::ForwardOnly);
            alınmış = !kayıtlar.eof() && (İşlemKipi == 1 || !kendisi(kayıtlar.field(alan).toText()));
        }))
        return false;
    DenetimliAdım([&] { kayıtlar.close(); });
    if (!alınmış) return true;
    bilgiVer(QStringLiteral("Girmeye çalıştığınız ") + alanAdı + QStringLiteral(" daha önce girilmiş!\r\n\r\n") +
             QStringLiteral("Lütfen, değiştirip yeniden deneyiniz."));
    OdakVer(kutu);
    return false;
}

void TanımlamaFormuDüzeni::Kaydet()
{
    if (!KaydetmeDenetimleri()) return;
    KayıtlıAlanlar şimdiki;
    bool yazıldı = true;
    // A statement the database refused wrote nothing: the window stays as it is, input and all.
    if (!DenetimliAdım([&] {
            // A new record has no shown state to compare with, so it is inserted directly and
            // yazıldı keeps its starting value.
            if (İşlemKipi == 1) AçıkVeritabanı().execute(EklemeKomutu());
            else yazıldı = DeğişikliğiYaz(şimdiki);
        }))
        return;
    if (!yazıldı && şimdiki) {
        BaşkaKullanıcıDeğiştirdi();
        // Replaces the input with the stored record and remembers that one. The mode stays 2, so
        // the user can edit again and the next save is compared with what is now shown.
        SeçiliKaydıGöster();
        OdakVer(d_.ilkKutu);
        return;
    }
    if (!yazıldı) {
        // Gone: told as a pick of it would be, and the window browses what is left of its list.
        İşlemKipi = 0;
        // The list side is enabled again first, otherwise the list could not take the focus below.
        GözatmaDüzeni();
        SilinmişSeçimiÇıkar(d_.liste, ListelenenKayıtlar());
        OdakVer(d_.liste->count() > 0 ? d_.liste : d_.iptalOdağı);
        return;
    }
    KayıttanSonra();
    // With the mode still 1 or 2 this takes the cancel branch: the window stays open, returns to
    // browsing and shows the selected record as stored.
    KapatİptalDüğmesi_Click();
}

bool TanımlamaFormuDüzeni::DeğişikliğiYaz(KayıtlıAlanlar& şimdiki)
{
    jet::Transaction birlikte(AçıkVeritabanı());
    // Comparison and update share one transaction; a mismatch leaves before the update with
    // nothing written.
    if (!GösterildiğiGibi(şimdiki)) return false;
    AçıkVeritabanı().execute(DeğiştirmeKomutu());
    birlikte.commit();
    return true;
}

bool TanımlamaFormuDüzeni::GösterildiğiGibi(KayıtlıAlanlar& şimdiki) const
{
    şimdiki = KayıtlıAlanlarıOku();
    // A shown state that could not be read counts as a mismatch. Passing both ends to std::equal
    // also refuses records with different numbers of fields.
    return şimdiki && gösterilen_ &&
           std::equal(şimdiki->begin(), şimdiki->end(), gösterilen_->begin(), gösterilen_->end(), AynıDeğer);
}

TanımlamaFormuDüzeni::KayıtlıAlanlar TanımlamaFormuDüzeni::KayıtlıAlanlarıOku() const
{
    jet::Recordset kayıt = AçıkVeritabanı().openRecordset(KayıtSorgusu(), jet::RecordsetType::ForwardOnly);
    if (kayıt.eof()) return std::nullopt;
    std::vector<jet::Value> alanlar;
    // The fields are kept in the query's order, which lets two reads of the same query be compared
    // position by position.
    for (int i = 0; i < kayıt.fieldCount(); ++i) alanlar.push_back(kayıt.field(kayıt.fieldName(i)));
    kayıt.close();
    return alanlar;
}

void TanımlamaFormuDüzeni::SeçiliKaydıGöster()
{
    SeçiliKaydıYükle();
    // Read after the boxes were filled: what the loading itself stores (a photo found missing) is
    // part of the record as shown.
    gösterilen_.reset();
    if (d_.liste->listIndex() >= 0) DenetimliAdım([&] { gösterilen_ = KayıtlıAlanlarıOku(); });
}

bool TanımlamaFormuDüzeni::SeçiliKaydıAç()
{
    return SeçilenKaydıAç(d_.liste, ListelenenKayıtlar(), KayıtKümesi, KayıtSorgusu());
}

void TanımlamaFormuDüzeni::KapatİptalDüğmesi_Click()
{
    if (İşlemKipi == 0) {
        close();
        return;
    }
    İşlemKipi = 0;
    GözatmaDüzeni();
    // Emptied even when a record is loaded next, so abandoned input disappears also when the list
    // is empty.
    KutularıBoşalt();
    if (d_.liste->count() > 0) {
        SeçiliKaydıGöster();
        OdakVer(d_.liste);
    } else {
        OdakVer(d_.iptalOdağı);
    }
}

void TanımlamaFormuDüzeni::Ara(const QString& metin)
{
    d_.liste->clear();
    KutularıBoşalt();
    if (arama_.kutu->text().isEmpty()) {
        bilgiVer(arama_.boşMetin);
        OdakVer(arama_.kutu);
        return;
    }
    AramaAlanı = arama_.seçenekler->isSelected(0) ? arama_.adAlanı : arama_.kodAlanı;
    // Searching "Al" by name gives LIKE 'Al*', the names that begin with it. The order is name,
    // then code, whichever field is searched. The six texts go into one arg call, which fills them
    // in a single pass, so a %1 typed by the user is not taken for a placeholder.
    ListeyiDoldur(d_.liste, AramaKayıtKümesi,
                  QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 LIKE %6 ORDER BY %3, %2")
                      .arg(arama_.anahtarAlanı, arama_.kodAlanı, arama_.adAlanı, arama_.tablo, AramaAlanı,
                           jet::textLiteral(jet::likeLiteralText(metin) + u'*')),
                  AramaAlanı, arama_.anahtarAlanı);
    // While a save searches again the search side is disabled and keeps the focus where it is.
    OdakVer(d_.liste->count() > 0 ? static_cast<QWidget*>(d_.liste) : arama_.kutu);
}

// The box is filled as well because Ara tests it for emptiness, and option 0 makes the search go
// by name. In name order "Al" comes before "Ali", so the first row is normally the name asked for.
void TanımlamaFormuDüzeni::YenidenAra(const QString& ad)
{
    arama_.kutu->setText(ad);
    arama_.seçenekler->select(0);
    Ara(ad);
    if (d_.liste->count() > 0) d_.liste->setListIndex(0);
}

// Nests the panel in the frame and stacks the search controls on it; the heights come from the
// caller, the widths are fixed. The box, the button and the list are placed without a change of
// parent, so they need the panel as parent already for these positions to hold.
void AramaTarafınıYerleştir(const AramaTarafıYerleşimi& y)
{
    using controls::placeInTwips;
    y.çerçeve->setTitle(y.çerçeveBaşlığı);
    placeInTwips(y.çerçeve, 270, 270, 3015, y.çerçeveYüksekliği);
    y.altlık->setParent(y.çerçeve);
    placeInTwips(y.altlık, 120, 210, 2775, y.altlıkYüksekliği);
    y.arananEtiketi->setParent(y.altlık);
    y.arananEtiketi->setText(y.aranan);
    placeInTwips(y.arananEtiketi, 150, 120, 2475, 240);
    controls::limitTyping(y.kutu, 255);
    placeInTwips(y.kutu, 150, 390, 2475, 315);
    y.seçenekler[0]->setParent(y.altlık);
    y.seçenekler[0]->setText(y.adaGöre);
    // Ara reads option 0 as a search by name, so the texts and the starting choice must keep this
    // order.
    y.seçenekler[0]->setChecked(true);
    placeInTwips(y.seçenekler[0], 150, 780, 2475, 285);
    y.seçenekler[1]->setParent(y.altlık);
    y.seçenekler[1]->setText(y.kodaGöre);
    placeInTwips(y.seçenekler[1], 150, 1080, 2475, 285);
    y.düğme->setAutoDefault(false);
    placeInTwips(y.düğme, 150, 1440, 2475, 345);
    y.bulunanEtiketi->setParent(y.altlık);
    y.bulunanEtiketi->setText(y.bulunanlar);
    placeInTwips(y.bulunanEtiketi, 150, 1980, 2475, 240);
    y.liste->setSorted(true);
    placeInTwips(y.liste, 150, 2250, 2475, y.listeYüksekliği);
}
