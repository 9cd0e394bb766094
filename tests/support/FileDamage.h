#pragma once
// Damage written into a database file at a chosen place, as a failing disk or a stray write leaves
// it: the file still opens, and what is damaged lies inside one tree of it (a table or an index).
#include <QByteArray>
#include <QString>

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

}  // namespace damage
