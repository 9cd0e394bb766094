/*
 * Reports the host's number and money symbols and whether its character set has the Turkish
 * letters. Number symbols come from Qt's system locale, money symbols and the character set from
 * the C library's, with the number symbols filling in for missing money ones. Nothing is cached
 * here, and installLocaleFacts can swap the whole source.
 */
#include "platform/system/LocaleFacts.h"

#include <QLocale>
#include <QStringList>
#include <clocale>
#include <langinfo.h>
#include <utility>

namespace sys {

namespace {

QString fromC(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

class HostLocaleFacts : public LocaleFacts {
public:
    QString decimalSymbol() const override { return QLocale::system().decimalPoint(); }
    QString groupingSymbol() const override { return QLocale::system().groupSeparator(); }

    // The monetary symbols of the C library's locale (set from the environment when the
    // application starts); a locale that names none uses the number symbols.
    QString currencyDecimalSymbol() const override
    {
        // Copied into a QString at once, because a later localeconv or setlocale call may
        // overwrite the C library's buffer.
        const QString symbol = fromC(std::localeconv()->mon_decimal_point);
        return symbol.isEmpty() ? decimalSymbol() : symbol;
    }
    QString currencyGroupingSymbol() const override
    {
        const QString symbol = fromC(std::localeconv()->mon_thousands_sep);
        return symbol.isEmpty() ? groupingSymbol() : symbol;
    }

    bool supportsTurkishLetters() const override
    {
        // Spellings differ between systems: "iso-8859-9" and "ISO8859-9" both become "ISO88599"
        // before the comparison.
        QString codeset = fromC(nl_langinfo(CODESET)).toUpper();
        codeset.remove(u'-');
        codeset.remove(u'_');
        static const QStringList turkish = {QStringLiteral("UTF8"), QStringLiteral("ISO88599"),
                                            QStringLiteral("CP1254"), QStringLiteral("WINDOWS1254")};
        return turkish.contains(codeset);
    }
};

LocaleFacts* installed = nullptr;

}  // namespace

LocaleFacts& localeFacts()
{
    static HostLocaleFacts real;
    return installed ? *installed : real;
}

LocaleFacts* installLocaleFacts(LocaleFacts* facts)
{
    return std::exchange(installed, facts);
}

}  // namespace sys
