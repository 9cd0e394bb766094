#pragma once
// The layout that the current stock list and the stock list by exit reason share: the criteria frame
// of the list base holding the window's own choice (a combo box captioned by Etiket(0) with a check box under it
// that lists everything instead), the period choice and "&Listele"; the list "&Stok Listesi" with
// its count; a frame with the total weight; and the export, print and closing buttons. A window
// makes its choice's two controls and hands them to ÖlçütleriYerleştir.
#include "app/lists/ListePenceresiDuzeni.h"
#include "platform/controls/ControlArrays.h"

#include <QGroupBox>
class ÖlçütlüListeDüzeni : public ListePenceresiDüzeni {
public:

    // The frames, each with the panel of the same index: the criteria and the total.
    enum Çerçeveler { ÖlçütÇerçevesi, ToplamÇerçevesi, ÇerçeveSayısı };
    controls::ControlArray<QGroupBox> Çerçeve{ÇerçeveSayısı, this};
    controls::ControlArray<QWidget> Altlık{ÇerçeveSayısı, this};
    DönemSeçimi* Dönem;
    QPushButton* ListeleDüğmesi;
    controls::ListView* StokListesi;
    QLineEdit* ToplamAğırlıkKutusu;

protected:
    // The window's columns, settings section, list job and export job.
    ÖlçütlüListeDüzeni(const SütunTablosu& sütunlar, const QString& bölüm, İşKodu listeİşi, İşKodu aktarmaİşi);

    // Places every control, the window's choice in the criteria frame's first column, and gives
    // the tab order.
    void ÖlçütleriYerleştir(controls::ComboBox* seçKutusu, QCheckBox* tümüOnayı);
    // The panels take the window's colour, then the columns and their stored layout.
    void Form_Load() override;
};
