/*
 * Moves the rows of a recordset into list and combo boxes. ListeyiDoldur opens the query and
 * passes the recordset on; KayıtlarıListelereEkle reads it to the end and closes it. Opening,
 * reading and closing are separate steps under the common error routine.
 */
#include "app/shared/ListeDoldurma.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"

void KayıtlarıListelereEkle(jet::Recordset& kayıtlar, const QString& metinAlanı, const QString& anahtarAlanı,
                            std::initializer_list<DoldurulanListe> listeler, const std::function<void()>& herSatırda)
{
    DenetimliAdım([&] {
        for (; !kayıtlar.eof(); kayıtlar.moveNext()) {
            const QString metin = kayıtlar.field(metinAlanı).toText();
            const auto anahtar = static_cast<int>(kayıtlar.field(anahtarAlanı).toInteger());
            for (const DoldurulanListe& liste : listeler)
                std::visit(
                    [&](auto* kutu) {
                        // Gerekli throws for a null list, which ends the whole loop: if the second
                        // of two lists is null, the first keeps the first row's item and no
                        // further row is read.
                        Gerekli(kutu).addItem(metin);
                        kutu->setItemData(kutu->newIndex(), anahtar);
                    },
                    liste);
            // Calling an empty std::function would throw, and the default argument is empty.
            if (herSatırda) herSatırda();
        }
    });
    DenetimliAdım([&] { kayıtlar.close(); });
}

void ListeyiDoldur(DoldurulanListe liste, jet::Recordset& kayıtlar, const QString& sorgu, const QString& metinAlanı,
                   const QString& anahtarAlanı)
{
    // A query the database refuses never opened: there are no rows to read and nothing to close.
    if (!DenetimliAdım([&] { kayıtlar = AçıkVeritabanı().openRecordset(sorgu, jet::RecordsetType::ForwardOnly); })) return;
    KayıtlarıListelereEkle(kayıtlar, metinAlanı, anahtarAlanı, {liste});
}
