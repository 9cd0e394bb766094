#pragma once
// GirişİşlemiDeğiştirFormu: changes the date and quantity of one recorded stock entry, as long as
// the product's entered total stays at least its issued total over every warehouse and the entry's
// warehouse still holds at least what it has issued.
#include "movements/HareketDegistirmeDuzeni.h"

class GirişİşlemiDeğiştirFormu : public HareketDeğiştirmeDüzeni {
public:
    GirişİşlemiDeğiştirFormu();

    QDateEdit* GirişTarihiKutusu;
    QLineEdit* GirişMiktarıKutusu;
};
