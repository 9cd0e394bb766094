#pragma once
// The host's regional settings, which the splash compares with the program's fixed convention
// (decimal comma, grouping dot) and warns about; the program itself never uses them.
#include <QString>

namespace sys {

class LocaleFacts {
public:
    virtual ~LocaleFacts() = default;
    virtual QString decimalSymbol() const = 0;
    virtual QString groupingSymbol() const = 0;
    virtual QString currencyDecimalSymbol() const = 0;
    virtual QString currencyGroupingSymbol() const = 0;
    // Whether the host's character set can carry the Turkish letters.
    virtual bool supportsTurkishLetters() const = 0;
};

LocaleFacts& localeFacts();
// nullptr puts the real facts back; returns the one it replaces.
LocaleFacts* installLocaleFacts(LocaleFacts* facts);

}  // namespace sys
