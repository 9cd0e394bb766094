#pragma once
// Building a dialog as its design gives it, beside the placement in twips (15 to the pixel) of
// platform/controls/Twips.h: labels sized to their text, the frame with the plain panel that holds
// its controls, and labels in a colour of their own.
#include "platform/controls/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

// A label sized to its text, its top left at sol, üst.
inline void EtiketYerleştir(QLabel* etiket, int sol, int üst)
{
    etiket->adjustSize();
    etiket->move(controls::twipsToPixels(sol), controls::twipsToPixels(üst));
}

// A label sized to its text, its right edge at sağ.
inline void SağaDayalıEtiketYerleştir(QLabel* etiket, int sağ, int üst)
{
    etiket->adjustSize();
    etiket->move(controls::twipsToPixels(sağ) - etiket->width(), controls::twipsToPixels(üst));
}

// The plain panel that fills a frame below its caption and holds the frame's controls.
inline QWidget* ÇerçeveAltlığı(QGroupBox* çerçeve)
{
    auto* altlık = new QWidget(çerçeve);
    altlık->setGeometry(çerçeve->contentsRect());
    return altlık;
}

// The panel's background becomes its window's background.
inline void AltlığıBoya(QWidget* altlık)
{
    QPalette renkler = altlık->palette();
    renkler.setColor(QPalette::Window, altlık->window()->palette().color(QPalette::Window));
    altlık->setPalette(renkler);
    altlık->setAutoFillBackground(true);
}

// A label with the text in the given colour.
inline QLabel* RenkliEtiket(const QString& metin, QWidget* altlık, const QColor& renk)
{
    auto* etiket = new QLabel(metin, altlık);
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::WindowText, renk);
    etiket->setPalette(renkler);
    return etiket;
}
