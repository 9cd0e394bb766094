#pragma once
// The spreadsheet application of an export under way, as far as the common error routine needs
// it: an error in the middle of an export leaves the user an emptied workbook. Destroying the
// object releases the application.
#include <QString>

class ExcelUygulamasıNesnesi {
public:
    virtual ~ExcelUygulamasıNesnesi() = default;
    // Deletes every cell of the active sheet, the cells below moving up.
    virtual void EtkinSayfayıBoşalt() = 0;
    virtual void HücreSeç(const QString& hücre) = 0;
    // Shows the application to the user, who keeps it open after the program lets it go.
    virtual void GörünürYap() = 0;
};
