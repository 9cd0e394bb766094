#pragma once
// The rows a list's query function gives, read without a window: the query text opened on the
// program's database, each row read through the given readers as a list build reads it.
#include "app/lists/ListePenceresiDuzeni.h"
#include "app/lists/ListeSutunlari.h"
#include "app/shared/OrtakDegiskenlerModulu.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <vector>

// In the order of their joined texts: the queries give their rows in no defined order.
inline QList<QStringList> SorguSatırları(const ListeSorgusu& sorgu, const std::vector<HücreOkuyucu>& okuyucular)
{
    jet::Recordset kayıt = AçıkVeritabanı().openRecordset(sorgu.metin, jet::RecordsetType::Snapshot);
    QList<QStringList> satırlar;
    for (; !kayıt.eof(); kayıt.moveNext()) satırlar << SatırOku(kayıt, okuyucular);
    kayıt.close();
    std::sort(satırlar.begin(), satırlar.end(),
              [](const QStringList& a, const QStringList& b) { return a.join(u'|') < b.join(u'|'); });
    return satırlar;
}
