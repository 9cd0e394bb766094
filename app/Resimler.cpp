#include "app/Resimler.h"

#include <QtGlobal>

QPixmap ResimGetir(const QString& ad)
{
    // The resources live in a static library: registering them by name keeps the linker from
    // dropping them.
    static const bool kayıtlı = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(kayıtlı);
    return QPixmap(QStringLiteral(":/pictures/") + ad);
}
