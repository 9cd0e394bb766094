/*
 * Takes a password out of a connect text, and builds and checks the record kept for it: the word
 * sha256, the salt and the digest in hex, joined by $. Writing and checking both go through
 * hashed, so a change there makes existing records stop matching.
 */
#include "platform/jet/Password.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace jet::detail {

namespace {

QString hashed(const QByteArray& salt, const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

QString passwordOf(const QString& connectText)
{
    for (const QString& part : connectText.split(u';')) {
        const qsizetype equals = part.indexOf(u'=');
        // The first Pwd part wins. Its name is trimmed but its value is not, and later equals
        // signs belong to the value: Pwd=a=b gives a=b.
        if (equals > 0 && part.left(equals).trimmed().compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0)
            return part.mid(equals + 1);
    }
    return QString();
}

QString passwordRecord(const QString& password)
{
    if (password.isEmpty()) return QString();
    // Sixteen bytes become the 32 hex digits that passwordRecordReads expects.
    QByteArray salt(16, Qt::Uninitialized);
    for (char& c : salt) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QStringLiteral("sha256$%1$%2").arg(QString::fromLatin1(salt.toHex()), hashed(salt, password));
}

bool passwordMatches(const QString& record, const QString& password)
{
    if (record.isEmpty()) return true;  // a file without a password opens with any
    const QStringList parts = record.split(u'$');
    if (parts.size() != 3 || parts[0] != QLatin1String("sha256")) return false;
    return hashed(QByteArray::fromHex(parts[1].toLatin1()), password) == parts[2];
}

bool passwordRecordReads(const QString& record)
{
    // Lower case only, as toHex writes it; passwordMatches compares the digest with regard to
    // case.
    static const QRegularExpression shape(QStringLiteral("^sha256\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"));
    return record.isEmpty() || shape.match(record).hasMatch();
}

}  // namespace jet::detail
