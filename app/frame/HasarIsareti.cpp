/*
 * Keeps the damage mark as a file whose mere presence is the state, and builds the check that
 * throws while the mark stands, unless this process has chosen to go on.
 */
#include "app/frame/HasarIsareti.h"

#include "app/shared/HataMesaji.h"
#include "platform/system/RunTimeError.h"

#include <QFile>

namespace {

QString işaret(const QString& dosya)
{
    return dosya + QStringLiteral(".hasarli");
}

bool& hasarlıylaDevam()
{
    static bool devam = false;
    return devam;
}

}  // namespace

void HasarBulundu(const QString& dosya)
{
    QFile(işaret(dosya)).open(QIODevice::WriteOnly);
}

bool Hasarİşaretli(const QString& dosya)
{
    return QFile::exists(işaret(dosya));
}

void SağlamDosyaYerinde(const QString& dosya)
{
    QFile::remove(işaret(dosya));
}

void HasarlıVeritabanıylaDevamEdilsin(bool devam)
{
    hasarlıylaDevam() = devam;
}

std::function<void()> HasarlıVeritabanınaYazmaDenetimi(const QString& veritabanı)
{
    return [veritabanı] {
        // Both conditions are read at each call, so a mark set after the check was built still
        // counts. The process's own choice comes first and spares the look at the disk.
        if (hasarlıylaDevam() || !Hasarİşaretli(veritabanı)) return;
        throw sys::RunTimeError(kBaşkaMasadaHasarlıBulundu,
                                QStringLiteral("Veritabanınız, başka bir bilgisayarda hasarlı bulundu; son işleminiz kaydedilmedi.\n"
                                               "Lütfen, programı bu bilgisayarda kapatıp yeniden başlatınız."));
    };
}
