/*
 * Runs the correction of one recorded movement from opening to saving. Loading keeps a copy of the
 * movement; saving reads the row again inside a transaction, compares it with that copy, tests the
 * stock and writes last. The save itself shows no message but returns a result, and the button's
 * handler turns it into a message and decides whether the dialog stays open. Derived dialogs
 * supply the texts and the stock direction, and may add a reason through the virtual methods.
 */
#include "movements/HareketDegistirmeDuzeni.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketBilgileriDuzeni.h"
#include "movements/HareketToplamlari.h"
#include "movements/StokHareketleriPenceresi.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/FocusWatch.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Regional.h"

#include <QLineEdit>
#include <QPushButton>

// The body reads parametreler_ and not the argument, whose strings have been moved out by then.
// The panel and the two boxes start as null because they need the frame, which the body sets up
// first.
HareketDeğiştirmeDüzeni::HareketDeğiştirmeDüzeni(HareketDeğiştirmeParametreleri parametreler)
    : Etiket(parametreler.etiketSayısı, this),
      Çerçeve(new QGroupBox(this)),
      Altlık(nullptr),
      KaydetDüğmesi(new QPushButton(QStringLiteral("Kaydet"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal (Esc)"), this)),
      parametreler_(std::move(parametreler)),
      tarih_(nullptr),
      miktar_(nullptr)
{
    setWindowTitle(parametreler_.başlık);
    Çerçeve->setTitle(parametreler_.çerçeve);
    BilgiÇerçevesiniYerleştir(Çerçeve, parametreler_.etiketSayısı);
    Altlık = ÇerçeveAltlığı(Çerçeve);
    tarih_ = new controls::DateBox(Altlık);
    miktar_ = new QLineEdit(Altlık);
    // The labels are created on the window but placed in the panel's coordinates, so they must
    // move to the panel before the rows are laid out. A count above 2 makes the frame taller and
    // leaves the further labels without text here.
    for (int i = 0; i < Etiket.count(); ++i) Etiket[i]->setParent(Altlık);

    Etiket[0]->setText(parametreler_.tarihEtiketi);
    BilgiSatırınıYerleştir(0, Etiket[0], tarih_, 1500);
    Etiket[1]->setText(parametreler_.miktarEtiketi);
    controls::limitTyping(miktar_, 20);
    miktar_->setAlignment(Qt::AlignRight);
    BilgiSatırınıYerleştir(1, Etiket[1], miktar_, 1500);

    BilgiDüğmeleriniYerleştir(this, KaydetDüğmesi, İptalDüğmesi, parametreler_.etiketSayısı);
    setTabOrder(tarih_, miktar_);
    setTabOrder(miktar_, KaydetDüğmesi);
    setTabOrder(KaydetDüğmesi, İptalDüğmesi);
    KaydetDüğmesi->setEnabled(false);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);

    GirişKutusuKuralları(tarih_, Etiket[0], Kural::L);
    GirişKutusuKuralları(miktar_, Etiket[1], Kural::F | Kural::E | Kural::S2);
    // The signal also comes when code sets the date, so the focus test decides whether Kaydet is
    // enabled.
    connect(tarih_, &QDateEdit::dateChanged, this, [this] { KullanıcıDeğiştirince(tarih_); });
    // A typed date may be taken as the focus leaves the box, when it no longer counts as entered.
    connect(tarih_, &controls::DateBox::dateEdited, this, [this] { KaydetDüğmesi->setEnabled(true); });
    connect(miktar_, &QLineEdit::textChanged, this, [this] { KullanıcıDeğiştirince(miktar_); });
    connect(KaydetDüğmesi, &QPushButton::clicked, this, [this] { KaydetDüğmesi_Click(); });
    connect(İptalDüğmesi, &QPushButton::clicked, this, [this] { İptalDüğmesi_Click(); });
}

void HareketDeğiştirmeDüzeni::KullanıcıDeğiştirince(QWidget* kutu)
{
    if (controls::FocusWatch::of(kutu)->isInside()) KaydetDüğmesi->setEnabled(true);
}

void HareketDeğiştirmeDüzeni::Form_Load()
{
    AltlığıBoya(Altlık);
    // The movement as the user sees it opened.
    işlemNo_ = HareketPenceresi->SeçiliHareketHücresi(StokHareketleriPenceresi::kİşlemNoSütunu);
    // If this read fails, açılıştaki_ stays empty. A row found when saving then differs from it
    // and counts as changed, so the user sees the stored values before anything is written.
    DenetimliAdım([&] { açılıştaki_ = GösterilenHareket(*HareketPenceresi, parametreler_.tür); });
}

// Replaces what the user typed with the stored values; the quantity comes in hundredths and is
// formatted for the box.
void HareketDeğiştirmeDüzeni::HareketiGöster(const KayıtlıHareket& hareket)
{
    tarih_->setDate(hareket.tarih);
    miktar_->setText(regional::formatCents(hareket.miktar));
    NedeniGöster(hareket.neden);
}

void HareketDeğiştirmeDüzeni::KaydetDüğmesi_Click()
{
    if (SayıSınırınıAşanıReddet(miktar_)) return;
    // Text that cannot be read as a number counts as 0, so it gets the same message as an empty
    // box, nought or a negative quantity.
    if (regional::parseCents(miktar_->text()).value_or(0) <= 0) {
        Reddet(parametreler_.miktarMesajı);
        return;
    }
    // This value stands if the step below ends before Kaydet returns, and leads to the rebuild and
    // close after the switch.
    Sonuç sonuç = Sonuç::Kaydedildi;
    QString depoMesajı;
    // A failed write leaves the row as it was; going on still rebuilds the list and closes.
    DenetimliAdım([&] { sonuç = Kaydet(depoMesajı); });
    // Cases that return keep the dialog open for another try; cases that break go on to rebuild
    // the list and close.
    switch (sonuç) {
    case Sonuç::Bulunamadı:
        // Nothing is left to change: the movements window drops the row, the dialog closes.
        MesajGöster(HareketBulunamadıMesajı, controls::Icon::Information);
        break;
    case Sonuç::Değişmiş:
        // The copy is certain to hold a row here, since Kaydet has just put the one it read into
        // it.
        HareketiGöster(*açılıştaki_);
        Reddet(HareketDeğiştirildiMesajı());
        return;
    case Sonuç::StokYetmez:
        Reddet(parametreler_.stokMesajı);
        return;
    case Sonuç::DepoStoğuYetmez:
        Reddet(depoMesajı);
        return;
    case Sonuç::NedenYok:
        NedenYokUyarısı();
        return;
    case Sonuç::Kaydedildi:
        break;
    }
    HareketPenceresi->ÜrünListesi_Click();
    close();
}

HareketDeğiştirmeDüzeni::Sonuç HareketDeğiştirmeDüzeni::Kaydet(QString& depoMesajı)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    // The refusals below return before edit and commit, so they write nothing.
    jet::Transaction birlikte(veritabanı);
    const std::int32_t ürünNo = HareketPenceresi->SeçiliÜrünNo();
    const qint64 girenToplam = regional::cents(ÜrünGirişToplamı(ürünNo));
    const qint64 çıkanToplam = regional::cents(ÜrünÇıkışToplamı(ürünNo));
    jet::Recordset hareket = veritabanı.openRecordset(KayıtlıHareketSorgusu(parametreler_.tür, işlemNo_));
    const std::optional<KayıtlıHareket> şimdiki = KayıtlıHareketiOku(parametreler_.tür, hareket);
    if (!şimdiki) return Sonuç::Bulunamadı;
    // What the user typed was meant for the movement as the dialog opened it: a return, a change
    // saved meanwhile is not written over.
    if (şimdiki != açılıştaki_) {
        // Taking over the row read now lets the next Kaydet succeed if it has not changed again;
        // with the old copy each further try would be refused.
        açılıştaki_ = şimdiki;
        return Sonuç::Değişmiş;
    }
    const qint64 eski = şimdiki->miktar;
    const qint64 yeni = regional::parseCents(miktar_->text()).value_or(0);
    // The signed effect on the stock, in hundredths. For an exit, with stokYönü -1, going from
    // 5,00 to 8,00 gives -(800 - 500) = -300. With 1000 entered and 800 issued, 1000 - 800 - 300 =
    // -100, which is refused.
    const qint64 değişim = parametreler_.stokYönü * (yeni - eski);
    // Both totals still include the old quantity, so adding the difference is enough; adding the
    // new quantity would count the movement twice.
    if (girenToplam - çıkanToplam + değişim < 0) return Sonuç::StokYetmez;
    // The product as a whole may cover the change while the movement's own warehouse does not.
    const qint64 depoNo = hareket.field(QStringLiteral("DepoNo")).toInteger();
    if (!DepoStoğuYeter(hareket.field(QStringLiteral("UrunNo")).toInteger(), depoNo, değişim)) {
        depoMesajı = DepoStoğuYetmezMesajı(depoNo);
        return Sonuç::DepoStoğuYetmez;
    }
    // Asked after the stock rules, so a stock refusal is reported before a missing reason.
    if (NedenYok()) return Sonuç::NedenYok;
    hareket.edit();
    hareket.setField(QStringLiteral("IslemTarihi"), tarih_->date());
    hareket.setField(HareketKökü(parametreler_.tür) + QStringLiteral("Miktari"), miktar_->text());
    NedeniYaz(hareket);
    hareket.update();
    hareket.close();
    // The one path that commits: the date, quantity and reason take effect together.
    birlikte.commit();
    return Sonuç::Kaydedildi;
}

void HareketDeğiştirmeDüzeni::Reddet(const QString& mesaj)
{
    // The focus returns to the quantity box whatever the refusal was about.
    MesajGöster(mesaj, controls::Icon::Information);
    miktar_->setFocus();
}

void HareketDeğiştirmeDüzeni::İptalDüğmesi_Click()
{
    close();
}
