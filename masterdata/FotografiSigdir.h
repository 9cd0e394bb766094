#pragma once
// Photos of products: reading a picture file and fitting a picture into a small display box with
// its proportions kept.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace controls {
class PictureBox;
}

// Where a picture of the given size is drawn in a box of the given size, all in pixels: a picture
// at least as wide as high takes the box's width, a higher one the box's height; the other side
// follows the proportions and the picture is centred, so a picture larger than the box has negative
// offsets and is cut off. Every value is rounded to the nearest whole number, a half to the even one.
QRect FotoğrafYeri(QSize resim, QSize kutu);

// Draws the source box's picture, fitted by FotoğrafYeri, into the display box: the display box is
// emptied to its background and receives the drawing as its picture. Reports nothing.
void FotoğrafıSığdır(const controls::PictureBox& kaynak, controls::PictureBox& hedef);

// Reads a bitmap or JPEG file; a file that is not a readable picture raises run-time error 481.
QImage ResimYükle(const QString& yol);
