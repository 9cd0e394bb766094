/*
 * Builds the error-report dialog, whose two links hand an address to BağlantıyıAç: a web page that
 * is told the product's name, or a new e-mail. The constructor lays everything out, measures the
 * message in the current font and shifts the links by the height it gained; Form_Load only paints
 * the panel. The mouse-move handlers of the links and the panel share the underlines between them,
 * so that the link under the pointer is the one underlined.
 */
#include "app/frame/HataBildirmeFormu.h"

#include "app/shared/BaglantiEtiketi.h"
#include "app/shared/Kaynaklar.h"
#include "app/shared/Resimler.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/WindowKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

HataBildirmeFormu::HataBildirmeFormu()
{
    setWindowTitle(QStringLiteral("Hata Bildirme"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    controls::fixClientSizeInTwips(this, 5340, 3555);

    Çerçeve = new QGroupBox(this);
    controls::placeInTwips(Çerçeve, 300, 300, 4725, 2415);
    Altlık = ÇerçeveAltlığı(Çerçeve);
    SimgeKutusu = new QLabel(Altlık);
    SimgeKutusu->setPixmap(ZarfSimgesi());
    controls::placeInTwips(SimgeKutusu, 300, 300, 480, 480);

    Etiket[0] = RenkliEtiket(QStringLiteral("Hataları Bildirin!"), Altlık, QColor(192, 64, 0));
    QFont başlık = Etiket[0]->font();
    // The underline marks a heading here, not a link: no click or mouse-move handler is attached
    // to this label.
    başlık.setUnderline(true);
    Etiket[0]->setFont(başlık);
    EtiketYerleştir(Etiket[0], 1290, 270);
    Etiket[1] = new QLabel(QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize "
                                          "iletiniz.\nİlginiz için şimdiden teşekkürler..."),
                           Altlık);
    Etiket[1]->setWordWrap(true);
    controls::placeInTwips(Etiket[1], 1290, 540, 3015, 615);
    // The message takes the lines it needs in this font; the links under it move down as much.
    const int büyüme = std::max(0, Etiket[1]->heightForWidth(Etiket[1]->width()) - Etiket[1]->height());
    // The designed height of 615 twips is 41 pixels at 15 twips to the pixel. If the text needs
    // 52, büyüme is 11 and the label becomes 52 high; if it needs 39, the max gives 0 and the
    // label keeps its 41.
    Etiket[1]->resize(Etiket[1]->width(), Etiket[1]->height() + büyüme);

    const QColor mavi(0, 0, 192);
    WebEtiketi = RenkliEtiket(QStringLiteral("Mesaj Gönder"), Altlık, mavi);
    EtiketYerleştir(WebEtiketi, 1290, 1380);
    EPostaEtiketi = RenkliEtiket(QStringLiteral("E-Posta Gönder"), Altlık, mavi);
    EPostaEtiketi->setToolTip(DestekEPostaAdresi);
    EtiketYerleştir(EPostaEtiketi, 1290, 1680);
    // The shift is added to the places given by EtiketYerleştir, so it has to come after both
    // calls. The frame and the button do not move, so the room for a longer message is what the
    // frame has left under the links.
    for (QLabel* bağlantı : {WebEtiketi, EPostaEtiketi}) bağlantı->move(bağlantı->pos() + QPoint(0, büyüme));

    KapatDüğmesi = new QPushButton(QStringLiteral("Kapat (Esc)"), this);
    controls::placeInTwips(KapatDüğmesi, 3780, 2910, 1245, 345);

    controls::WindowKeys::of(this)->setCancelButton(KapatDüğmesi);
    FareHareketinde(WebEtiketi, [this] { WebEtiketi_MouseMove(); });
    FareHareketinde(EPostaEtiketi, [this] { EPostaEtiketi_MouseMove(); });
    FareHareketinde(Altlık, [this] { Altlık_MouseMove(); });
    BağlantıEtiketiYap(WebEtiketi, [this] { WebEtiketi_Click(); });
    BağlantıEtiketiYap(EPostaEtiketi, [this] { EPostaEtiketi_Click(); });
    connect(KapatDüğmesi, &QPushButton::clicked, this, [this] { KapatDüğmesi_Click(); });
}

void HataBildirmeFormu::Form_Load()
{
    AltlığıBoya(Altlık);
}

void HataBildirmeFormu::WebEtiketi_MouseMove()
{
    // The pointer can pass from one link to the other without a move over the panel being
    // reported, so each link clears the other's underline itself.
    AltınıÇiz(EPostaEtiketi, false);
    AltınıÇiz(WebEtiketi, true);
}

void HataBildirmeFormu::WebEtiketi_Click()
{
    QUrl sayfa(MesajSayfası);
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("ProgramAdi"), SürümBilgisi().ÜrünAdı);
    // setQuery replaces the whole query, so anything after a "?" in MesajSayfası would be lost
    // here.
    sayfa.setQuery(sorgu);
    BağlantıyıAç(sayfa);
}

void HataBildirmeFormu::EPostaEtiketi_MouseMove()
{
    AltınıÇiz(WebEtiketi, false);
    AltınıÇiz(EPostaEtiketi, true);
}

void HataBildirmeFormu::EPostaEtiketi_Click()
{
    BağlantıyıAç(QUrl(QStringLiteral("mailto:") + DestekEPostaAdresi));
}

// The panel is not told which link the pointer came from, so it clears both.
void HataBildirmeFormu::Altlık_MouseMove()
{
    AltınıÇiz(WebEtiketi, false);
    AltınıÇiz(EPostaEtiketi, false);
}

void HataBildirmeFormu::KapatDüğmesi_Click()
{
    close();
}
