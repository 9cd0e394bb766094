#include "app/frame/GirisSifresiSorFormu.h"

#include "app/frame/AnaForm.h"
#include "app/frame/GirisSifresi.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/FocusWatch.h"
#include "platform/controls/WindowKeys.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr std::uint8_t kEnÇokYanlış = 3;
constexpr int kGenişlik = 4410;
}

GirişŞifresiSorFormu::GirişŞifresiSorFormu()
    : Etiket(new QLabel(QStringLiteral("Şifre :"), this)),
      ŞifreKutusu(new QLineEdit(this)),
      TamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal"), this))
{
    setWindowTitle(QStringLiteral("Giriş Şifresi"));
    // No control box: neither a close button nor a window menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    controls::fixClientSizeInTwips(this, kGenişlik, 1530);

    SağaDayalıEtiketYerleştir(Etiket, 1350, 300);
    controls::placeInTwips(ŞifreKutusu, 1470, 240, 2640, 315);
    controls::placeInTwips(TamamDüğmesi, 1320, 885, 1335, 345);
    controls::placeInTwips(İptalDüğmesi, 2775, 885, 1335, 345);
    SekmeSırası({ŞifreKutusu, TamamDüğmesi, İptalDüğmesi});

    // The label keeps the focus colour once the box has had the focus.
    ŞifreKutusuDüzeni(ŞifreKutusu, Etiket, {});
    connect(controls::FocusWatch::of(ŞifreKutusu), &controls::FocusWatch::entered, this,
            [this] { KutuyuVurgula(ŞifreKutusu, Etiket); });
    controls::WindowKeys::of(this)->setDefaultButton(TamamDüğmesi);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);
    connect(TamamDüğmesi, &QPushButton::clicked, this, [this] { TamamDüğmesi_Click(); });
    connect(İptalDüğmesi, &QPushButton::clicked, this, [this] { İptalDüğmesi_Click(); });
}

void GirişŞifresiSorFormu::showEvent(QShowEvent* olay)
{
    Pencere::showEvent(olay);
    BaşlığaSığdır(this, kGenişlik);
    ŞifreKutusu->setFocus();
}

void GirişŞifresiSorFormu::closeEvent(QCloseEvent* olay)
{
    // Closing the window by any other way would let the program go on without the PIN; but the
    // program's own end (the main window closing, the session ending) is never refused, and ends
    // the program with it.
    const AnaForm* anaForm = AçıkAnaForm();
    if (kapanabilir_ || (anaForm && anaForm->Kapanıyor())) Pencere::closeEvent(olay);
    else olay->ignore();
}

void GirişŞifresiSorFormu::TamamDüğmesi_Click()
{
    if (!ŞifreUzunluğuYeterli(ŞifreKutusu)) return;
    // A stored PIN that cannot be read lets nobody in.
    const bool doğru = DenetimliKoşul(
        [this] { return ŞifreyiDönüştür(ŞifreKutusu->text()) == AyarOku(GirişŞifresiAnahtarı); }, false);
    if (doğru) {
        kapanabilir_ = true;
        close();
        KritikStokUyarısınıGöster(AçıkAnaForm());
        return;
    }
    if (++YanlışŞifreSayacı < kEnÇokYanlış) {
        MesajGöster(QStringLiteral("Şifre yanlış!"), controls::Icon::Information);
        ŞifreKutusu->clear();
        ŞifreKutusu->setFocus();
        return;
    }
    MesajGöster(QStringLiteral("3 kez yanlış şifre girildiği için program kapatılacak!"), controls::Icon::Exclamation);
    İptalDüğmesi_Click();
}

void GirişŞifresiSorFormu::İptalDüğmesi_Click()
{
    kapanabilir_ = true;
    hide();
    // Unloading the main window saves its placement and unloads every window, this one too; with no
    // window left the program ends.
    if (AnaForm* anaForm = AçıkAnaForm()) anaForm->close();
}
