#include "app/progress/IlerlemeSimgeleri.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kKenar = 48;

QPixmap boşResim()
{
    QPixmap resim(kKenar, kKenar);
    resim.fill(Qt::transparent);
    return resim;
}

}  // namespace

QPixmap NotDefteriSimgesi()
{
    QPixmap resim = boşResim();
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);

    // The pad: a pale sheet with ruled lines, a red margin and the binding rings along its top.
    const QRectF sayfa(6.5, 6.5, 30, 37);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(255, 252, 226));
    p.drawRect(sayfa);
    p.setPen(QPen(QColor(120, 160, 220), 1));
    for (int y = 16; y <= 40; y += 4) p.drawLine(QPointF(8, y + 0.5), QPointF(35, y + 0.5));
    p.setPen(QPen(QColor(220, 80, 80), 1));
    p.drawLine(QPointF(12.5, 8), QPointF(12.5, 42));
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int x = 10; x <= 34; x += 6) p.drawEllipse(QRectF(x - 1.5, 3, 3, 6));

    // The pen, lying across the lower right corner with its tip on the page.
    p.translate(33, 31);
    p.rotate(45);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(-3, -20, 6, 22));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(-3, -23, 6, 3));
    QPolygonF uç;
    uç << QPointF(-3, 2) << QPointF(3, 2) << QPointF(0, 9);
    p.setBrush(QColor(235, 200, 150));
    p.drawPolygon(uç);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(0, 8), 1, 1);
    return resim;
}

QPixmap HesapTablosuSimgesi()
{
    QPixmap resim = boşResim();
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);

    // A page with its top right corner folded down.
    QPainterPath sayfa;
    sayfa.moveTo(8.5, 3.5);
    sayfa.lineTo(31.5, 3.5);
    sayfa.lineTo(40.5, 12.5);
    sayfa.lineTo(40.5, 44.5);
    sayfa.lineTo(8.5, 44.5);
    sayfa.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(sayfa);
    QPolygonF kıvrım;
    kıvrım << QPointF(31.5, 3.5) << QPointF(31.5, 12.5) << QPointF(40.5, 12.5);
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(kıvrım);

    // A sheet of cells: a green head row, a grey first column and a grid.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int sol = 12, üst = 16, sütun = 7, satır = 5, sütunlar = 4, satırlar = 5;
    p.fillRect(QRect(sol, üst, sütun * sütunlar, satır), QColor(46, 139, 87));
    p.fillRect(QRect(sol, üst + satır, sütun, satır * (satırlar - 1)), QColor(225, 225, 225));
    p.setPen(QPen(QColor(120, 150, 130), 1));
    for (int i = 0; i <= sütunlar; ++i) p.drawLine(sol + i * sütun, üst, sol + i * sütun, üst + satır * satırlar);
    for (int j = 0; j <= satırlar; ++j) p.drawLine(sol, üst + j * satır, sol + sütun * sütunlar, üst + j * satır);

    // Figures in the cells.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int j = 1; j < satırlar; ++j)
        for (int i = 1; i < sütunlar; ++i)
            p.drawLine(sol + i * sütun + 2, üst + j * satır + 2, sol + (i + 1) * sütun - 2 - (i + j) % 2, üst + j * satır + 2);
    return resim;
}
