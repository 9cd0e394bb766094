/*
 * Checks the face printableFace picks: the two DejaVu faces are kept as asked, while Arial, an
 * unknown name and an empty one all become Liberation Sans.
 */
#include "platform/printing/PrinterFont.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterFont, MissingFacesFallBackToOneWithTurkishLetters)
{
    const struct { const char* asked; const char* used; } cases[] = {
        {"Arial Tur", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Yok Böyle Bir Yazı Tipi", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printing::printableFace(QString::fromUtf8(c.asked)), QString::fromUtf8(c.used)) << c.asked;
}

}  // namespace
