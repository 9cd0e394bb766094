/*
 * Adds the exit reasons in code order, upper-cased by Turkish rules, with each code as item data,
 * then clears the choice.
 */
#include "movements/CikisNedenleri.h"

#include "app/shared/HareketKodlari.h"
#include "platform/controls/ComboBox.h"
#include "platform/system/TurkishText.h"

void ÇıkışNedenleriniDoldur(controls::ComboBox& kutu)
{
    const QStringList& adlar = ÇıkışNedeniAdları();
    for (int kod = 0; kod < adlar.size(); ++kod) kutu.setItemData(kutu.addItem(turkish::upper(adlar[kod])), kod);
    kutu.setCurrentIndex(-1);
}
