/*
 * Builds the controls that the criteria-driven stock list windows share and sets them out in
 * twips. The constructor passes the column table and job codes to the list base, then hands it the
 * list, its caption and the total box. It leaves the controls unplaced, because the window's own
 * choice does not exist yet. The derived constructor makes that choice and calls
 * ÖlçütleriYerleştir once. On loading, Form_Load colours the two panels before the base's load
 * runs.
 */
#include "stocklists/OlcutluListeDuzeni.h"

#include "app/lists/DonemSecimi.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"

#include <QPushButton>

// etiketSayısı is one more than the last label index, so Etiket[ToplamEtiketi] is valid. The base
// is constructed before the members, which is why Dönem can already be given three of its labels.
ÖlçütlüListeDüzeni::ÖlçütlüListeDüzeni(const SütunTablosu& sütunlar, const QString& bölüm, İşKodu listeİşi,
                                       İşKodu aktarmaİşi)
    : ListePenceresiDüzeni({.sütunlar = sütunlar,
                            .bölüm = bölüm,
                            .etiketSayısı = ToplamEtiketi + 1,
                            .sayıEtiketi = SayıEtiketi,
                            .listeİşi = listeİşi,
                            .aktarmaİşi = aktarmaİşi}),
      Dönem(new DönemSeçimi(this, Etiket[DönemEtiketi], Etiket[BaşlangıçEtiketi], Etiket[BitişEtiketi])),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      StokListesi(new controls::ListView(this)),
      ToplamAğırlıkKutusu(ToplamKutusu(this, Qt::NoFocus))
{
    ListeyiVer(StokListesi, Etiket[ListeEtiketi], ToplamAğırlıkKutusu);
    // Qt makes a button in a dialog auto-default, so Enter pressed elsewhere could start a
    // listing. Switching it off leaves the button to the mouse, its shortcut and its own focus.
    ListeleDüğmesi->setAutoDefault(false);
    Etiket[ListeEtiketi]->setText(QStringLiteral("&Stok Listesi"));
    // A label takes no focus itself; as its buddy, the list receives it when Alt+S is pressed.
    Etiket[ListeEtiketi]->setBuddy(StokListesi);
    Etiket[ToplamEtiketi]->setText(QStringLiteral("Toplam Ağırlık :"));
    Çerçeve[ToplamÇerçevesi]->setTitle(QStringLiteral("Toplam Ağırlık Bilgisi "));
}

void ÖlçütlüListeDüzeni::ÖlçütleriYerleştir(controls::ComboBox* seçKutusu, QCheckBox* tümüOnayı)
{
    using controls::placeInTwips;
    // At the usual 15 twips to a pixel this is 794 by 568 pixels.
    controls::fixClientSizeInTwips(this, 11910, 8520);

    ÖlçütÇerçevesiniYerleştir(Çerçeve[ÖlçütÇerçevesi], Altlık[ÖlçütÇerçevesi], seçKutusu, tümüOnayı, *Dönem, ListeleDüğmesi);

    EtiketYerleştir(Etiket[ListeEtiketi], 270, 1890);
    // The count starts 90 twips after the caption's measured width, so the caption is placed
    // first. A caption 1200 twips wide puts the count at 270 + 1200 + 90 = 1560.
    placeInTwips(Etiket[SayıEtiketi], 270 + controls::pixelsToTwips(Etiket[ListeEtiketi]->width()) + 90, 1890, 3000, 210);
    placeInTwips(StokListesi, 270, 2130, 11355, 4515);

    ÇerçeveYerleştir(Çerçeve[ToplamÇerçevesi], Altlık[ToplamÇerçevesi], 270, 6810, 11355, 825, 495);
    // setParent moves a widget to the origin of its new parent, so both controls change parent
    // before they are placed. Their coordinates then count from the panel, not from the window.
    Etiket[ToplamEtiketi]->setParent(Altlık[ToplamÇerçevesi]);
    ToplamAğırlıkKutusu->setParent(Altlık[ToplamÇerçevesi]);
    // The caption ends at 9195 and the box begins at 9315, which leaves 120 twips between them
    // however long the text is.
    SağaDayalıEtiketYerleştir(Etiket[ToplamEtiketi], 9195, 105);
    placeInTwips(ToplamAğırlıkKutusu, 9315, 60, 1800, 315);

    DüğmeleriYerleştir(7830, 10110);
}

void ÖlçütlüListeDüzeni::Form_Load()
{
    AltlığıBoya(Altlık[ÖlçütÇerçevesi]);
    AltlığıBoya(Altlık[ToplamÇerçevesi]);
    ListePenceresiDüzeni::Form_Load();
}
