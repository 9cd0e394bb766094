#pragma once
// A fresh temporary copy of the delivered database (or of the older-file fixture, as an older
// release delivered it), opened through the database layer with the program's password. The
// copy is named Qlm.vtb and sits alone in its own temporary folder, removed at the end.
#include "platform/jet/Jet.h"

#include <QTemporaryDir>
#include <memory>

class TestDatabase {
public:
    enum class File { Delivered, Older };
    explicit TestDatabase(File file = File::Delivered);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The shared, read-write connection to the copy (opened again when it was closed): the test's
    // own, which stands for another desk and is never taken for the program's.
    jet::Connection& connection();
    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }
    void close();

    // Another connection to the same copy.
    std::unique_ptr<jet::Connection> openAnother(const jet::OpenOptions& options = sharedOptions()) const;

    // The first field of the first row of a query, Null when it has no row.
    jet::Value value(const QString& sql);
    void execute(const QString& sql) { connection().execute(sql); }

    static QString connectText();  // ";Pwd=" followed by the password
    static jet::OpenOptions sharedOptions();
    static QString deliveredFile();  // the pristine delivered file, never the one beside the program
    static QString olderFile();

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<jet::Connection> connection_;
};
