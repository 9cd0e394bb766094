/*
 * Damages SQLite files in chosen ways and reads them back, so that checks and repairs can be
 * tested against known faults. Most functions read the whole file into memory, find a place by the
 * page layout of the SQLite format, change a few bytes and write it all back, so no connection
 * should be using the file meanwhile. Others go through SQL: they edit the stored schema, fill
 * tables or delete rows that are still referred to. Page numbers count from 1 and numbers in the
 * file are big-endian. A failed ASSERT ends only the function it stands in, and the caller goes
 * on.
 */
#include "tests/support/FileDamage.h"

#include "platform/jet/JetSchema.h"
#include "platform/jet/TextRules.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace damage {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

namespace {

// Gives the first column of the first row, or 0 when the statement fails or finds nothing. Callers
// use 0 as not found, which works because pages count from 1. The parameter is bound only if one
// was given.
qint64 number(sqlite3* db, const char* sql, const QByteArray& parameter = {})
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (!parameter.isNull()) sqlite3_bind_text(statement, 1, parameter.constData(), -1, SQLITE_TRANSIENT);
    const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

qint64 pageSize(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const qint64 size = number(db, "PRAGMA page_size");
    sqlite3_close_v2(db);
    return size;
}

// Garbage that is the same at every run, from the first offset up to the second.
void garble(const QString& file, qsizetype from, qsizetype to)
{
    QByteArray content = contentOf(file);
    QRandomGenerator garbage(20240101);
    // Overwrites bytes in place, so the file keeps its length and its later pages stay where they
    // were. The end is not included, and it must lie within the file.
    for (qsizetype i = from; i < to; ++i) content[i] = static_cast<char>(garbage.bounded(256));
    writeContent(file, content);
}

quint32 bigEndian(const QByteArray& content, qsizetype at, int bytes)
{
    quint32 value = 0;
    // Without the cast, a byte above 127 could be taken as negative and spoil the higher bits. The
    // bytes 0x10 0x00 give 16 × 256 = 4096.
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(content[at + i]);
    return value;
}

}  // namespace

// Changes a stored text behind SQLite's back, in a table or an index alone, so that the two no
// longer agree. Only the root page of the tree is searched, so the text has to lie there, as in a
// tree small enough for one page.
void changeText(const QString& file, const QString& tree, const QByteArray& text)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const qint64 page = number(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", tree.toUtf8());
    const qint64 size = number(db, "PRAGMA page_size");
    sqlite3_close_v2(db);
    ASSERT_GT(page, 0) << tree.toStdString();
    QByteArray content = contentOf(file);
    const qsizetype at = content.indexOf(text, (page - 1) * size);
    ASSERT_GE(at, 0);
    ASSERT_LT(at, page * size) << text.toStdString() << " is not in the first page of " << tree.toStdString();
    // The second and third bytes change and the length does not, so the page still reads as well
    // formed: ABCD becomes AXYD. The text needs at least three bytes.
    content[at + 1] = 'X';
    content[at + 2] = 'Y';
    writeContent(file, content);
}

void garbleRowsAround(const QString& file, const QByteArray& text, int bytes)
{
    const qint64 size = pageSize(file);
    ASSERT_LT(bytes, size);
    const qsizetype at = contentOf(file).indexOf(text);
    ASSERT_GE(at, 0);
    // The stretch ends 8 bytes before the end of the page holding the first match. With pages of
    // 4096 and a match at 5000 the end is 2 × 4096 - 8 = 8184, and 100 bytes cover 8084 to 8183.
    // SQLite fills a page with rows from its end, so this hits rows while a short stretch spares
    // the page's head.
    const qsizetype end = (at / size + 1) * size - 8;
    garble(file, end - bytes, end);
}

// Puts two keys of one leaf in the wrong order and leaves the rows themselves whole. Starting at
// the root, it goes down by the leftmost child until it meets a leaf.
void swapNeighbouringCells(const QString& file, const QString& tree)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 page = number(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", tree.toUtf8());
    const qint64 size = number(db, "PRAGMA page_size");
    sqlite3_close_v2(db);
    ASSERT_GT(page, 0) << tree.toStdString();
    QByteArray content = contentOf(file);
    constexpr char kTableLeaf = 0x0d;
    constexpr char kIndexLeaf = 0x0a;
    for (;;) {
        const qsizetype start = (page - 1) * size;
        const qsizetype head = start + (page == 1 ? 100 : 0);  // the first page begins with the file's own head
        ASSERT_LT(head, content.size());
        if (content[head] == kTableLeaf || content[head] == kIndexLeaf) {
            const auto cells = static_cast<int>(bigEndian(content, head + 3, 2));
            // A swap needs two neighbours, and with fewer cells the position below would fall
            // before the pointers.
            ASSERT_GE(cells, 2) << tree.toStdString();
            // A leaf's head is 8 bytes, followed by a two-byte pointer to each cell in the order of their keys.
            const qsizetype first = head + 8 + 2 * (cells / 2 - 1);
            // Exchanges the two bytes of one pointer with those of the next. With 10 cells these
            // are pointers 4 and 5 counted from 0, in the middle of the page; with 2 cells they
            // are 0 and 1.
            std::swap(content[first], content[first + 2]);
            std::swap(content[first + 1], content[first + 3]);
            writeContent(file, content);
            return;
        }
        // An interior page: down to the child on the left of its first cell.
        const qsizetype cell = start + bigEndian(content, head + 12, 2);
        // The cell's position counts from the start of the page, not from its head, which matters
        // on page 1, where the two are 100 bytes apart. The first four bytes of the cell are the
        // child's page number.
        page = bigEndian(content, cell, 4);
    }
}

// Rewrites part of a stored CREATE statement without touching the pages it describes, so the
// schema and the content can be made to disagree.
void editSchema(const QString& file, const QString& name, const QString& from, const QString& to)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // SQLite refuses the UPDATE of its schema table below unless this is on; it holds for this
    // connection only.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    // The instr condition makes a missing text count as no row changed. Without it, replace would
    // write the statement back unaltered and the count would still be 1.
    sqlite3_prepare_v2(db, "UPDATE sqlite_schema SET sql = replace(sql, ?2, ?3) WHERE name = ?1 AND instr(sql, ?2) > 0", -1, &statement,
                       nullptr);
    const QByteArray texts[] = {name.toUtf8(), from.toUtf8(), to.toUtf8()};
    for (int i = 0; i < 3; ++i) sqlite3_bind_text(statement, i + 1, texts[i].constData(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    // The count is taken while the connection is open, and the assertions wait until it is closed,
    // so a failure leaves no connection behind.
    const int changed = sqlite3_changes(db);
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    ASSERT_EQ(rc, SQLITE_DONE);
    ASSERT_EQ(changed, 1) << from.toStdString() << " is not in the statement of " << name.toStdString();
}

namespace {

// A connection that reads and writes the file as the layer does, with its text rules.
sqlite3* openWithTextRules(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    jet::registerTextRules(db);
    return db;
}

}  // namespace

// Makes a unique index hold duplicates. The schema first calls the index plain, the given
// statement then writes rows that uniqueness would refuse, and the schema finally calls it unique
// again. Each step opens its own connection, so the next one reads the schema as just changed.
void breakUniqueIndex(const QString& file, const QString& index, const QString& statement)
{
    editSchema(file, index, QStringLiteral("CREATE UNIQUE INDEX"), QStringLiteral("CREATE INDEX"));
    sqlite3* db = openWithTextRules(file);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, &message);
    // Copied before the message is freed, because the assertion prints it later.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close_v2(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
    editSchema(file, index, QStringLiteral("CREATE INDEX"), QStringLiteral("CREATE UNIQUE INDEX"));
}

// Makes a file with the kinds of pages the damage functions need: long texts on overflow pages, a
// movement table of many rows and a list of free pages. It counts on empty tables, since the rows
// refer to each other by the numbers 1, 2 and so on.
void fillForPageDamage(jet::Connection& db)
{
    // Each description repeats a text of 18 bytes 800 times, 14400 bytes in all, more than three
    // pages of 4096. Shortening those of products 5 and 6 frees their overflow pages. Deleting the
    // last of the 1500 entries leaves the key counter above the largest key in use.
    jet::executeNative(db, QStringLiteral(
        "BEGIN;"
        "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('M', 'MERKEZ DEPO'), ('A', 'ARKA DEPO');"
        "INSERT INTO GirisCikisYapanlarTablosu (GirisCikisYapanAdi) VALUES ('AYŞE');"
        "INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('ŞAHİN TİCARET'), ('CAN METAL'), ('İPEK BOYA'), ('ÇINAR KERESTE'), "
        "('SARI YAPI'), ('IŞIK HIRDAVAT');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
        "INSERT INTO UrunBilgileriTablosu (UrunKodu, UrunAdi, Aciklama) "
        "SELECT 'V' || i, 'VİDA ' || i, replace(printf('%.800c', '*'), '*', 'Uzun açıklama ' || i || ' ') FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
        "INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari) "
        "SELECT 0, 1 + i % 6, 1 + i % 2, 1, 1, printf('2024-%02d-%02d', 1 + i % 12, 1 + i % 28), i * 1.5 FROM n;"
        "UPDATE UrunBilgileriTablosu SET Aciklama = 'kısa' WHERE UrunNo IN (5, 6);"
        "DELETE FROM GirisIslemleriTablosu WHERE IslemNo = 1500;"
        "COMMIT;"));
}

// Leaves references to rows that are gone: a critical stock of warehouse 3, a transfer's exit
// naming entry 1502 and a return naming exit 2. It must follow fillForPageDamage on the same file,
// because the numbers are written out: two warehouses make the new one 3, and 1500 numbers already
// given make the new entries 1501 and 1502.
void deleteRowsStillNamed(jet::Connection& db)
{
    jet::executeNative(db, QStringLiteral(
        "INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES ('Y', 'YAN DEPO');"
        "INSERT INTO KritikStokBilgileriTablosu (DepoNo, UrunNo, KritikStokMiktari) VALUES (3, 1, 10);"
        "DELETE FROM DepoBilgileriTablosu WHERE DepoNo = 3;"
        "INSERT INTO GirisIslemleriTablosu (SaticiFirmaNo, UrunNo, DepoNo, GirisiYapan, GirisNedeni, IslemTarihi, GirisMiktari) "
        "VALUES (1, 1, 2, 1, 99, '2024-03-01', 5), (1, 1, 2, 1, 99, '2024-03-01', 7);"
        "INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, IslemTarihi, CikisMiktari, GirisIslemNo) "
        "VALUES (2, 1, 1, 1, 99, '2024-03-01', 7, 1502), (0, 1, 1, 1, 0, '2024-03-02', 2, NULL);"
        "INSERT INTO IadeBilgileriTablosu (IslemNo, UrunNo, FirmaNo, DepoNo, IadeTarihi, IadeMiktari) VALUES (2, 1, 0, 1, '2024-03-03', 2);"
        "DELETE FROM CikisIslemleriTablosu WHERE IslemNo = 2;"
        "DELETE FROM GirisIslemleriTablosu WHERE IslemNo = 1502;"));
}

// Sets the last number SQLite remembers for an AUTOINCREMENT table. The next key is one more than
// the larger of this counter and the largest key present.
void setKeyCounter(const QString& file, const QString& table, qint64 counter)
{
    sqlite3* db = openWithTextRules(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1", -1, &statement, nullptr);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, counter);
    const int rc = sqlite3_step(statement);
    const int changed = sqlite3_changes(db);
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    ASSERT_EQ(rc, SQLITE_DONE);
    // The counter's row appears with the first insert, so a table that has never held a row fails
    // here.
    ASSERT_EQ(changed, 1) << table.toStdString() << " has no counter";
}

// Gives the whole content as sorted lines of table name and values, so two files can be compared
// even if their pages are laid out differently. A null value reads as NULL, the same as a text of
// that spelling.
QStringList rowsOf(const QString& file)
{
    sqlite3* db = openWithTextRules(file);
    QStringList tables;
    sqlite3_stmt* statement = nullptr;
    // The other internal tables are left out, but the key counters are kept, so a lost or changed
    // counter shows up as a difference.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND (substr(name, 1, 7) <> 'sqlite_' OR name = 'sqlite_sequence') ORDER BY name", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) tables.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    QStringList rows;
    for (const QString& table : tables) {
        sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8().constData(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QString row = table;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row += u'|' + (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            rows.append(row);
        }
        // The loop ends on an error just as it does on the last row. This tells them apart, so a
        // damaged table is not taken for a short one.
        EXPECT_EQ(sqlite3_errcode(db), SQLITE_DONE) << table.toStdString() << ": " << sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    rows.sort();
    return rows;
}

// Asks SQLite's dbstat table for the pages of one tree by kind: internal, leaf or overflow.
// Ordering by path puts the pages of an overflow chain in the order of the chain, which the
// functions below rely on when they take the first one. An unknown tree gives an empty list.
QList<qint64> pagesOf(const QString& file, const QString& tree, const QString& kind)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY path", -1, &statement, nullptr);
    const QByteArray texts[] = {tree.toUtf8(), kind.toUtf8()};
    for (int i = 0; i < 2; ++i) sqlite3_bind_text(statement, i + 1, texts[i].constData(), -1, SQLITE_TRANSIENT);
    QList<qint64> pages;
    while (sqlite3_step(statement) == SQLITE_ROW) pages.append(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return pages;
}

qint64 pageCount(const QString& file)
{
    return contentOf(file).size() / pageSize(file);
}

namespace {

void writeBigEndian(QByteArray& content, qsizetype at, quint32 value)
{
    // Writes from the last of the four bytes backwards, so 258 becomes 0, 0, 1, 2, which bigEndian
    // reads back as 258.
    for (int i = 3; i >= 0; --i, value >>= 8) content[at + i] = static_cast<char>(value & 0xff);
}

// Where a page begins in the file.
qsizetype startOf(const QString& file, qint64 page)
{
    return (page - 1) * pageSize(file);
}

}  // namespace

// Makes the first overflow page of the table lead to the given page, so the text runs on into
// foreign bytes and the rest of its own chain is no longer reached.
void pointOverflowAt(const QString& file, const QString& table, qint64 page)
{
    const QList<qint64> overflow = pagesOf(file, table, QStringLiteral("overflow"));
    ASSERT_GE(overflow.size(), 2) << table.toStdString() << " has no long text that runs over two pages";
    QByteArray content = contentOf(file);
    // An overflow page begins with the number of the next one.
    writeBigEndian(content, startOf(file, overflow.first()), static_cast<quint32>(page));
    writeContent(file, content);
}

// Redirects only the last link of the first chain, so the chain keeps its length and just its
// final page is a wrong one.
void pointLastOverflowAt(const QString& file, const QString& table, qint64 page)
{
    const QList<qint64> overflow = pagesOf(file, table, QStringLiteral("overflow"));
    ASSERT_FALSE(overflow.isEmpty()) << table.toStdString() << " has no long text";
    QByteArray content = contentOf(file);
    // Along the chain to the page before its last, whose next-page number is 0.
    const auto nextOf = [&](qint64 overflowPage) -> qint64 { return bigEndian(content, startOf(file, overflowPage), 4); };
    qint64 beforeLast = 0;
    // For a chain 7, 8, 9 the loop passes 7 and 8 and stops at 9, whose next number is 0, leaving
    // 8 as the page to change. A chain of a single page leaves 0, which the assertion below
    // refuses.
    for (qint64 current = overflow.first(); nextOf(current) != 0; current = nextOf(current)) beforeLast = current;
    ASSERT_GT(beforeLast, 0) << table.toStdString() << " has no long text that runs over two pages";
    writeBigEndian(content, startOf(file, beforeLast), static_cast<quint32>(page));
    writeContent(file, content);
}

// Lists the free pages named by the first trunk page only; the trunk itself and any later trunks
// are not included. A first trunk of 0 means that the file has no free pages.
QList<qint64> freeListLeaves(const QString& file)
{
    const QByteArray content = contentOf(file);
    const qint64 trunk = bigEndian(content, 32, 4);
    QList<qint64> leaves;
    if (trunk == 0) return leaves;
    const qsizetype at = startOf(file, trunk);
    for (quint32 i = 0; i < bigEndian(content, at + 4, 4); ++i) leaves.append(bigEndian(content, at + 8 + 4 * i, 4));
    return leaves;
}

void pointFreeListLeafAt(const QString& file, qint64 page)
{
    QByteArray content = contentOf(file);
    // The file's head holds the first trunk page of the free list at 32; a trunk page holds the next
    // trunk, its count of leaves, then the leaves' numbers.
    const qint64 trunk = bigEndian(content, 32, 4);
    ASSERT_GT(trunk, 0) << "the file has no free pages";
    const qsizetype at = startOf(file, trunk);
    ASSERT_GE(bigEndian(content, at + 4, 4), 1u) << "the first trunk page lists no leaf";
    // Replaces the first leaf's number and keeps the count, so a page in use can be made to look
    // free while the page replaced is listed nowhere.
    writeBigEndian(content, at + 8, static_cast<quint32>(page));
    writeContent(file, content);
}

void raiseFreeListCount(const QString& file, int by)
{
    QByteArray content = contentOf(file);
    // Position 36 of the file's head holds the total of free pages. The list itself stays as it
    // is, so the two no longer agree.
    writeBigEndian(content, 36, bigEndian(content, 36, 4) + static_cast<quint32>(by));
    writeContent(file, content);
}

// Lowers the key that separates two children of the root. Rows of the left child with keys above
// the new value then lie on the wrong side of it.
void lowerDividerKey(const QString& file, const QString& table, int by)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const qint64 root = number(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", table.toUtf8());
    sqlite3_close_v2(db);
    QByteArray content = contentOf(file);
    const qsizetype head = startOf(file, root);
    ASSERT_EQ(content[head], char(0x05)) << table.toStdString() << " has no interior root page";
    // An interior page's head is 12 bytes, followed by a two-byte pointer to each cell; a cell is the
    // four-byte number of its child and its key, here of two bytes of seven bits each.
    const auto cells = static_cast<int>(bigEndian(content, head + 3, 2));
    // Takes the middle cell and skips the four bytes of its child's number to reach the key.
    const qsizetype cell = head + bigEndian(content, head + 12 + 2 * (cells / 2), 2) + 4;
    ASSERT_TRUE((content[cell] & 0x80) && !(content[cell + 1] & 0x80)) << "the key is not of two bytes";
    // The high bit of the first byte only says that another byte follows, so it is masked off. The
    // bytes 0x85 0x10 give 5 × 128 + 16 = 656; lowered by 10, 646 is written as 0x85 0x06.
    const int key = (static_cast<unsigned char>(content[cell]) & 0x7f) << 7 | static_cast<unsigned char>(content[cell + 1]);
    // A key up to 127 would take one byte, so the result must stay above that to fill the same two
    // bytes.
    ASSERT_GT(key - by, 127);
    content[cell] = static_cast<char>(0x80 | (key - by) >> 7);
    content[cell + 1] = static_cast<char>((key - by) & 0x7f);
    writeContent(file, content);
}

void garblePage(const QString& file, qint64 page)
{
    const qsizetype start = startOf(file, page);
    garble(file, start, start + pageSize(file));
}

void zeroPage(const QString& file, qint64 page)
{
    QByteArray content = contentOf(file);
    const qsizetype size = pageSize(file);
    // Replaces exactly one page by as many zero bytes, so the file keeps its length.
    content.replace(startOf(file, page), size, QByteArray(size, '\0'));
    writeContent(file, content);
}

// Leaves the file as a crash in the middle of a write would: partly changed, with a rollback
// journal beside it that the next connection has to play back.
void leaveHotJournal(const QString& file)
{
    const QByteArray before = contentOf(file);
    // The write happens in a process of its own, because it has to end without closing its
    // connection, and its end releases the locks that would otherwise keep the journal from
    // counting as abandoned.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A cache of one page spills the write into the file long before it would commit.
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN; CREATE TABLE yarim (x); "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                     "INSERT INTO yarim SELECT randomblob(600) FROM n;",
                     nullptr, nullptr, nullptr);
        // Ends the child at once, with no commit, no rollback and no cleanup. A normal exit would
        // also run the parent's exit handlers a second time in the copy.
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-journal")));
    // A journal alone is not enough: the file's own bytes must have changed too, or playing it
    // back would have nothing to undo.
    ASSERT_NE(contentOf(file), before) << "the write reached the file";
}

// Rebuilds the file into a fresh copy and checks that one. The result is ok when nothing is found,
// otherwise the first finding, or the reason why the copy could not be made.
QString wholeCheckOfAPlainCopy(const QString& file)
{
    const QString copy = file + QStringLiteral(".plain-copy");
    // VACUUM INTO refuses a target that already has content, so a copy left by an interrupted run
    // is removed first.
    QFile::remove(copy);
    sqlite3* db = openWithTextRules(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &statement, nullptr);
    const QByteArray name = QFile::encodeName(copy);
    sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
    const bool compacted = sqlite3_step(statement) == SQLITE_DONE;
    // Taken before the statement and the connection are closed, since the message belongs to the
    // connection.
    const QString refusal = QStringLiteral("VACUUM INTO: ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    if (!compacted) return refusal;
    db = openWithTextRules(copy);
    sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    const QString finding = sqlite3_step(statement) == SQLITE_ROW
                                ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
                                : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    QFile::remove(copy);
    return finding;
}

void garbleBefore(const QString& file, const QByteArray& text, int bytes)
{
    const qsizetype at = contentOf(file).indexOf(text);
    // Also stops when the text is not found, as indexOf then gives -1. Otherwise it makes sure
    // that enough bytes lie before the first match.
    ASSERT_GE(at, bytes);
    garble(file, at - bytes, at);
}

}  // namespace damage
