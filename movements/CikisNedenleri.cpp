#include "movements/CikisNedenleri.h"

#include "platform/controls/ComboBox.h"

void ÇıkışNedenleriniDoldur(controls::ComboBox& kutu)
{
    const char* nedenler[] = {"SATIŞ", "NUMUNE", "İŞÇİLİK", "HURDA", "ZAYİ", "FİRE", "HEDİYE"};
    for (int kod = 0; kod < 7; ++kod) kutu.setItemData(kutu.addItem(QString::fromUtf8(nedenler[kod])), kod);
    kutu.setCurrentIndex(-1);
}
