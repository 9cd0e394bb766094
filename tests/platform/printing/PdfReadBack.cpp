/*
 * Runs poppler's command-line tools as child processes and turns what they print into page text,
 * word boxes, a page count and font names. Each query goes through run, which records a test
 * failure when a tool fails but still returns the output, so a caller then gets an empty or
 * partial result.
 */
#include "PdfReadBack.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace pdf {

namespace {

// A PDF point is 1/72 inch, so a box edge at 595.28 points lies at 210 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pageArguments(int page)
{
    // First and last page are the same, which limits the tool to one page.
    return {"-f", QString::number(page), "-l", QString::number(page)};
}

}  // namespace

QString pageText(const QString& pdfPath, int page)
{
    return run("pdftotext", pageArguments(page) + QStringList{"-layout", pdfPath, "-"});
}

std::vector<Word> pageWords(const QString& pdfPath, int page)
{
    QXmlStreamReader xml(run("pdftotext", pageArguments(page) + QStringList{"-bbox", pdfPath, "-"}));
    std::vector<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) continue;
        const auto a = xml.attributes();
        auto mm = [&](const char* name) { return a.value(QLatin1String(name)).toDouble() * kMillimetresPerPoint; };
        const double left = mm("xMin"), top = mm("yMin"), right = mm("xMax"), bottom = mm("yMax");
        // The box is read before this, because readElementText moves the reader on to the word's
        // end tag.
        words.push_back({xml.readElementText(), left, top, right, bottom});
    }
    return words;
}

int pageCount(const QString& pdfPath)
{
    const auto match = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
                           .match(run("pdfinfo", {pdfPath}));
    // Without a "Pages:" line the count is 0.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QStringList embeddedFonts(const QString& pdfPath)
{
    QStringList fonts;
    const QStringList rows = run("pdffonts", {pdfPath}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < rows.size(); ++i) {  // two header rows
        QString name = rows[i].section(' ', 0, 0);
        // Without a '+' indexOf gives -1, so mid(0) keeps the whole name.
        fonts << name.mid(name.indexOf('+') + 1);
    }
    return fonts;
}

}  // namespace pdf
