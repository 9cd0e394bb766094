#pragma once
// Damage written into a database file at a chosen place, as a failing disk or a stray write leaves
// it: the file still opens, and what is damaged lies inside one tree of it (a table or an index).
#include "platform/jet/Jet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace damage {

// A whole file's content (empty when it cannot be read), and a file written anew with the given one.
QByteArray contentOf(const QString& path);
void writeContent(const QString& path, const QByteArray& content);

// Changes two bytes of the text where it stands in the first page of the named tree (the page that
// holds all of a small tree): the file still reads to its end, and only a comparison of an index
// with its table shows the change.
void changeText(const QString& file, const QString& tree, const QByteArray& text);

// Writes the given number of bytes of garbage over the last part of the page that holds the text,
// where a full page keeps its rows.
void garbleRowsAround(const QString& file, const QByteArray& text, int bytes);

// Writes the given number of bytes of garbage just before the text: over the head of the row whose
// first field it begins, where the row describes its fields.
void garbleBefore(const QString& file, const QByteArray& text, int bytes);

// Swaps two neighbouring cells in the middle of the first leaf page of the named tree (a table or an
// index), as a stray write to the page's list of cells leaves them: every entry is still there and
// reads, but two stand out of their order.
void swapNeighbouringCells(const QString& file, const QString& tree);

// Replaces a text in the CREATE statement of the named table or index as it is stored in the file,
// so that what it declares (an order, a constraint) no longer holds for what is stored under it.
void editSchema(const QString& file, const QString& name, const QString& from, const QString& to);

// Makes the named unique index hold two equal keys: the index is declared without UNIQUE, the
// statement (SQLite's own dialect) is run on the file, and UNIQUE is declared again over what it
// wrote.
void breakUniqueIndex(const QString& file, const QString& index, const QString& statement);

// Rows in a database of the program that every kind of page-level damage can meet: two
// warehouses, a person, six supplier firms (whose names the Turkish order sorts otherwise than
// their bytes), six products with notes long enough to run over several overflow pages,
// and 1,500 entries, whose table and indexes take interior pages. Two notes are then shortened and
// the last entry deleted, so that the file has free pages and a key counter above its largest key.
void fillForPageDamage(jet::Connection& db);
// On a file filled so, rows deleted whose numbers other rows still name: the last exit by a full
// return (exit 2, its return row kept), the last entry (1502, named by a transfer's exit) and the
// last warehouse (3, named by a critical level). The largest keys left are exit 1, entry 1501 and
// warehouse 2.
void deleteRowsStillNamed(jet::Connection& db);

// The counter of the named table's keys set to the given number, as an earlier state of the file
// held it.
void setKeyCounter(const QString& file, const QString& table, qint64 counter);

// Every row of every table of the file, and the counters of its keys, each as its table's name and its fields
// as text, sorted so that rows stored out of their order compare equal: what a rebuilt or restored
// file is compared by.
QStringList rowsOf(const QString& file);

// The pages of the named tree of one kind ("internal", "leaf" or "overflow") in the order SQLite's
// own walk of the tree (dbstat) gives them, and the pages of the file.
QList<qint64> pagesOf(const QString& file, const QString& tree, const QString& kind);
qint64 pageCount(const QString& file);

// Page-level damage, as a stray write to one spot of the file leaves it:
// the next-page pointer of the first overflow page of the named table's first long text set to the
// given page (past the end of the file, or a page of another tree), so that the text runs on there;
void pointOverflowAt(const QString& file, const QString& table, qint64 page);
// the next-page pointer of the last but one overflow page of the same text set to the given page,
// so that the text ends on that page (a free one: the text's end is then what the page holds);
void pointLastOverflowAt(const QString& file, const QString& table, qint64 page);
// the pages that the free list's first trunk page lists as its leaves;
QList<qint64> freeListLeaves(const QString& file);
// the first leaf number of the free list's first trunk page set to the given page;
void pointFreeListLeafAt(const QString& file, qint64 page);
// the count of free pages in the file's head raised;
void raiseFreeListCount(const QString& file, int by);
// the key of the middle divider of the named table's root page (an interior page) lowered, so that
// rows below it in order are no longer found by their key;
void lowerDividerKey(const QString& file, const QString& table, int by);
// a whole page overwritten with garbage, or with zeros.
void garblePage(const QString& file, qint64 page);
void zeroPage(const QString& file, qint64 page);

// A program ended in the middle of a write to the file, as a kill or a power cut ends it: the file
// holds part of the write, and the journal beside it what the write replaced, for the next
// connection that writes to roll back. The file's content before is what the rollback gives back.
void leaveHotJournal(const QString& file);

// SQLite's own whole check of a plain VACUUM INTO copy of the file, the copy then removed: "ok",
// the check's first finding, or the compaction's own error after "VACUUM INTO: " where it refuses.
QString wholeCheckOfAPlainCopy(const QString& file);

}  // namespace damage
