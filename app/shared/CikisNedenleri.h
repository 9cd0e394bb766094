#pragma once
// The names of the exit reasons in the order of their codes, 0 to 6, as the lists show them; the
// transfer code 99 is no reason a user chooses.
#include <QStringList>

const QStringList& ÇıkışNedeniAdları();
