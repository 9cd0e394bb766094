#pragma once
// ÜrünlereGöreStokHareketleriFormu: every entry or every exit of one product over all warehouses
// and dates, the halves of transfers included (the other warehouse named as the firm), and the
// product's entered, issued and available quantities with transfers left out. It is the one
// place where a recorded movement is changed, deleted or returned to stock.
//
// Its progress job fills its product list (by name or by code) before it is shown and again when
// the display option changes; every change of the product or of the movement kind rebuilds the
// rows and the totals.
#include "app/lists/ListePenceresiDuzeni.h"
#include "movementlists/HareketDokumu.h"
#include "movements/KayitliHareket.h"
#include "movements/StokHareketleriPenceresi.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

// Every movement of the kind of one product, over all warehouses and dates, transfers included
// (their firm field holds the other warehouse): the name of the firm the firm field names, the
// warehouse's name, the number, the firm field, the date, the reason and the quantity, and for an
// exit the entry row of its transfer; grouped by every field, so each movement gives one row, in no
// defined order.
QString ÜrünHareketleriSorgusu(HareketTürü tür, std::int32_t ürünNo);

class ÜrünlereGöreStokHareketleriFormu : public ListePenceresiDüzeni, public StokHareketleriPenceresi {
public:
    // Its progress job: the product list, before it opens and on a change of the display option.
    static constexpr İşKodu kÜrünListesiİşi = 12;

    ÜrünlereGöreStokHareketleriFormu();

    // ÜrünListesi and ÜrünKoduAdıSeçeneği are the progress window's members (İlerlemeHedefi).
    QLineEdit* ÜrünBulKutusu;
    controls::OptionArray* HareketTürüSeçeneği;
    controls::ListView* StokHareketleriListesi;
    QLineEdit* GirişMiktarıToplamıKutusu;
    QLineEdit* ÇıkışMiktarıToplamıKutusu;
    QLineEdit* MevcutKutusu;
    QPushButton* HareketiDeğiştirDüğmesi;
    QPushButton* HareketiSilDüğmesi;
    QPushButton* ÇıkışıStoğaİadeEtDüğmesi;
    controls::ControlArray<QGroupBox> Çerçeve{2, this};
    controls::ControlArray<QWidget> Altlık{4, this};

    // Rebuilds the rows and the three totals for the selected product and the movement kind;
    // afterwards no row is selected.
    void ÜrünListesi_Click() override;

    // Change and return open their dialog for the selected row, which writes, rebuilds this window
    // and closes; delete writes itself.
    void HareketiDeğiştirDüğmesi_Click();
    void HareketiSilDüğmesi_Click();
    void ÇıkışıStoğaİadeEtDüğmesi_Click();

    std::int32_t SeçiliÜrünNo() const override;
    QString SeçiliHareketHücresi(int sütun) const override;
    int HareketSayısı() const override;
    void HareketiSeç(int sıra) override;

protected:
    void Form_Load() override;

private:
    void DenetimleriYerleştir();
    void OlaylarıBağla();

    void ÜrünKoduAdıSeçeneği_Click();
    void HareketTürüSeçeneği_Click();

    HareketTürü ListelenenTür() const;
    bool TransferSatırı() const;
    HareketDökümü Döküm() const;

    // What a delete's write met.
    enum class Silme { Silindi, Bulunamadı, Değişmiş, TransferVar, StokYetmez };

    // The delete after its guards and questions; false when it ends without writing.
    bool Sil();
    // The delete's write, in one transaction that takes the write lock first: the listed movement
    // is read again; one that another program deleted meanwhile leaves nothing to delete, one that
    // it changed since it was shown is not deleted. Then the movement's kind deletes it, against
    // the database as it holds it now; the message of the stock rule that refuses, in redMesajı.
    Silme SilmeyiYaz(const std::optional<KayıtlıHareket>& gösterilen, QString& redMesajı);
    // The two halves of a transfer, its entry half by this number: the receiving warehouse is held
    // to what it has issued.
    Silme TransferiSil(const QString& girişNo, QString& redMesajı);
    // An ordinary entry of the product, this row's: refused while the product has a transfer entry
    // anywhere, and when the product's totals or the stock of the entry's warehouse do not allow it.
    Silme GirişiSil(qint64 ürünNo, const KayıtlıHareket& giriş, QString& redMesajı);
    // The row's position in SeçiliSıraNo and its number in SeçiliİşlemNo.
    void SatırıAyır();
};
