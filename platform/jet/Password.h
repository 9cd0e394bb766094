#pragma once
// The database password: given in a connect text (";Pwd=secret"), kept in the file as a salted
// hash and checked when the file is opened. Internal to the layer.
#include <QString>

namespace jet::detail {

// The value of the Pwd part of a connect or locale text; empty when there is none.
QString passwordOf(const QString& connectText);
// What the file keeps for a password: empty for none, otherwise a salted hash.
QString passwordRecord(const QString& password);
bool passwordMatches(const QString& record, const QString& password);
// Whether a record read from a file has the shape the layer writes: a damaged one does not.
bool passwordRecordReads(const QString& record);

}  // namespace jet::detail
