/*
 * shownSheets() runs the spreadsheet program once over all the workbooks, which writes one text
 * file for each into a temporary folder, and fromText() then splits each file into rows and
 * fields. The TextCells choice has to reach both steps: it sets the separator and quoting of the
 * export, and the parser relies on the same ones. The folder also holds the home and profile of
 * the run and goes away with the call.
 */
#include "tests/support/SpreadsheetProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace calc {

namespace {

// A sheet saved as text: fields separated by commas (by tabs when text cells are marked, so that
// a figure's decimal comma needs no quotes), a field holding the separator, a quote or a line
// break in quotes (every text cell when they are marked), a quote inside doubled.
QList<QStringList> fromText(const QString& text, TextCells textCells)
{
    const QChar separator = textCells == TextCells::Marked ? u'\t' : u',';
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // One pass with a single state, inside quotes or outside; separators and line breaks count
    // only outside. Inside, a doubled quote gives one quote and a single one ends the quoted part:
    // "a""b" is read as a"b.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"') field += text.at(++i);
            else quoted = false;
        } else if (c == u'"') {
            // Only text cells are quoted in this mode, so a quote that opens a field marks one:
            // "12" in quotes becomes '12, while a bare 3,5 stays as it is.
            if (textCells == TextCells::Marked && field.isEmpty()) field += u'\'';
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            rows << (row << field);
            row.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Takes in a last line that has no line break; a text that ends in one adds no empty row.
    if (!row.isEmpty() || !field.isEmpty()) rows << (row << field);
    return rows;
}

}  // namespace

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QList<QList<QStringList>> shownSheets(const QStringList& workbooks, TextCells textCells)
{
    // Tabs between the fields, and the seventh option quotes every text cell.
    const QString options = textCells == TextCells::Marked ? QStringLiteral("9,34,76,1,,0,true") : QStringLiteral("44,34,76");
    QTemporaryDir home;
    const QString out = home.filePath(QStringLiteral("out"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("tr_TR.UTF-8"));
    QProcess calc;
    calc.setProcessEnvironment(environment);
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(program(), QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                                      QStringLiteral("-env:UserInstallation=") +
                                          QUrl::fromLocalFile(home.filePath(QStringLiteral("profile"))).toString(),
                                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):") + options,
                                      QStringLiteral("--outdir"), out} +
                              workbooks);
    // Waits at most 90 seconds. A run that takes longer is killed and waited for, so that it is
    // gone before its temporary folder is removed; the test has failed by then, but the files
    // already written are still read.
    if (!calc.waitForFinished(90000)) {
        calc.kill();
        calc.waitForFinished();
        ADD_FAILURE() << "the spreadsheet program did not finish: " << calc.readAll().toStdString();
    }
    const QByteArray said = calc.readAll();

    QList<QList<QStringList>> sheets;
    for (const QString& workbook : workbooks) {
        // The output is named after the workbook without its last extension: stock.v2.xlsx gives
        // stock.v2.csv. Workbooks of one call therefore need different base names, as all go to
        // one folder.
        QFile text(out + u'/' + QFileInfo(workbook).completeBaseName() + QStringLiteral(".csv"));
        if (!text.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the spreadsheet program did not read " << workbook.toStdString() << ": " << said.toStdString();
            // An empty sheet holds the place, so that the sheet at an index still belongs to the
            // workbook at that index.
            sheets << QList<QStringList>();
            continue;
        }
        sheets << fromText(QString::fromUtf8(text.readAll()), textCells);
    }
    return sheets;
}

}  // namespace calc
