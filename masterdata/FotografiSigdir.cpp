/*
 * Works out where a picture lands in a box, draws it there and loads picture files. Drawing asks
 * the placement function for the rectangle and hands the finished image to the target box; loading
 * turns an unreadable file into an error, not an empty image.
 */
#include "masterdata/FotografiSigdir.h"

#include "platform/controls/PictureBox.h"
#include "platform/system/RunTimeError.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace {

// The nearest whole number, halves to the even one (the default rounding of the floating point).
int yuvarla(double değer)
{
    return static_cast<int>(std::nearbyint(değer));
}

}  // namespace

QRect FotoğrafYeri(QSize resim, QSize kutu)
{
    const double oran = static_cast<double>(resim.width()) / resim.height();
    int genişlik = kutu.width();
    int yükseklik = kutu.height();
    // A 400 by 200 picture in a 100 by 100 box has the ratio 2: the height becomes 50 and the top
    // offset 25.
    if (oran >= 1) yükseklik = yuvarla(genişlik / oran);
    else genişlik = yuvarla(yükseklik * oran);
    return {yuvarla((kutu.width() - genişlik) / 2.0), yuvarla((kutu.height() - yükseklik) / 2.0), genişlik, yükseklik};
}

void FotoğrafıSığdır(const controls::PictureBox& kaynak, controls::PictureBox& hedef)
{
    const QSize kutu = hedef.size();
    hedef.clear();
    if (!kaynak.hasPicture() || kutu.isEmpty()) return;
    QImage çizim(kutu, QImage::Format_RGB32);
    çizim.fill(hedef.palette().color(QPalette::Window));
    {
        // The painter's scope ends before the image is handed on, since the drawing is complete
        // only then.
        QPainter ressam(&çizim);
        // An averaging scaler for shrinking, as the system's halftone stretching does.
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        ressam.drawImage(FotoğrafYeri(kaynak.picture().size(), kutu), kaynak.picture());
    }
    hedef.setPicture(çizim);
}

QImage ResimYükle(const QString& yol)
{
    QImageReader okuyucu(yol);
    QImage resim = okuyucu.read();
    if (resim.isNull()) throw sys::RunTimeError(sys::runtime::kInvalidPicture, QStringLiteral("Geçersiz resim."));
    return resim;
}
