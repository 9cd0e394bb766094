#pragma once
// The records the windows list when they open (products, warehouses, firms and persons) and the
// one way a window takes a choice in such a list: the chosen record is read again by its key, and
// one that another user deleted since the list was filled is told to the user in plain words and
// leaves the list, whatever else the window shows staying as it was.
//
//     void ...::ÜrünListesi_Click()
//     {
//         if (ÜrünListesi->listIndex() < 0) { ...; return; }      // nothing chosen: the window's own
//         if (!SeçilenKaydıAç(ÜrünListesi, ÜrünKaydı(), KayıtKümesi, sorgu)) return;
//         ... read the fields of KayıtKümesi ...; KayıtKümesi.close();
//     }
#include "app/shared/HareketKodlari.h"
#include "app/shared/ListeDoldurma.h"

#include <QString>

// A kind of record: its table, its key field and what the user calls it.
struct KayıtTürü {
    QString tablo;
    QString anahtarAlanı;
    QString ad;
};

const KayıtTürü& ÜrünKaydı();
const KayıtTürü& DepoKaydı();
// The supplier firms of the entries, the customer firms of the exits.
const KayıtTürü& FirmaKaydı(HareketTürü tür);
const KayıtTürü& KişiKaydı();

// Whether the table holds a row of that key (a key number, or a column's text that holds one).
// A read that fails raises its error in the caller.
bool KayıtVar(const QString& tablo, const QString& anahtarAlanı, const QString& anahtar);

// The record chosen in the list read by its own query (sorgu: its row by its key), opened
// forward-only into kayıtlar: true when the row is there, the recordset left open for the window
// to read and close. False otherwise, kayıtlar closed first: a record that is gone is told (the
// record named as the list shows it), its item leaves the list and nothing stays chosen there, so
// that the list's click clears what the window showed of the choice; a read that fails is told by
// the error routine and the item stays.
bool SeçilenKaydıAç(DoldurulanListe liste, const KayıtTürü& tür, jet::Recordset& kayıtlar, const QString& sorgu);

// The same for a window that reads nothing of the record itself: true while it stands.
bool SeçilenKayıtDuruyor(DoldurulanListe liste, const KayıtTürü& tür);

// For a step that found the chosen record gone by its own read (a save that reads it again where
// it writes): told, and taken out of the list, as SeçilenKaydıAç does; called once the step has
// let the file go.
void SilinmişSeçimiÇıkar(DoldurulanListe liste, const KayıtTürü& tür);

// For a list whose choice the window reads nothing of at once: each choice of an item (a click,
// the keys, its find box) is checked so.
void SeçimleriDenetle(controls::ListBox* liste, const KayıtTürü& tür);
