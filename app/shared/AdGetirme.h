#pragma once
// The name of a product or a warehouse by its number.
#include <QString>

// A number without a row raises the database's "no current record" error, an empty name run-time
// error 94, in the caller.
QString ÜrünAdıGetir(int UrunNo);
QString DepoAdıGetir(int DepoNo);
