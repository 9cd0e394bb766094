/*
 * Supplies the program's texts and version facts from two JSON documents embedded as resources.
 * Each is parsed at its first use and kept in a function-local static, so later calls only look
 * values up.
 */
#include "app/shared/Kaynaklar.h"

#include "platform/system/RunTimeError.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The resources live in a static library: registering them by name keeps the linker from
// dropping them.
static QJsonObject gömülüBelge(const QString& ad)
{
    // The initialiser registers the resources once, before the first open. Q_INIT_RESOURCE does
    // not work inside a namespace, so this function must stay outside one.
    static const bool kayıtlı = [] {
        Q_INIT_RESOURCE(strings);
        return true;
    }();
    Q_UNUSED(kayıtlı);
    QFile dosya(QStringLiteral(":/strings/") + ad);
    // An empty object makes MetinGetir throw for every number, whereas the version facts become
    // empty texts and zeros.
    if (!dosya.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(dosya.readAll()).object();
}

QString MetinGetir(int numara)
{
    static const QJsonObject tablo = gömülüBelge(QStringLiteral("StringTable.json"));
    const QJsonValue metin = tablo.value(QString::number(numara));
    // A value of another JSON type is refused like an absent one; an empty string is returned.
    if (!metin.isString())
        throw sys::RunTimeError(sys::runtime::kResourceNotFound,
                                QStringLiteral("%1 numaralı kaynak bulunamadı.").arg(numara));
    return metin.toString();
}

const SürümBilgileri& SürümBilgisi()
{
    static const SürümBilgileri bilgi = [] {
        const QJsonObject belge = gömülüBelge(QStringLiteral("Version.json"));
        SürümBilgileri b;
        b.ÜrünAdı = belge.value(QStringLiteral("productName")).toString();
        b.Şirket = belge.value(QStringLiteral("companyName")).toString();
        b.AnaSürüm = belge.value(QStringLiteral("major")).toInt();
        b.AltSürüm = belge.value(QStringLiteral("minor")).toInt();
        b.Revizyon = belge.value(QStringLiteral("revision")).toInt();
        b.YasalUyarı = belge.value(QStringLiteral("legalCopyright")).toString();
        return b;
    }();
    return bilgi;
}

QString SürümNumarası()
{
    const SürümBilgileri& sürüm = SürümBilgisi();
    return QStringLiteral("%1.%2%3").arg(sürüm.AnaSürüm).arg(sürüm.AltSürüm).arg(sürüm.Revizyon);
}
