#pragma once
// The base of a list window that lists one firm's rows over a period: the firm list with its find
// box captioned "Firma Bul :" by Etiket(0), the period choice captioned by Etiket(1) to Etiket(3),
// and "&Listele". Choosing a firm (by click, keyboard or the find box) runs the list button; a find
// text that begins no firm's name leaves no firm chosen and empties what the window lists. The list
// button keeps the period it checked in BaşlangıçTarihi and BitişTarihi. A firm that another user
// deleted since the list was filled is told as the list button meets it, and leaves the list. A
// window places these controls, gives the firms its list shows and builds its list for the chosen
// firm.
#include "app/lists/DonemSecimi.h"
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/shared/SecilenKayit.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
namespace jet {
class Recordset;
}

class FirmalıListeDüzeni : public ListePenceresiDüzeni {
public:
    // FirmaListesi is the progress window's member (İlerlemeHedefi): the firms, each with its
    // FirmaNo.
    QLineEdit* FirmaBulKutusu;
    DönemSeçimi* Dönem;
    QPushButton* ListeleDüğmesi;

    // The period of the last list request that passed its checks, both ends included.
    QDate BaşlangıçTarihi;
    QDate BitişTarihi;

    void FirmaListesi_Click();
    // Empties the list and its count, refuses with no firm chosen, runs the period step (all dates:
    // the range of the window's tables) and, when it passes, the list job.
    void ListeleDüğmesi_Click();

protected:
    // tümTarihler: the tables whose dates make the all-dates period; none keeps the period as it
    // was, for a list that has no date condition over all dates.
    FirmalıListeDüzeni(ListePenceresiTanımı tanım, std::vector<TarihAlanı> tümTarihler);

    // Fills the firm list with the firms of that kind in the given order, read into kayıtlar, and
    // loads the period choice; the window's own load runs this after its panels.
    void FirmalarıYükle(jet::Recordset& kayıtlar, const KayıtTürü& firmalar, const QString& sıralama);
    // What a click that leaves no firm chosen empties: the list's rows; the count stays.
    virtual void FirmasızListeyiBoşalt();

    std::int32_t SeçiliFirmaNo() const;
    QString SeçiliFirmaAdı() const;

private:
    const std::vector<TarihAlanı> tümTarihler_;
    const KayıtTürü* firmalar_ = nullptr;
};
