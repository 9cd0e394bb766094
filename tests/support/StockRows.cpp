/*
 * Each method builds one INSERT statement for a table and runs it on the test's database; those
 * that go through insert() return the key of the new row, which a test passes on as the product,
 * warehouse or firm of later rows. Entries and exits share one default person, made on first need.
 * transfer() joins an entry and an exit by the entry's key.
 */
#include "tests/support/StockRows.h"

#include "platform/system/Regional.h"

using jet::textLiteral;

namespace {

QString number(double value)
{
    // Quoted as text, so that a decimal comma cannot split the list of values.
    return textLiteral(regional::formatNumber(value, 2));
}

}  // namespace

qint64 StockRows::insert(const QString& sql)
{
    database_.execute(sql);
    // Read straight after the statement on the same connection, before another insert can replace
    // it.
    return database_.connection().lastInsertedKey();
}

qint64 StockRows::warehouse(const QString& name)
{
    // The code is the first three characters of the name: MERKEZ gets MER, and names that begin
    // alike share a code.
    return insert(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi, DepoYeri, Aciklama) VALUES (%1, %2, '', '')")
                      .arg(textLiteral(name.left(3)), textLiteral(name)));
}

qint64 StockRows::product(const QString& code, const QString& name, const QString& unitWeight)
{
    // The texts go in by a single arg() call, so a %1 inside a name is not taken for a
    // placeholder. The unit weight is written as given, without passing through number().
    return insert(QStringLiteral("INSERT INTO UrunBilgileriTablosu (UrunKodu, UreticiKodu, UrunAdi, BirimTuru, BirimAgirligi, "
                                 "PaketlemeAdedi, AskilamaSayisi, UrunFotografi, Aciklama) VALUES (%1, '', %2, 'ADET', %3, '1', '0', '', '')")
                      .arg(textLiteral(code), textLiteral(name), textLiteral(unitWeight)));
}

qint64 StockRows::person(const QString& name)
{
    return insert(QStringLiteral("INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES (%1)").arg(textLiteral(name)));
}

qint64 StockRows::supplier(const QString& name)
{
    return insert(QStringLiteral("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES (%1)").arg(textLiteral(name)));
}

qint64 StockRows::customer(const QString& name)
{
    return insert(QStringLiteral("INSERT INTO AliciFirmaBilgileriTablosu (FirmaAdi) VALUES (%1)").arg(textLiteral(name)));
}

qint64 StockRows::defaultPerson()
{
    // Zero means that no person has been made yet.
    if (person_ == 0) person_ = person(QStringLiteral("DENEME KİŞİ"));
    return person_;
}

qint64 StockRows::entry(qint64 product, qint64 warehouse, double quantity, const QDate& date, int reason, qint64 firm)
{
    // Each arg() call fills the lowest placeholder left, so the calls must keep the order of the
    // columns. defaultPerson() may insert its own row while the statement is being built, which is
    // still before insert() runs it, so the key returned is that of the entry.
    return insert(QStringLiteral("INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, "
                                 "IslemTarihi, GirisMiktari) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                      .arg(firm)
                      .arg(product)
                      .arg(warehouse)
                      .arg(defaultPerson())
                      .arg(reason)
                      .arg(jet::dateLiteral(date), number(quantity)));
}

qint64 StockRows::exit(qint64 product, qint64 warehouse, double quantity, const QDate& date, int reason, qint64 firm,
                       qint64 pairedEntry)
{
    return insert(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                                 "IslemTarihi, CikisMiktari, GirisIslemNo) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                      .arg(firm)
                      .arg(product)
                      .arg(warehouse)
                      .arg(defaultPerson())
                      .arg(reason)
                      .arg(jet::dateLiteral(date), number(quantity))
                      .arg(pairedEntry));
}

void StockRows::transfer(qint64 product, qint64 from, qint64 to, double quantity, const QDate& date)
{
    // The entry comes first because the exit stores its key. Moving 5 from warehouse 1 to 2 writes
    // an entry in warehouse 2 with firm 1, then an exit from warehouse 1 with firm 2, both with
    // reason 99.
    const qint64 entered = entry(product, to, quantity, date, 99, from);
    exit(product, from, quantity, date, 99, to, entered);
}

void StockRows::criticalLevel(qint64 warehouse, qint64 product, double level)
{
    database_.execute(QStringLiteral("INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (%1, %2, %3)")
                          .arg(warehouse)
                          .arg(product)
                          .arg(number(level)));
}
