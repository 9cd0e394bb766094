/*
 * Settles which backup file a database is rebuilt from, and involves the user only when the given
 * one is damaged. The naming function and the pattern have to agree, because the pattern both
 * finds the dated backups beside the given one and yields the day shown in the question. The
 * choice runs the silent search first and adds the dialogs to its result; the damage test itself
 * comes from the caller.
 */
#include "app/frame/YedekSecimi.h"

#include "app/shared/Mesajlar.h"
#include "platform/system/Files.h"
#include "platform/system/ImmediateEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QRegularExpression& öncekiYedekKalıbı()
{
    static const QRegularExpression ad(QStringLiteral("^Qlm-(\\d{4}-\\d{2}-\\d{2})\\.ydk$"));
    return ad;
}

QDate yapıldığıGün(const QString& öncekiYedek)
{
    return QDate::fromString(öncekiYedekKalıbı().match(QFileInfo(öncekiYedek).fileName()).captured(1), Qt::ISODate);
}

QString tırnaklıAd(const QString& dosya)
{
    return u'"' + QFileInfo(dosya).fileName() + u'"';
}

}  // namespace

QString ÖncekiYedekAdı(const QDate& gün)
{
    return QStringLiteral("Qlm-%1.ydk").arg(gün.toString(Qt::ISODate));
}

QStringList ÖncekiYedekler(const QString& yedek)
{
    const QDir klasör = QFileInfo(yedek).absoluteDir();
    // The wildcard also lets through names such as Qlm-eski.ydk; the pattern keeps only those with
    // date digits, which yapıldığıGün later reads.
    QStringList adlar = sys::files().fileNames(klasör.path(), {QStringLiteral("Qlm-*.ydk")}).filter(öncekiYedekKalıbı());
    // Year, month and day have fixed widths, so text order is date order: Qlm-2023-12-31.ydk comes
    // before Qlm-2024-01-01.ydk.
    adlar.sort();
    QStringList yollar;
    for (const QString& ad : adlar) yollar.append(klasör.filePath(ad));
    return yollar;
}

QString SağlamYedekBul(const QString& yedek, const std::function<bool(const QString& dosya)>& hasarlı)
{
    if (!hasarlı(yedek)) return yedek;
    const QStringList öncekiler = ÖncekiYedekler(yedek);
    // Walks the list from its back, newest first, and stops at the first that passes, so files
    // older than that one are not tested.
    const auto sağlam = std::find_if(öncekiler.rbegin(), öncekiler.rend(), [&](const QString& önceki) { return !hasarlı(önceki); });
    return sağlam == öncekiler.rend() ? QString() : *sağlam;
}

QString GeriYüklenecekYedeğiSeç(const QString& yedek, const std::function<bool(const QString& dosya)>& hasarlı)
{
    const QString sağlam = SağlamYedekBul(yedek, hasarlı);
    if (sağlam == yedek) return yedek;
    if (!sağlam.isEmpty()) {
        // An older backup lacks what was entered after it was made: the user chooses knowing its date.
        const QString soru = tırnaklıAd(yedek) + QStringLiteral(" adlı yedek dosyanız hasarlı.\r\n") +
                             yapıldığıGün(sağlam).toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral(" tarihli önceki yedekten oluşturulsun mu?");
        return MesajGöster(soru, controls::Icon::Question, controls::Buttons::YesNo) == controls::Answer::Yes ? sağlam : QString();
    }
    // The folder is read again just for the wording: earlier backups are mentioned only if there
    // are some.
    const QString hasarlılar = ÖncekiYedekler(yedek).isEmpty()
                                   ? tırnaklıAd(yedek) + QStringLiteral(" adlı yedek dosyanız")
                                   : tırnaklıAd(yedek) + QStringLiteral(" adlı yedek dosyanız ve önceki yedekleriniz");
    MesajGöster(hasarlılar + QStringLiteral(" hasarlı olduğu için veritabanınız yedekten oluşturulamadı! \nLütfen kontrol edip tekrar deneyiniz."),
                controls::Icon::Critical);
    // This call must not return, since the function has no value to give from here.
    sys::endProgramNow();
}
