#pragma once
// Rows of the delivered tables for the layer's tests, written through the layer in the dialect
// the program writes (numbers as quoted regional text, dates as #m/d/yyyy#).
#include "tests/support/TestDatabase.h"

#include <QDate>

class StockRows {
public:
    explicit StockRows(TestDatabase& database) : database_(database) {}

    qint64 warehouse(const QString& name);
    qint64 product(const QString& code, const QString& name, const QString& unitWeight = QStringLiteral("1"));
    qint64 person(const QString& name);
    qint64 supplier(const QString& name);
    qint64 customer(const QString& name);
    qint64 entry(qint64 product, qint64 warehouse, double quantity, const QDate& date, int reason = 1, qint64 firm = 1);
    qint64 exit(qint64 product, qint64 warehouse, double quantity, const QDate& date, int reason = 0, qint64 firm = 1,
                qint64 pairedEntry = 0);
    // An entry into the target with reason 99 (the source warehouse as its firm) and its paired exit.
    void transfer(qint64 product, qint64 from, qint64 to, double quantity, const QDate& date);
    void criticalLevel(qint64 warehouse, qint64 product, double level);

private:
    qint64 insert(const QString& sql);
    qint64 defaultPerson();
    TestDatabase& database_;
    qint64 person_ = 0;
};
