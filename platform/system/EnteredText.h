#pragma once
// The forms in which the program keeps and prints the texts people type and paste. A text copied
// from an e-mail, a web page or a spreadsheet cell may bring line breaks, tabs and no-break spaces
// that no one sees as such, and letters made of a base letter and a combining mark that look like
// the single letter typed: kept as they came, two names that look the same would be two names.
#include <QString>

namespace entered {

// The text in Unicode's composed form (NFC): "É" as a base letter and its combining accent becomes
// the one letter "É", as typing gives it.
QString composed(const QString& text);

// The text as one line: a line break (CR LF, CR or LF), a tab or a no-break space becomes a blank.
QString oneLine(const QString& text);

// Where a cut of the text at or before the position may fall: only between two characters as the
// eye sees them (grapheme clusters), never inside one: not between a letter and its combining
// marks (q and a tilde), the two halves of a flag, emoji joined by zero-width joiners, nor the two
// halves of a character outside the basic plane (a surrogate pair).
qsizetype cutBefore(const QString& text, qsizetype position);

}  // namespace entered
