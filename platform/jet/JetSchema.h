#pragma once
// Making a database file: its catalogue, tables, saved queries and relations. Used by the tool
// that builds the delivered file and by tests; the program itself creates nothing.
#include "platform/jet/Jet.h"

namespace jet {

// A new, empty database file protected by the password of the connect text (";Pwd=...");
// fails with 3204 when the file exists, 3044 when its folder does not.
void createDatabase(const QString& path, const QString& connect);

// Runs statements in SQLite's own dialect (tables, indexes).
void executeNative(Connection& connection, const QString& statements);

// A saved query; its text must be readable, and the tables and queries it names must exist.
// Fails with 3012 when the name is taken.
void createQueryDef(Connection& connection, const QString& name, const QString& jetSql);

// A relation between a key field and the field of another table that refers to it: a row
// referring to no key is refused (3201), and so is deleting or renumbering a key that rows
// refer to (3200). Fails with 3012 when the name is taken.
struct RelationDefinition {
    QString name;
    QString parentTable;
    QString parentField;
    QString childTable;
    QString childField;
};
void createRelation(Connection& connection, const RelationDefinition& relation);

}  // namespace jet
