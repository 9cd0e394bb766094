/*
 * Handles a saved query by its name. The text is fetched from the connection for each operation
 * instead of being kept here, so the object holds only the name and the parameter values set so
 * far. Those values are stored by position, then checked and bound when openRecordset translates
 * the text.
 */
#include "platform/jet/ConnectionImpl.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/Storage.h"

namespace jet {

QueryDef::QueryDef(Connection& connection, QString name) : connection_(&connection), name_(std::move(name)) {}

namespace {

QString textOf(Connection& connection, const QString& name)
{
    const auto text = connection.impl().savedQuery(name);
    if (!text) detail::fail(errors::kItemNotFound, name);
    return *text;
}

// A text given for a parameter compared with a date field is read as a date under the regional
// settings (dd.MM.yyyy); compared as text it would match no stored date.
Value parameterValue(const Value& given, bool comparedWithDate)
{
    // Values that are not text, null among them, pass through unchanged.
    if (!comparedWithDate || !given.isText()) return given;
    const auto date = storage::toStored(given, storage::ColumnKind::Date);
    if (!date) detail::fail(errors::kTypeMismatch, given.toText());
    return *date;
}

}  // namespace

int QueryDef::parameterCount() const
{
    return static_cast<int>(connection_->impl().translate(textOf(*connection_, name_)).parameters.size());
}

QString QueryDef::sql() const
{
    return textOf(*connection_, name_);
}

void QueryDef::setSql(const QString& sql)
{
    // Called only for its failure when the query is gone: the UPDATE below would match no row and
    // report nothing.
    textOf(*connection_, name_);
    connection_->impl().translate(sql);  // a text the engine cannot read is refused before it is stored
    sqlite3* db = connection_->impl().handle();
    const detail::StatementPtr statement = detail::prepare(db, QStringLiteral("UPDATE jet_queries SET sql = ?1 WHERE name = ?2"));
    detail::bind(statement.get(), 1, Value(sql));
    detail::bind(statement.get(), 2, Value(name_));
    detail::step(db, statement.get());
}

void QueryDef::setParameter(int position, const Value& value)
{
    // Positions count from zero. Each call translates the text anew to learn how many parameters
    // there are.
    if (position < 0 || position >= parameterCount()) detail::fail(errors::kItemNotFound, QString::number(position));
    parameters_[position] = value;
}

Recordset QueryDef::openRecordset(RecordsetType type)
{
    // Only a dynaset asks for the row id, which its later edits need to find the row.
    const sql::Translation translation = connection_->impl().translate(textOf(*connection_, name_), type == RecordsetType::Dynaset);
    std::vector<Value> values;
    int missing = 0;
    for (int i = 0; i < translation.parameters.size(); ++i) {
        const auto given = parameters_.find(i);
        if (given == parameters_.end()) ++missing;
        else values.push_back(parameterValue(given->second, translation.dateParameters[i]));
    }
    // All gaps are counted first, so the error carries their number: three parameters with only
    // position 1 set fail with 2. This must come before the values are used, since a gap would
    // shift the later ones to wrong positions.
    if (missing > 0) detail::fail(errors::kTooFewParameters, QString::number(missing));
    if (translation.kind != sql::StatementKind::Select) detail::fail(errors::kNotSupported);
    return openTranslated(connection_->impl(), translation, values, type);
}

}  // namespace jet
