/*
 * Builds the about dialog in two steps: the constructor creates the controls with their fixed
 * texts, and Form_Load fills in the picture, the panel's painting and the texts taken from the
 * version information. Labels filled at load are placed again after each gets its text. The two
 * mouse-move handlers work as a pair: moving over the link underlines it, moving over the panel
 * around it takes the underline away.
 */
#include "app/frame/HakkindaFormu.h"

#include "app/shared/BaglantiEtiketi.h"
#include "app/shared/Kaynaklar.h"
#include "app/shared/Resimler.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/WindowKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

const QColor kKoyuGri(64, 64, 64);
const QColor kLacivert(0, 0, 128);
constexpr int kSağBoşluk = 120;  // twips between the panel's right edge and its texts

}  // namespace

HakkındaFormu::HakkındaFormu()
{
    setWindowTitle(QStringLiteral("Hakkında"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    controls::fixClientSizeInTwips(this, 7230, 4890);

    Çerçeve[0] = new QGroupBox(this);
    controls::placeInTwips(Çerçeve[0], 300, 270, 2205, 3765);
    FotografKutusu = new QLabel(Çerçeve[0]);
    FotografKutusu->setAutoFillBackground(true);
    FotografKutusu->setPalette(QPalette(Qt::white));
    FotografKutusu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This size is in pixels, unlike the twips used around it.
    FotografKutusu->setGeometry(QRect(QPoint(0, 0), QSize(138, 237)));
    // Moves the label so that its centre falls on the centre of the frame's contents. For 138 x
    // 237 pixels the label's own centre is (68, 118), which is taken off the frame's centre to get
    // the top left corner.
    FotografKutusu->move(Çerçeve[0]->contentsRect().center() - FotografKutusu->rect().center());

    Çerçeve[1] = new QGroupBox(this);
    controls::placeInTwips(Çerçeve[1], 2790, 270, 4125, 2235);
    Altlık[0] = ÇerçeveAltlığı(Çerçeve[1]);
    SimgeKutusu = new QLabel(Altlık[0]);
    SimgeKutusu->setPixmap(VeritabanıSimgesi());
    controls::placeInTwips(SimgeKutusu, 300, 300, 480, 480);
    ProgramAdıEtiketi = RenkliEtiket(QString(), Altlık[0], kKoyuGri);
    // font() gives a copy, so the bold face takes effect only through setFont. It is set here,
    // before Form_Load puts the name in and places the label.
    QFont kalın = ProgramAdıEtiketi->font();
    kalın.setBold(true);
    ProgramAdıEtiketi->setFont(kalın);
    SürümEtiketi = RenkliEtiket(QString(), Altlık[0], kKoyuGri);
    TelifEtiketi = RenkliEtiket(QString(), Altlık[0], kKoyuGri);
    AyrıntılıBilgiEtiketi = RenkliEtiket(QStringLiteral("Tamrek"), Altlık[0], kKoyuGri);
    EtiketYerleştir(AyrıntılıBilgiEtiketi, 1095, 1260);
    WebEtiketi = RenkliEtiket(ÜreticiWebAdresi, Altlık[0], kLacivert);
    EtiketYerleştir(WebEtiketi, 1095, 1500);

    TamamDüğmesi = new QPushButton(QStringLiteral("Tamam"), this);
    controls::placeInTwips(TamamDüğmesi, 5670, 4230, 1245, 345);

    // Tamam is the only button, so it also takes the Esc key.
    controls::WindowKeys::of(this)->setCancelButton(TamamDüğmesi);
    FareHareketinde(WebEtiketi, [this] { WebEtiketi_MouseMove(); });
    FareHareketinde(Altlık[0], [this] { Altlık_MouseMove(); });
    BağlantıEtiketiYap(WebEtiketi, [this] { WebEtiketi_Click(); });
    connect(TamamDüğmesi, &QPushButton::clicked, this, [this] { TamamDüğmesi_Click(); });
}

void HakkındaFormu::Form_Load()
{
    FotografKutusu->setPixmap(HakkındaResmi());
    AltlığıBoya(Altlık[0]);
    const SürümBilgileri& sürüm = SürümBilgisi();
    ProgramAdıEtiketi->setText(sürüm.ÜrünAdı);
    EtiketYerleştir(ProgramAdıEtiketi, 1095, 210);
    SürümEtiketi->setText(QStringLiteral("Sürüm ") + SürümNumarası());
    EtiketYerleştir(SürümEtiketi, 1095, 450);
    TelifEtiketi->setText(sürüm.YasalUyarı);
    EtiketYerleştir(TelifEtiketi, 1095, 810);
    // A notice wider than the panel wraps inside it rather than being cut off.
    const int enGeniş = Altlık[0]->width() - TelifEtiketi->x() - controls::twipsToPixels(kSağBoşluk);
    // At 15 twips to the pixel the label starts at 73 and the margin is 8, so a panel 270 pixels
    // wide leaves 189; a notice 250 wide is narrowed to 189 and made as high as its lines need.
    // Word wrap must be on before heightForWidth is asked, or the height would be that of the
    // unwrapped text.
    if (TelifEtiketi->width() > enGeniş) {
        TelifEtiketi->setWordWrap(true);
        TelifEtiketi->resize(enGeniş, TelifEtiketi->heightForWidth(enGeniş));
    }
}

void HakkındaFormu::WebEtiketi_MouseMove()
{
    AltınıÇiz(WebEtiketi, true);
}

void HakkındaFormu::WebEtiketi_Click()
{
    // The page opened is ÜrünSayfası, while the label shows ÜreticiWebAdresi; changing one does
    // not change the other.
    BağlantıyıAç(QUrl(ÜrünSayfası));
}

void HakkındaFormu::Altlık_MouseMove()
{
    AltınıÇiz(WebEtiketi, false);
}

void HakkındaFormu::TamamDüğmesi_Click()
{
    close();
}
