#pragma once
// Building a dialog as its design gives it, beside the placement in twips (15 to the pixel) of
// platform/controls/Twips.h: labels sized to their text, the frame with the plain panel that holds
// its controls, and labels in a colour of their own.
#include "platform/controls/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// A frame at its place and the plain panel that holds its controls, 120 twips in from its sides
// and 240 down under its caption, so high.
inline void ÇerçeveYerleştir(QGroupBox* çerçeve, QWidget* altlık, int sol, int üst, int genişlik, int yükseklik,
                             int altlıkYüksekliği)
{
    controls::placeInTwips(çerçeve, sol, üst, genişlik, yükseklik);
    altlık->setParent(çerçeve);
    controls::placeInTwips(altlık, 120, 240, genişlik - 240, altlıkYüksekliği);
}

// A total box: bold, right-aligned, written by the program only; a list's own total box takes no
// focus either.
inline QLineEdit* ToplamKutusu(QWidget* sahip, Qt::FocusPolicy odak = Qt::StrongFocus)
{
    auto* kutu = new QLineEdit(sahip);
    QFont yazı = kutu->font();
    yazı.setBold(true);
    kutu->setFont(yazı);
    kutu->setAlignment(Qt::AlignRight);
    kutu->setReadOnly(true);
    kutu->setFocusPolicy(odak);
    return kutu;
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
