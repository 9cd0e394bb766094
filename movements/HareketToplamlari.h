#pragma once
// Sums of recorded movement quantities, as the movement windows and the dialogs that change or take
// back a movement read them from the database. A sum over no row (Null) is 0.
#include <QString>
#include <QtGlobal>
#include <cstdint>

// The one field of a sum query's row.
double ToplamOku(const QString& sorgu, const QString& alan);

// The product's entered and issued totals over every warehouse and date, transfer rows (reason 99)
// left out.
double ÜrünGirişToplamı(std::int32_t ürünNo);
double ÜrünÇıkışToplamı(std::int32_t ürünNo);

// What the committed rows of every reason, transfers included, leave of a product in one
// warehouse over every date, in hundredths: entered less issued.
qint64 DepoMevcudu(qint64 ürünNo, qint64 depoNo);

// The warehouse rule of every write that can lower a warehouse's stock (an exit, a transfer, a
// changed or deleted entry or exit, a deleted transfer): whether the write may change the
// warehouse's stock of the product by the given hundredths (less than 0 for less), from the figure
// the database holds now, before the write. A change that lowers the stock must leave the warehouse
// holding at least what it has issued; one that raises it or leaves it as it is always may, also
// in a warehouse already short, as a database written before the rule may hold one. Called inside
// the write's transaction, so that nothing another program records meanwhile slips past it.
bool DepoStoğuYeter(qint64 ürünNo, qint64 depoNo, qint64 değişim);

// The refusal of a correction (a changed or deleted movement, a deleted transfer) by the warehouse
// rule, naming the warehouse: the product's totals that the movements window shows may well allow
// it. Reads the warehouse's name from the database.
QString DepoStoğuYetmezMesajı(qint64 depoNo);
