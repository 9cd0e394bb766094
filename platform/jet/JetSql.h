#pragma once
// The one place where the dialect the program writes becomes SQLite's: #m/d/yyyy# dates,
// DELETE * FROM, bracketed names (a field, an alias or a table, otherwise a parameter numbered by
// first appearance), a SELECT alias used in a later expression of the same SELECT, saved queries
// named in FROM (each becomes a common table expression; their parameters are shared by name),
// IsNull, quoted regional numbers and dates written into number and date fields, the parameters
// compared with a date field (whose text values are read as dates), and totals of a
// table kept by an outer join summed before the join (GroupBeforeJoin.h). The LIKE
// operator and the Turkish collation are functions of the connection (TextRules.h); a LIKE
// pattern written in the text is checked here.
#include "platform/jet/Storage.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace jet::sql {

using storage::ColumnKind;

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    bool autoKey = false;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    const Column* column(const QString& columnName) const;  // ignoring case
};

// What the translation needs to know of the file.
class Catalog {
public:
    virtual ~Catalog() = default;
    virtual const Table* table(const QString& name) = 0;                 // nullptr when none
    virtual std::optional<QString> savedQuery(const QString& name) = 0;  // its text
    virtual QStringList savedQueryFields(const QString& name) = 0;       // the names of its fields
};

enum class StatementKind { Select, Insert, Update, Delete };

struct Translation {
    QString sql;
    StatementKind kind = StatementKind::Select;
    QStringList parameters;  // by position
    std::vector<bool> dateParameters;  // by position: compared with a date field
    QString updatableTable;  // with a row id asked for: the one table a plain SELECT reads
};

// The hidden field that carries the row id of an updatable SELECT.
inline constexpr char kRowidField[] = "jet_rowid";

// Whether totals of a table kept by an outer join are summed before the join (GroupBeforeJoin.h):
// the rows are the same either way, only the time to read them differs.
enum class GroupBeforeJoinRewrite { On, Off };

// Fails with the engine's numbers: 3075 syntax (also an unreadable LIKE pattern or date),
// 3078 unknown table or query, 3129 not a statement, 3142 text after the end, 3103 a saved query
// naming itself, 3464 a text that does not fit its number or date field.
Translation translate(const QString& jetSql, Catalog& catalog, bool withRowid = false,
                      GroupBeforeJoinRewrite groupBeforeJoin = GroupBeforeJoinRewrite::On);

// SQLite's quoted identifier.
QString quoteIdentifier(const QString& name);

}  // namespace jet::sql
