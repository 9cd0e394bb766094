/*
 * Holds an image and paints it unscaled at the top-left corner over a filled background; setting
 * or clearing the image schedules a repaint.
 */
#include "platform/controls/PictureBox.h"

#include <QPainter>

namespace controls {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Without this Qt would not fill the widget with the Window colour that setBackground()
    // changes.
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
    emit changed();
}

void PictureBox::clear()
{
    picture_ = QImage();
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace controls
