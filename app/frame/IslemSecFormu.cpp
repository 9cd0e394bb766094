/*
 * Shows four definition choices and turns the chosen one into a command number for KomutuÇalıştır.
 * A click only records the option's index in SeçiliTanımlama; Tamam reads it and runs the command
 * with this window as the owner, and the chooser stays open afterwards.
 */
#include "app/frame/IslemSecFormu.h"

#include "app/frame/KomutDagitici.h"
#include "app/shared/HataMesaji.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WindowKeys.h"

#include <QPushButton>

using controls::placeInTwips;

namespace {

// The choices open what the commands "Ürün İşlemleri...", "Depo İşlemleri...", "Satıcı Firma
// İşlemleri..." and "Alıcı Firma (Müşteri) İşlemleri..." open, with the same kind and caption.
constexpr std::int32_t kİlkTanımlamaKomutu = 101;

}  // namespace

İşlemSeçFormu::İşlemSeçFormu(QWidget* sahip)
    : Pencere(sahip),
      Çerçeve(new QGroupBox(this)),
      Altlık(new QWidget(Çerçeve)),
      TamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal"), this))
{
    setWindowTitle(QStringLiteral("Tanımlama Seç"));
    controls::fixClientSizeInTwips(this, 5100, 2430);
    placeInTwips(Çerçeve, 180, 90, 3195, 2160);
    placeInTwips(Altlık, 90, 150, 3015, 1920);
    const char* başlıklar[] = {"Ürü&n Tanımlama ", "&Depo Tanımlama ", "&Satıcı Firma Tanımlama ", "&Alıcı Firma Tanımlama "};
    // The order of the captions is the order of the commands from 101 on, because the index is
    // later added to that number: a caption moved here would open another window. The options
    // stand 450 twips apart, at 120, 570, 1020 and 1470.
    for (int i = 0; i < TanımlamaSeçeneği.count(); ++i) {
        QRadioButton* seçenek = TanımlamaSeçeneği[i];
        // The option goes into the panel first, since the place given below is counted from its
        // parent's corner.
        seçenek->setParent(Altlık);
        seçenek->setText(QString::fromUtf8(başlıklar[i]));
        seçenek->setCursor(Qt::PointingHandCursor);
        placeInTwips(seçenek, 120, 120 + i * 450, 2775, 330);
    }
    placeInTwips(TamamDüğmesi, 3600, 210, 1275, 375);
    placeInTwips(İptalDüğmesi, 3600, 690, 1275, 375);
    SekmeSırası({TanımlamaSeçeneği[0], TanımlamaSeçeneği[1], TanımlamaSeçeneği[2], TanımlamaSeçeneği[3], TamamDüğmesi,
                 İptalDüğmesi});
    controls::WindowKeys::of(this)->setDefaultButton(TamamDüğmesi);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);

    connect(&TanımlamaSeçeneği, &controls::OptionArray::clicked, this, &İşlemSeçFormu::TanımlamaSeçeneği_Click);
    connect(TamamDüğmesi, &QPushButton::clicked, this, &İşlemSeçFormu::TamamDüğmesi_Click);
    connect(İptalDüğmesi, &QPushButton::clicked, this, &İşlemSeçFormu::İptalDüğmesi_Click);
}

void İşlemSeçFormu::TanımlamaSeçeneği_Click(int index)
{
    // A click that leaves the option unselected does not change the recorded choice.
    if (TanımlamaSeçeneği.isSelected(index)) SeçiliTanımlama = static_cast<std::uint8_t>(index);
}

// The index is an offset from the first command: "Satıcı Firma Tanımlama" has index 2 and runs 101
// + 2 = 103.
void İşlemSeçFormu::TamamDüğmesi_Click()
{
    // A window that fails to open is passed over: the chooser stays.
    if (SeçiliTanımlama < TanımlamaSeçeneği.count())
        HatasızAdım([&] { KomutuÇalıştır(kİlkTanımlamaKomutu + SeçiliTanımlama, this); });
}

void İşlemSeçFormu::İptalDüğmesi_Click()
{
    close();
}
