/*
 * Loads the program's pictures and icons from embedded PNG resources, with resimYolu building each
 * path and registering the resources at its first call.
 */
#include "app/shared/Resimler.h"

#include <QFile>

// The resources live in a static library: registering them by name keeps the linker from
// dropping them.
static QString resimYolu(const QString& ad)
{
    // Must stay outside any namespace, as Q_INIT_RESOURCE requires.
    static const bool kayıtlı = [] {
        Q_INIT_RESOURCE(frame);
        return true;
    }();
    Q_UNUSED(kayıtlı);
    return QStringLiteral(":/frame/") + ad + QStringLiteral(".png");
}

QPixmap KarşılamaResmi()
{
    return QPixmap(resimYolu(QStringLiteral("KARSILAMA")));
}

QIcon AnaFormSimgesi()
{
    return QIcon(resimYolu(QStringLiteral("AnaForm")));
}

QIcon KomutSimgesi(int komutNo)
{
    const QString dosya = resimYolu(QString::number(komutNo));
    // Command 12 looks for 12.png. A QIcon built from a missing file's name is not null, so the
    // check lets callers recognise a command without a picture by isNull.
    return QFile::exists(dosya) ? QIcon(dosya) : QIcon();
}

QPixmap HakkındaResmi()
{
    return QPixmap(resimYolu(QStringLiteral("HAKKINDA")));
}

QPixmap ZarfSimgesi()
{
    return QPixmap(resimYolu(QStringLiteral("Zarf")));
}

QPixmap VeritabanıSimgesi()
{
    return QPixmap(resimYolu(QStringLiteral("Veritabani")));
}
