#include "platform/system/EnteredText.h"

namespace entered {

QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString oneLine(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : line)
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'\u00A0') c = u' ';
    return line;
}

qsizetype cutBefore(const QString& text, qsizetype position)
{
    if (position > 0 && position < text.size() && text.at(position - 1).isHighSurrogate() &&
        text.at(position).isLowSurrogate())
        return position - 1;
    return position;
}

}  // namespace entered
