#pragma once
// The password of the database file and of its backup, built from character codes when it is
// needed so that it does not stand in the program as one readable text.
#include <QString>

inline QString VeritabanıParolası()
{
    static constexpr char16_t kodlar[] = {0x5A + 0x10, 0x27 + 0x4B, 0x3C + 0x2A, 0x19 + 0x19, 0x61 + 0x0A, 0x2C + 0x0D};
    QString parola;
    for (const char16_t kod : kodlar) parola += QChar(kod);
    return parola;
}
