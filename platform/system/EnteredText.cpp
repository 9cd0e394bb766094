/*
 * Small independent helpers that normalize entered text, flatten it to one line and find where it
 * may be cut.
 */
#include "platform/system/EnteredText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace entered {

QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString oneLine(const QString& text)
{
    QString line = text;
    // Pairs go first: "a\r\nb" becomes "a b", where the loop alone would leave two blanks.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : line)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'\u00A0') c = u' ';
    return line;
}

qsizetype cutBefore(const QString& text, qsizetype position)
{
    if (position <= 0) return 0;
    if (position >= text.size()) return text.size();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(position);
    if (clusters.isAtBoundary()) return position;
    // For "e" plus a combining accent, position 1 goes back to 0.
    return std::max<qsizetype>(0, clusters.toPreviousBoundary());
}

}  // namespace entered
