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

// A sheet saved as text: fields separated by commas, a field holding a comma, a quote or a line
// break in quotes, a quote inside doubled.
QList<QStringList> fromText(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"') field += text.at(++i);
            else quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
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
    if (!row.isEmpty() || !field.isEmpty()) rows << (row << field);
    return rows;
}

}  // namespace

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QList<QList<QStringList>> shownSheets(const QStringList& workbooks)
{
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
                                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                      QStringLiteral("--outdir"), out} +
                              workbooks);
    if (!calc.waitForFinished(90000)) {
        calc.kill();
        calc.waitForFinished();
        ADD_FAILURE() << "the spreadsheet program did not finish: " << calc.readAll().toStdString();
    }
    const QByteArray said = calc.readAll();

    QList<QList<QStringList>> sheets;
    for (const QString& workbook : workbooks) {
        QFile text(out + u'/' + QFileInfo(workbook).completeBaseName() + QStringLiteral(".csv"));
        if (!text.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the spreadsheet program did not read " << workbook.toStdString() << ": " << said.toStdString();
            sheets << QList<QStringList>();
            continue;
        }
        sheets << fromText(QString::fromUtf8(text.readAll()));
    }
    return sheets;
}

}  // namespace calc
