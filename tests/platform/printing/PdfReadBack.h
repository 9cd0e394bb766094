#pragma once
// Reads a printed PDF back with poppler's pdftotext: the text of one page, and each word with its
// box in millimetres from the top left of the sheet.
#include <QString>
#include <QStringList>
#include <vector>

namespace pdf {

struct Word {
    QString text;
    double left;
    double top;
    double right;
    double bottom;
};

QString pageText(const QString& pdfPath, int page);
std::vector<Word> pageWords(const QString& pdfPath, int page);
int pageCount(const QString& pdfPath);
// The base names of the fonts the file embeds ("LiberationSans-Bold" for "ABCDEF+LiberationSans-Bold").
QStringList embeddedFonts(const QString& pdfPath);

}  // namespace pdf
