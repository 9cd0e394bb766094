#pragma once
// The design the two dialogs share that correct a recorded entry or exit: its date and quantity
// (and an exit's reason) in one frame, Kaydet and İptal. The movements window fills the boxes from
// its selected row and shows the dialog; Kaydet stays disabled until the user changes something
// in the dialog itself, and once enabled it stays so.
//
// The dialog keeps the movement as it opened it: the date, quantity and reason of the row selected
// in the movements window, with the warehouse and firm the stored row holds as the dialog loads.
// Saving checks against the database as it is at that moment, in the transaction of the write: the
// row is read again; a row deleted meanwhile is reported, the movements window rebuilt and the
// dialog closed; a row that another program changed meanwhile (a return, a change) is not written
// over: the user is told, and the dialog shows the row as it stands now so that the user can decide
// again. Then the product's entered and issued totals over every warehouse, transfers left out, are
// summed again, so that no movement that another program recorded since the list was filled lets
// the issued total pass the entered one (refused with the dialog's stock message); and a change that
// lowers the stock of the movement's own warehouse, transfers counted, must leave it holding at
// least what it has issued of the product (refused with a message naming the warehouse). Quantities
// are compared in hundredths.
#include "app/shared/HareketKodlari.h"
#include "app/shared/Pencere.h"
#include "movements/KayitliHareket.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/DateBox.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;
class StokHareketleriPenceresi;
namespace jet {
class Recordset;
}

struct HareketDeğiştirmeParametreleri {
    QString başlık;
    QString çerçeve;
    QString tarihEtiketi;
    QString miktarEtiketi;
    HareketTürü tür;
    QString miktarMesajı;  // the quantity is empty or nought
    QString stokMesajı;    // the change would leave the product with more issued than entered
    // +1 when a larger quantity adds to the entered total, -1 when it adds to the issued total.
    int stokYönü;
    int etiketSayısı;
};

class HareketDeğiştirmeDüzeni : public Pencere {
public:
    // The window whose selected row the dialog changes; set by that window before showing it.
    StokHareketleriPenceresi* HareketPenceresi = nullptr;

    controls::LabelArray Etiket;
    QGroupBox* Çerçeve;
    QWidget* Altlık;
    QPushButton* KaydetDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    explicit HareketDeğiştirmeDüzeni(HareketDeğiştirmeParametreleri parametreler);

    QDateEdit* TarihKutusu() const { return tarih_; }
    QLineEdit* MiktarKutusu() const { return miktar_; }

    // A change of the control enables Kaydet when the user made it: the control is the one the
    // focus is in (or in a popup of its own), not the movements window filling it.
    void KullanıcıDeğiştirince(QWidget* kutu);

    // Exits only: a missing reason is refused after the stock rule, the chosen one is written, and a
    // stored one is shown.
    virtual bool NedenYok() const { return false; }
    virtual void NedenYokUyarısı() {}
    virtual void NedeniYaz(jet::Recordset&) const {}
    virtual void NedeniGöster(qint64) {}

    void Form_Load() override;

private:
    enum class Sonuç { Kaydedildi, Bulunamadı, Değişmiş, StokYetmez, DepoStoğuYetmez, NedenYok };

    void KaydetDüğmesi_Click();
    void İptalDüğmesi_Click();
    // The warehouse rule's refusal gives its message, which names the warehouse, in depoMesajı. A
    // row changed meanwhile becomes the one the dialog opened with.
    Sonuç Kaydet(QString& depoMesajı);
    void Reddet(const QString& mesaj);
    void HareketiGöster(const KayıtlıHareket& hareket);

    const HareketDeğiştirmeParametreleri parametreler_;
    controls::DateBox* tarih_;
    QLineEdit* miktar_;
    // The movement's number, and the movement as the dialog opened it; none when its row could not
    // be read then.
    QString işlemNo_;
    std::optional<KayıtlıHareket> açılıştaki_;
};
