#pragma once
// The layout of the small dialogs on one recorded movement (its change, its return to stock): a
// frame at the top whose panel holds rows of a caption label, right-aligned, before its box; two
// buttons under the frame at its right edge; the window sized around them.
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Places the frame for so many rows.
void BilgiÇerçevesiniYerleştir(QGroupBox* çerçeve, int satırSayısı);
// Places a row of the frame's panel, counted from 0: the label sized to its text and ending
// before the box, the box of the given width in twips. The label's accelerator reaches the box.
void BilgiSatırınıYerleştir(int satır, QLabel* etiket, QWidget* kutu, int genişlik);
// Places the two buttons under the frame of so many rows and gives the window its size.
void BilgiDüğmeleriniYerleştir(QWidget* pencere, QPushButton* birinci, QPushButton* ikinci, int satırSayısı);
