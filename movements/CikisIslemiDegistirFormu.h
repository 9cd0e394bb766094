#pragma once
// ÇıkışİşlemiDeğiştirFormu: changes the date, quantity and reason of one recorded stock exit, as
// long as the product's issued total stays at most its entered total over every warehouse and the
// exit's warehouse still holds at least what it has issued.
#include "movements/HareketDegistirmeDuzeni.h"

namespace controls {
class ComboBox;
}

class ÇıkışİşlemiDeğiştirFormu : public HareketDeğiştirmeDüzeni {
public:
    ÇıkışİşlemiDeğiştirFormu();

    QDateEdit* ÇıkışTarihiKutusu;
    QLineEdit* ÇıkışMiktarıKutusu;
    controls::ComboBox* ÇıkışNedeniKutusu;

protected:
    bool NedenYok() const override;
    void NedenYokUyarısı() override;
    void NedeniYaz(jet::Recordset& hareket) const override;
    void NedeniGöster(qint64 neden) override;
};
