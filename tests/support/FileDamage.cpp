#include "tests/support/FileDamage.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace damage {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

namespace {

qint64 number(sqlite3* db, const char* sql, const QByteArray& parameter = {})
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (!parameter.isNull()) sqlite3_bind_text(statement, 1, parameter.constData(), -1, SQLITE_TRANSIENT);
    const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

qint64 pageSize(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const qint64 size = number(db, "PRAGMA page_size");
    sqlite3_close_v2(db);
    return size;
}

// Garbage that is the same at every run, from the first offset up to the second.
void garble(const QString& file, qsizetype from, qsizetype to)
{
    QByteArray content = contentOf(file);
    QRandomGenerator garbage(20240101);
    for (qsizetype i = from; i < to; ++i) content[i] = static_cast<char>(garbage.bounded(256));
    writeContent(file, content);
}

}  // namespace

void changeText(const QString& file, const QString& tree, const QByteArray& text)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const qint64 page = number(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", tree.toUtf8());
    const qint64 size = number(db, "PRAGMA page_size");
    sqlite3_close_v2(db);
    ASSERT_GT(page, 0) << tree.toStdString();
    QByteArray content = contentOf(file);
    const qsizetype at = content.indexOf(text, (page - 1) * size);
    ASSERT_GE(at, 0);
    ASSERT_LT(at, page * size) << text.toStdString() << " is not in the first page of " << tree.toStdString();
    content[at + 1] = 'X';
    content[at + 2] = 'Y';
    writeContent(file, content);
}

void garbleRowsAround(const QString& file, const QByteArray& text, int bytes)
{
    const qint64 size = pageSize(file);
    ASSERT_LT(bytes, size);
    const qsizetype at = contentOf(file).indexOf(text);
    ASSERT_GE(at, 0);
    const qsizetype end = (at / size + 1) * size - 8;
    garble(file, end - bytes, end);
}

void garbleBefore(const QString& file, const QByteArray& text, int bytes)
{
    const qsizetype at = contentOf(file).indexOf(text);
    ASSERT_GE(at, bytes);
    garble(file, at - bytes, at);
}

}  // namespace damage
