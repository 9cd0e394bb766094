/*
 * Brings the stored queries and relations of an older database file up to what the program
 * expects, working on the connection that is already open. No version number is read: each step
 * recognises an older file by a count, of query parameters or of relations, and its own change
 * alters that count, so a file already changed passes through untouched. The user gets one message
 * for each step that applies.
 */
#include "app/frame/VeritabaniYukseltmeleri.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"

namespace {

const QString kGirişToplamıSorgusu = QStringLiteral("GirisToplamiSorgusu");
const QString kÇıkışToplamıSorgusu = QStringLiteral("CikisToplamiSorgusu");

// The five parameters are IlkDepo, SonDepo, IlkTarih, SonTarih and Neden. Both ranges include
// their ends, while Neden itself is left out. Entries of 3 and 4 with a unit weight of 2 give 7
// and 14. The RIGHT JOIN keeps entries whose product row is gone, with a null weight.
const QString kGirişToplamıMetni = QStringLiteral(
    "SELECT GirisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, "
    "UrunBilgileriTablosu.BirimAgirligi, Sum(GirisIslemleriTablosu.GirisMiktari) AS GirenToplamMiktar, "
    "[GirenToplamMiktar]*[BirimAgirligi] AS GirenToplamAgirlik FROM UrunBilgileriTablosu RIGHT JOIN "
    "GirisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo=GirisIslemleriTablosu.UrunNo WHERE "
    "(((GirisIslemleriTablosu.DepoNo) Between [IlkDepo] And [SonDepo]) AND ((GirisIslemleriTablosu.IslemTarihi) "
    "Between [IlkTarih] And [SonTarih]) AND ((GirisIslemleriTablosu.GirisNedeni)<[Neden])) GROUP BY "
    "GirisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.UrunKodu, UrunBilgileriTablosu.UrunAdi, "
    "UrunBilgileriTablosu.BirimAgirligi");

const QString kÇıkışToplamıMetni = QStringLiteral(
    "SELECT CikisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.BirimAgirligi, Sum(CikisIslemleriTablosu.CikisMiktari) "
    "AS CikanToplamMiktar, [CikanToplamMiktar]*[BirimAgirligi] AS CikanToplamAgirlik FROM UrunBilgileriTablosu "
    "RIGHT JOIN CikisIslemleriTablosu ON UrunBilgileriTablosu.UrunNo = CikisIslemleriTablosu.UrunNo WHERE "
    "(((CikisIslemleriTablosu.DepoNo) Between [IlkDepo] And [SonDepo]) AND ((CikisIslemleriTablosu.IslemTarihi) "
    "Between [IlkTarih] And [SonTarih]) AND ((CikisIslemleriTablosu.CikisNedeni)<[Neden])) GROUP BY "
    "CikisIslemleriTablosu.UrunNo, UrunBilgileriTablosu.BirimAgirligi");

// The totals queries of an older file take four parameters; these texts take five.
void sürüm121()
{
    // A test that cannot be made leaves the queries alone rather than rewriting them unasked.
    if (!DenetimliKoşul([] { return AçıkVeritabanı().queryDef(kGirişToplamıSorgusu).parameterCount() == 4; }, false))
        return;
    // Raises the tested count from four to five; the exit query is rewritten on the strength of
    // this same test.
    DenetimliAdım([] { AçıkVeritabanı().queryDef(kGirişToplamıSorgusu).setSql(kGirişToplamıMetni); });
    DenetimliAdım([] { AçıkVeritabanı().queryDef(kÇıkışToplamıSorgusu).setSql(kÇıkışToplamıMetni); });
    DenetimliAdım([] { AçıkVeritabanı().refreshQueryDefs(); });
    DenetimliAdım([] { OrtalamadanMesajGöster(QStringLiteral("Veritabanı dosyanız, Sürüm 1.21 ile uyumlu hale getirildi.")); });
}

// An older file still holds the relation that refuses a warehouse number in a transfer's exit row.
void sürüm122()
{
    // Exactly seven: the deletion leaves six, so the next run returns here.
    if (!DenetimliKoşul([] { return AçıkVeritabanı().relationCount() == 7; }, false)) return;
    DenetimliAdım([] { AçıkVeritabanı().deleteRelation(QStringLiteral("AliciFirmaBilgileriTablosuCikisIslemleriTablosu")); });
    DenetimliAdım([] { AçıkVeritabanı().refreshRelations(); });
    DenetimliAdım([] { OrtalamadanMesajGöster(QStringLiteral("Veritabanı dosyanız, Sürüm 1.22 ile uyumlu hale getirildi.")); });
}

}  // namespace

// Needs AçıkVeritabanı to be open already. The two steps do not depend on each other, one changing
// queries and the other relations.
void VeritabanınıYükselt()
{
    sürüm121();
    sürüm122();
}
