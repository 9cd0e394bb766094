/*
 * Turns an error number or a failed SQLite call into an Error carrying a Turkish text. A failed
 * call enters through sqliteError, which settles on a code and message and hands them to errorFor;
 * that sorts by primary code and leaves constraint failures and general SQL errors to two helpers
 * that read the message text. All paths end in makeError, which looks the number up in a constant
 * table and fills in the detail. The two fail functions throw the same errors instead of returning
 * them. The helpers depend on SQLite's English wording and on marker texts raised by our own SQL,
 * so both sides of a marker must change together.
 */
#include "platform/jet/JetErrors.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <map>

namespace jet {

namespace detail {

namespace {

// The table is built on the first call and constant afterwards. An entry for kReserved must stay
// in it, because makeError falls back to that text with at(), which throws when the key is absent.
const std::map<int, QString>& texts()
{
    // Texts that quote their detail write it as '%1' followed by a space; makeError cuts out
    // exactly that sequence when there is no detail.
    static const std::map<int, QString> table = {
        {errors::kOutOfMemory, QStringLiteral("Yetersiz bellek.")},
        {errors::kReserved, QStringLiteral("Ayrılmış hata (%1); bu hata için ileti yok.")},
        {errors::kObjectExists, QStringLiteral("'%1' nesnesi zaten var.")},
        {errors::kUpdateWithoutEdit, QStringLiteral("AddNew veya Edit olmadan Update veya CancelUpdate.")},
        {errors::kNoCurrentRecord, QStringLiteral("Geçerli kayıt yok.")},
        {errors::kDuplicateKey,
         QStringLiteral("İstediğiniz değişiklikler, dizinde, birincil anahtarda veya ilişkide yinelenen değerler "
                        "oluşturacağından tabloya yapılamadı. Yinelenen veriyi içeren alanın verisini değiştirin "
                        "ve yeniden deneyin.")},
        {errors::kFileNotFound, QStringLiteral("'%1' dosyası bulunamadı.")},
        {errors::kDiskFull, QStringLiteral("Diskte yeterli boş alan yok.")},
        {errors::kReadOnly, QStringLiteral("Güncelleştirilemiyor. Veritabanı veya nesne salt okunur.")},
        {errors::kNotValidPassword, QStringLiteral("Geçerli bir parola değil.")},
        {errors::kDiskOrNetwork, QStringLiteral("Disk veya ağ hatası.")},
        {errors::kPathNotValid,
         QStringLiteral("'%1' geçerli bir yol değil. Yol adının doğru yazıldığından ve dosyanın bulunduğu "
                        "sunucuya bağlı olduğunuzdan emin olun.")},
        {errors::kFileInUse, QStringLiteral("'%1' kullanılamadı; dosya zaten kullanımda.")},
        {errors::kCannotOpenFile,
         QStringLiteral("Veritabanı altyapısı '%1' dosyasını açamıyor. Dosya başka bir kullanıcı tarafından "
                        "özel olarak açılmış, hasarlı ya da veritabanı olmayan bir dosya olabilir veya "
                        "verilerini görüntüleme izniniz olmayabilir.")},
        {errors::kDatabaseDamaged,
         QStringLiteral("Veritabanı '%1' açılamıyor. Uygulamanızın tanıdığı bir veritabanı olmayabilir veya dosya "
                        "hasarlı olabilir.")},
        {errors::kTooFewParameters, QStringLiteral("Çok az parametre. %1 bekleniyordu.")},
        {errors::kCannotExecuteSelect, QStringLiteral("Seçme sorgusu çalıştırılamaz.")},
        {errors::kSyntaxError, QStringLiteral("'%1' sorgu ifadesinde sözdizimi hatası.")},
        {errors::kUnknownTableOrQuery,
         QStringLiteral("Veritabanı altyapısı '%1' giriş tablosunu veya sorgusunu bulamıyor. Var olduğundan "
                        "ve adının doğru yazıldığından emin olun.")},
        {errors::kAmbiguousField,
         QStringLiteral("Belirttiğiniz '%1' alanı, SQL deyiminizin FROM yan tümcesinde listelenen birden fazla "
                        "tabloya başvurabilir.")},
        {errors::kUndefinedFunction, QStringLiteral("İfadede tanımlanmamış '%1' işlevi.")},
        {errors::kCircularReference, QStringLiteral("'%1' sorgusunun kendisine başvurması döngüsel başvuruya yol açıyor.")},
        {errors::kInvalidStatement,
         QStringLiteral("Geçersiz SQL deyimi; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' veya 'UPDATE' bekleniyor.")},
        {errors::kCharactersAfterEnd, QStringLiteral("SQL deyiminin sonundan sonra karakter bulundu.")},
        {errors::kFieldTooSmall, QStringLiteral("Alan, eklemeye çalıştığınız veri miktarını kabul etmek için çok küçük.")},
        {errors::kFieldNotUpdatable, QStringLiteral("'%1' alanı güncelleştirilemez.")},
        {errors::kRelatedRecordsExist,
         QStringLiteral("'%1' tablosu ilgili kayıtlar içerdiğinden kayıt silinemez veya değiştirilemez.")},
        {errors::kRelationViolated,
         QStringLiteral("'%1' tablosunda ilgili bir kayıt gerektiğinden kayıt eklenemez veya değiştirilemez.")},
        {errors::kDatabaseExists, QStringLiteral("Veritabanı zaten var.")},
        {errors::kCurrentlyLocked, QStringLiteral("Güncelleştirilemedi; şu anda kilitli.")},
        {errors::kNotSupported, QStringLiteral("İşlem bu tür nesne için desteklenmiyor.")},
        {errors::kItemNotFound, QStringLiteral("Öğe bu koleksiyonda bulunamadı.")},
        {errors::kRequiredField,
         QStringLiteral("Gerekli özelliği Doğru olarak ayarlandığından '%1' alanı Null değer içeremez. Bu alana "
                        "bir değer girin.")},
        {errors::kExclusivelyLocked,
         QStringLiteral("'%1' dosyası başka bir kullanıcı tarafından özel olarak açılmış; şu anda "
                        "kullanılamaz.")},
        {errors::kObjectInvalid, QStringLiteral("Nesne geçersiz veya artık ayarlanmamış.")},
        {errors::kTypeMismatch, QStringLiteral("Ölçüt ifadesinde veri türü uyuşmazlığı.")},
    };
    return table;
}

// An empty result means either no match or an empty group, and callers treat both as "not this
// message". The pattern needs one capture group, and it may match anywhere in the message unless
// it is anchored.
QString captured(const QString& message, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(message);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A constraint failure: our own triggers and checks name what they guard.
Error constraintError(int extendedCode, const QString& message)
{
    // The full extended code is needed here, since the primary code is SQLITE_CONSTRAINT for each
    // of these cases.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return makeError(errors::kDuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL:
        // SQLite names the column as table.column, so "NOT NULL constraint failed: Orders.Total"
        // gives "Total".
        return makeError(errors::kRequiredField, captured(message, QStringLiteral("NOT NULL constraint failed: [^.]*\\.(\\S+)")));
    case SQLITE_CONSTRAINT_CHECK:
        // The message of a failed check carries the constraint's name. One containing "size_"
        // guards a length; any other check is reported as a type mismatch.
        return makeError(message.contains(QStringLiteral("size_")) ? errors::kFieldTooSmall : errors::kTypeMismatch);
    default:
        break;
    }
    // RAISE in a trigger arrives here with the raised text as its message. The marker says which
    // side was written and carries the other table: "jet_relation_parent:Orders" means a parent
    // row was changed while rows in Orders refer to it.
    const QString child = captured(message, QStringLiteral("jet_relation_parent:(\\S+)"));
    if (!child.isEmpty()) return makeError(errors::kRelatedRecordsExist, child);
    const QString parent = captured(message, QStringLiteral("jet_relation_child:(\\S+)"));
    if (!parent.isEmpty()) return makeError(errors::kRelationViolated, parent);
    // The raw message becomes the detail of the reserved error, so an unforeseen constraint still
    // shows its cause.
    return makeError(errors::kReserved, message);
}

Error plainError(const QString& message)
{
    // Each capture is tried in turn and an empty name falls through to the next test. The optional
    // group drops a schema prefix: "no such table: main.Orders" gives "Orders".
    QString name = captured(message, QStringLiteral("^no such table: (?:\\w+\\.)?(.+)$"));
    if (!name.isEmpty()) return makeError(errors::kUnknownTableOrQuery, name);
    // The translator passes an unknown plain word on unchanged, so a missing parameter surfaces as
    // an unknown column. SQLite stops at the first one, hence the fixed count of 1.
    if (message.startsWith(QStringLiteral("no such column:"))) return makeError(errors::kTooFewParameters, QStringLiteral("1"));
    name = captured(message, QStringLiteral("^ambiguous column name: (?:\\w+\\.)?(.+)$"));
    if (!name.isEmpty()) return makeError(errors::kAmbiguousField, name);
    name = captured(message, QStringLiteral("^no such function: (.+)$"));
    if (!name.isEmpty()) return makeError(errors::kUndefinedFunction, name);
    // The text after the colon is the refused pattern. Without a colon the capture is empty and
    // makeError leaves the quotes out.
    if (message.contains(QStringLiteral("jet_invalid_pattern")))
        return makeError(errors::kSyntaxError, captured(message, QStringLiteral("jet_invalid_pattern:(.*)$")));
    if (message.contains(QStringLiteral("jet_type_mismatch"))) return makeError(errors::kTypeMismatch);
    if (message.contains(QStringLiteral("syntax error")) || message.contains(QStringLiteral("incomplete input")) ||
        message.contains(QStringLiteral("wrong number of arguments")) || message.contains(QStringLiteral("misuse of")))
        return makeError(errors::kSyntaxError, message);
    return makeError(errors::kReserved, message);
}

}  // namespace

// A number that is not in the table keeps its own value in the Error but gets the reserved text
// with the number filled in; the detail is then ignored.
Error makeError(int number, const QString& detail)
{
    const auto it = texts().find(number);
    if (it == texts().end()) return Error(number, texts().at(errors::kReserved).arg(number));
    QString text = it->second;
    // Without a detail, "'%1' dosyası bulunamadı." becomes "dosyası bulunamadı." instead of
    // showing empty quotes.
    if (detail.isEmpty()) text.replace(QStringLiteral("'%1' "), QString());
    // The marker is looked for first because many texts have none, and QString::arg warns when it
    // finds nothing to replace.
    if (text.contains(QStringLiteral("%1"))) text = text.arg(detail);
    return Error(number, text);
}

void fail(int number, const QString& detail)
{
    throw makeError(number, detail);
}

Error errorFor(int extendedCode, const QString& message)
{
    // The low byte of an extended code is its primary code: 2067 (a UNIQUE failure) & 0xff is 19,
    // SQLITE_CONSTRAINT.
    switch (extendedCode & 0xff) {
    case SQLITE_NOMEM:
        return makeError(errors::kOutOfMemory);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return makeError(errors::kCurrentlyLocked);
    case SQLITE_FULL:
        return makeError(errors::kDiskFull);
    case SQLITE_IOERR:
        return makeError(errors::kDiskOrNetwork);
    case SQLITE_READONLY:
        return makeError(errors::kReadOnly);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return makeError(errors::kDatabaseDamaged);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return makeError(errors::kCannotOpenFile);
    case SQLITE_CONSTRAINT:
        return constraintError(extendedCode, message);
    case SQLITE_MISMATCH:
        return makeError(errors::kTypeMismatch);
    case SQLITE_TOOBIG:
        return makeError(errors::kFieldTooSmall);
    default:
        // Unknown tables, bad syntax and errors raised by SQL functions share one general code, so
        // only the message can tell them apart.
        return plainError(message);
    }
}

Error sqliteError(sqlite3* db, int resultCode)
{
    // The handle may be null, for instance when opening ran out of memory; the code's standard
    // text then stands in for the connection's message.
    const int code = db ? sqlite3_extended_errcode(db) : resultCode;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    // The connection's code is used only when it refines the result code. With result 19 and
    // connection code 2067, 2067 is taken; with result 5 it belongs to another failure, so 5 is
    // kept.
    return errorFor((code & 0xff) == (resultCode & 0xff) ? code : resultCode, message);
}

void failSqlite(sqlite3* db, int resultCode)
{
    throw sqliteError(db, resultCode);
}

}  // namespace detail
}  // namespace jet
