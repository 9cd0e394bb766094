/*
 * Turns the state of a check box and a warehouse box into a range of warehouse numbers and into
 * heading text. The check box is asked first in both, so while it is ticked the choice in the box
 * has no effect.
 */
#include "app/lists/DepoSecimi.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/SecilenKayit.h"
#include "platform/controls/ComboBox.h"

#include <QCheckBox>

bool DepoAdımı(const QCheckBox& tümDepolar, controls::ComboBox& depoKutusu, std::int32_t& ilkDepo, std::int32_t& sonDepo)
{
    if (tümDepolar.isChecked()) {
        // Declared outside the steps because opening, reading and closing are guarded one by one
        // and share it.
        jet::Recordset enBüyük;
        DenetimliAdım([&] {
            enBüyük = AçıkVeritabanı().openRecordset(QStringLiteral("SELECT Max(DepoNo) AS EnBuyukDepoNo FROM DepoBilgileriTablosu"));
        });
        ilkDepo = 1;
        DenetimliAdım([&] { sonDepo = static_cast<std::int32_t>(enBüyük.field(QStringLiteral("EnBuyukDepoNo")).toInteger()); });
        DenetimliAdım([&] { enBüyük.close(); });
        return true;
    }
    if (depoKutusu.listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, bir DEPO seçiniz!"), controls::Icon::Information);
        depoKutusu.setFocus();
        return false;
    }
    // Comes after the test for an empty choice, so there is a chosen row whose record can be
    // looked up.
    if (!SeçilenKayıtDuruyor(&depoKutusu, DepoKaydı())) {
        depoKutusu.setFocus();
        return false;
    }
    // A single warehouse is a range with equal ends: number 7 gives 7 to 7.
    ilkDepo = sonDepo = depoKutusu.itemData(depoKutusu.listIndex());
    return true;
}

QString DepoBaşlığıOluştur(const QCheckBox& tümDepolar, const controls::ComboBox& depoKutusu)
{
    return tümDepolar.isChecked() ? QStringLiteral("Tüm Depolar") : depoKutusu.currentText();
}
