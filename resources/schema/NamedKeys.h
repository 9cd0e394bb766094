#pragma once
// The fields of the tables that tables.sql makes which hold numbers of another table's key. The
// rows they name may have been deleted since: a full return deletes its exit and keeps the return
// row naming it, the critical levels and the returns stay when a product or a warehouse is
// deleted, and no relation keeps a firm named by a movement. A counter of the keys made afresh is
// made no lower than any number they hold, so that no number still named is handed out again. A
// transfer's rows hold warehouse numbers in their firm fields: each of them stands in the DepoNo of
// the transfer's other row too, and a firm's counter raised to one of them hands out no number twice.
#include <QString>
#include <QStringList>
#include <map>

// For each table with a number key, the fields (table.field) that hold its numbers.
inline std::map<QString, QStringList> AnahtarNumarasıTutanAlanlar()
{
    return {
        {QStringLiteral("UrunBilgileriTablosu"),
         {QStringLiteral("GirisIslemleriTablosu.UrunNo"), QStringLiteral("CikisIslemleriTablosu.UrunNo"),
          QStringLiteral("IadeBilgileriTablosu.UrunNo"), QStringLiteral("KritikStokBilgileriTablosu.UrunNo")}},
        {QStringLiteral("DepoBilgileriTablosu"),
         {QStringLiteral("GirisIslemleriTablosu.DepoNo"), QStringLiteral("CikisIslemleriTablosu.DepoNo"),
          QStringLiteral("IadeBilgileriTablosu.DepoNo"), QStringLiteral("KritikStokBilgileriTablosu.DepoNo")}},
        {QStringLiteral("SaticiFirmaBilgileriTablosu"), {QStringLiteral("GirisIslemleriTablosu.SaticiFirmaNo")}},
        {QStringLiteral("AliciFirmaBilgileriTablosu"),
         {QStringLiteral("CikisIslemleriTablosu.AliciFirmaNo"), QStringLiteral("IadeBilgileriTablosu.FirmaNo")}},
        {QStringLiteral("GirisCikisYapanlarTablosu"),
         {QStringLiteral("GirisIslemleriTablosu.GirisiYapan"), QStringLiteral("CikisIslemleriTablosu.CikisiYapan")}},
        {QStringLiteral("GirisIslemleriTablosu"), {QStringLiteral("CikisIslemleriTablosu.GirisIslemNo")}},
        {QStringLiteral("CikisIslemleriTablosu"), {QStringLiteral("IadeBilgileriTablosu.IslemNo")}},
    };
}
