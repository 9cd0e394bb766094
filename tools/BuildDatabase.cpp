// Builds the delivered database file from the schema in resources/schema: its tables, saved
// queries and relations, protected by the program's password. With --older it builds the file
// as an older release delivered it (the two totals queries without their reason parameter and
// one more relation), which the start-up's upgrades bring up to date.
#include "platform/jet/Jet.h"
#include "platform/jet/JetSchema.h"
#include "resources/DatabasePassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

// A file that cannot be opened throws jet::Error with its path, so main reports it like a database
// failure. Text mode turns CRLF line ends into the single newline that relations() splits on.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw jet::Error(jet::errors::kFileNotFound, path);
    return QString::fromUtf8(file.readAll());
}

// Saved queries by name: the schema's, with those of the overriding folder in their place.
std::map<QString, QString> savedQueries(const QDir& schema, bool older)
{
    // The file name without its last suffix is the key, so a file in the later folder replaces the
    // schema's query of the same name, and one with a new name is added. The folder order
    // therefore matters.
    std::map<QString, QString> queries;
    QStringList folders{schema.filePath(QStringLiteral("queries"))};
    if (older) folders << schema.filePath(QStringLiteral("older/queries"));
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.sql")}, QDir::Files))
            queries[file.completeBaseName()] = readText(file.filePath()).trimmed();
    return queries;
}

// Unlike the queries, the older relations are added to the schema's and replace none. A line "R
// A.x B.y" gives the relation R from parent A, column x, to child B, column y. Fields are split at
// blanks, so a name cannot contain one.
std::vector<jet::RelationDefinition> relations(const QDir& schema, bool older)
{
    std::vector<jet::RelationDefinition> result;
    QStringList files{schema.filePath(QStringLiteral("relations.txt"))};
    if (older) files << schema.filePath(QStringLiteral("older/relations.txt"));
    for (const QString& file : files) {
        for (const QString& line : readText(file).split(u'\n')) {
            const QStringList parts = line.simplified().split(u' ', Qt::SkipEmptyParts);
            if (parts.isEmpty() || parts.first().startsWith(u'#')) continue;
            // value() gives an empty string for a missing field, so a short line gets as far as
            // the size check below and is reported with its file and text.
            const QStringList parent = parts.value(1).split(u'.');
            const QStringList child = parts.value(2).split(u'.');
            if (parts.size() != 3 || parent.size() != 2 || child.size() != 2)
                throw jet::Error(jet::errors::kSyntaxError, QStringLiteral("%1: %2").arg(file, line));
            result.push_back({parts[0], parent[0], parent[1], child[0], child[1]});
        }
    }
    return result;
}

// Queries that name other queries are created after them.
void createQueries(jet::Connection& connection, std::map<QString, QString> pending)
{
    // Each pass tries all that is still pending, in name order. If A names B, the first pass puts
    // A off and creates B, and the second creates A.
    while (!pending.empty()) {
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            try {
                jet::createQueryDef(connection, it->first, it->second);
                it = pending.erase(it);
                progress = true;
            } catch (const jet::Error& error) {
                // Only an unknown name can be cured by a later pass; other errors end the build at
                // once.
                if (error.number() != jet::errors::kUnknownTableOrQuery) throw;
                ++it;
            }
        }
        // A pass that created nothing means a name that is missing or circular. Repeating the
        // first query outside the try lets its error reach the caller instead of looping forever.
        if (!progress) jet::createQueryDef(connection, pending.begin()->first, pending.begin()->second);
    }
}

void build(const QDir& schema, const QString& target, bool older)
{
    // The work goes into a file beside the target, so a build that fails before the swap leaves
    // the existing database as it was.
    const QString temporary = target + QStringLiteral(".building");
    QFile::remove(temporary);
    const QString connect = QStringLiteral(";Pwd=") + VeritabanıParolası();
    jet::createDatabase(temporary, connect);
    {
        // The connection lives only in this block, so it is released before the file is renamed.
        jet::OpenOptions options;
        options.exclusive = true;
        options.connect = connect;
        const auto connection = jet::Connection::open(temporary, options);
        // Tables come first, because queries and relations refer to them.
        jet::executeNative(*connection, readText(schema.filePath(QStringLiteral("tables.sql"))));
        createQueries(*connection, savedQueries(schema, older));
        for (const auto& relation : relations(schema, older)) jet::createRelation(*connection, relation);
        if (!connection->checkIntegrity()) throw jet::Error(jet::errors::kCannotOpenFile, temporary);
    }
    // QFile::rename does not overwrite, so the old target has to go first.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) throw jet::Error(jet::errors::kDiskOrNetwork, target);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 4 && QLatin1String(argv[3]) == QLatin1String("--older"))) {
        std::fprintf(stderr, "usage: %s <schema folder> <database file> [--older]\n", argv[0]);
        return 2;
    }
    try {
        // The check above lets a fourth argument through only if it is --older, so the count alone
        // tells the mode.
        build(QDir(QString::fromLocal8Bit(argv[1])), QString::fromLocal8Bit(argv[2]), argc == 4);
    } catch (const jet::Error& error) {
        std::fprintf(stderr, "%s: %d %s\n", argv[2], error.number(), error.what());
        return 1;
    }
    return 0;
}
