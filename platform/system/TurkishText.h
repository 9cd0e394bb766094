#pragma once
// Turkish letter-case rules, shared by the entry boxes, the list controls and the database
// collation, so that every place agrees on what "ignoring case" means.
#include <QChar>
#include <QString>

namespace turkish {

// Upper-cases one character: i -> İ, ı -> I, every other letter by Unicode rules (one character
// stays one character, so typed keys can be replaced in place).
QChar upper(QChar c);
QString upper(const QString& text);
QChar lower(QChar c);
QString lower(const QString& text);

// Compares two texts ignoring letter case, in the order of the Turkish alphabet
// (C < Ç < D, G < Ğ < H, I < İ < J, O < Ö < P, S < Ş < T, U < Ü < V). Returns <0, 0 or >0.
int compare(const QString& a, const QString& b);
bool equalIgnoringCase(const QString& a, const QString& b);
bool startsWithIgnoringCase(const QString& text, const QString& prefix);

// Orders texts as compare() does; for std::sort and sorted containers.
struct Less {
    bool operator()(const QString& a, const QString& b) const { return compare(a, b) < 0; }
};

}  // namespace turkish
