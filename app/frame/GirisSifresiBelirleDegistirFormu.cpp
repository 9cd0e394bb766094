/*
 * Builds one dialog that works in two modes, chosen at each showing by the shared flag
 * GirişŞifresiSorulsun: a first PIN is set, or the present one is changed or removed. Tamam checks
 * both boxes and writes the PIN, then the prompt setting; the second button asks a question first
 * and may go on to ŞifreyiKaldır, which writes the two in the opposite order. The flag changes
 * only after the prompt setting has been written, so the running program follows what is stored.
 */
#include "app/frame/GirisSifresiBelirleDegistirFormu.h"

#include "app/frame/GirisSifresi.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/WindowKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// In twips. The constructor fixes the client width with it and showEvent passes it to
// BaşlığaSığdır, so both must use the same value.
constexpr int kGenişlik = 4410;
}

GirişŞifresiBelirleDeğiştirFormu::GirişŞifresiBelirleDeğiştirFormu()
    : Etiket{new QLabel(QStringLiteral("Şifre :"), this), new QLabel(QStringLiteral("Doğrula :"), this)},
      ŞifreKutusu(new QLineEdit(this)),
      ŞifreDoğrulaKutusu(new QLineEdit(this)),
      TamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal"), this))
{
    setWindowTitle(QStringLiteral("Giriş Şifresi Belirle"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    controls::fixClientSizeInTwips(this, kGenişlik, 1995);

    // The first label's text changes with the mode: its right edge stays beside its box.
    controls::placeInTwips(Etiket[0], 120, 300, 1230, 255);
    Etiket[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // 1350 is 120 + 1230, the right edge of the first label, so both captions end 120 twips before
    // the boxes at 1470.
    SağaDayalıEtiketYerleştir(Etiket[1], 1350, 705);
    controls::placeInTwips(ŞifreKutusu, 1470, 240, 2640, 315);
    controls::placeInTwips(ŞifreDoğrulaKutusu, 1470, 645, 2640, 315);
    controls::placeInTwips(TamamDüğmesi, 1320, 1350, 1335, 345);
    controls::placeInTwips(İptalDüğmesi, 2775, 1350, 1335, 345);
    SekmeSırası({ŞifreKutusu, ŞifreDoğrulaKutusu, TamamDüğmesi, İptalDüğmesi});

    ŞifreKutusuDüzeni(ŞifreKutusu, Etiket[0], Kural::F);
    ŞifreKutusuDüzeni(ŞifreDoğrulaKutusu, Etiket[1], Kural::F);
    controls::WindowKeys::of(this)->setDefaultButton(TamamDüğmesi);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);
    connect(TamamDüğmesi, &QPushButton::clicked, this, [this] { TamamDüğmesi_Click(); });
    connect(İptalDüğmesi, &QPushButton::clicked, this, [this] { İptalDüğmesi_Click(); });
}

void GirişŞifresiBelirleDeğiştirFormu::showEvent(QShowEvent* olay)
{
    Pencere::showEvent(olay);
    // The mode sets the window title, so it has to be applied before BaşlığaSığdır deals with that
    // title.
    Form_Activate();
    BaşlığaSığdır(this, kGenişlik);
    ŞifreKutusu->setFocus();
}

// Both branches set the same three texts, so a dialog shown again after the flag has changed keeps
// no wording from the other mode.
void GirişŞifresiBelirleDeğiştirFormu::Form_Activate()
{
    if (GirişŞifresiSorulsun) {
        Etiket[0]->setText(QStringLiteral("Yeni Şifre :"));
        İptalDüğmesi->setText(QStringLiteral("Şifreyi Kaldır"));
        setWindowTitle(QStringLiteral("Giriş Şifresi Değiştir"));
    } else {
        Etiket[0]->setText(QStringLiteral("Şifre :"));
        İptalDüğmesi->setText(QStringLiteral("İptal"));
        setWindowTitle(QStringLiteral("Giriş Şifresi Belirle"));
    }
}

void GirişŞifresiBelirleDeğiştirFormu::TamamDüğmesi_Click()
{
    if (!ŞifreUzunluğuYeterli(ŞifreKutusu)) return;
    // An empty ileti means that the two entries agree. With "1234" in the first box, an empty
    // second box gives the first message and "1243" gives the second.
    QString ileti;
    if (ŞifreDoğrulaKutusu->text().isEmpty())
        ileti = QStringLiteral("Belirlediğiniz şifreyi doğrulamak için lütfen, yeniden yazınız!");
    else if (ŞifreDoğrulaKutusu->text() != ŞifreKutusu->text())
        ileti = QStringLiteral("Doğrulamak için girdiğiniz değer, şifreden farklı! Lütfen kontrol ediniz.");
    if (!ileti.isEmpty()) {
        MesajGöster(ileti, controls::Icon::Information);
        ŞifreDoğrulaKutusu->setFocus();
        return;
    }

    // The PIN is stored before the prompt is switched on, and the prompt only once the PIN is
    // stored: a failed write never leaves a prompt that no PIN can pass.
    const bool saklandı = DenetimliAdım([&] { AyarYaz(GirişŞifresiAnahtarı, ŞifreyiDönüştür(ŞifreKutusu->text())); });
    // The && keeps the second write from being tried when the first failed, and the flag then
    // keeps its earlier value. When a PIN is being changed the flag is already true and this only
    // confirms it.
    if (saklandı && DenetimliAdım([] { AyarYaz(GirişŞifresiSorAnahtarı, MantıksalMetin(true)); }))
        GirişŞifresiSorulsun = true;
    close();
}

void GirişŞifresiBelirleDeğiştirFormu::İptalDüğmesi_Click()
{
    // "No" has opposite results in the two modes: with a PIN in force it closes the dialog and
    // keeps the PIN, without one it returns to the boxes so that a PIN can be typed. "Yes" goes on
    // to ŞifreyiKaldır in both.
    if (GirişŞifresiSorulsun) {
        if (MesajGöster(QStringLiteral("'Giriş Şifresi'ni kaldırmak istiyor musunuz?"), controls::Icon::Question,
                        controls::Buttons::YesNo, controls::Answer::No) == controls::Answer::No) {
            close();
            return;
        }
    } else if (MesajGöster(QStringLiteral("'Giriş Şifresi' belirlemek istemiyor musunuz?"), controls::Icon::Question,
                           controls::Buttons::YesNo, controls::Answer::Yes) == controls::Answer::No) {
        return;
    }
    ŞifreyiKaldır();
}

void GirişŞifresiBelirleDeğiştirFormu::ŞifreyiKaldır()
{
    // The prompt is switched off first, and the PIN cleared only then: a failed write never leaves
    // the prompt on with no PIN.
    if (DenetimliAdım([] { AyarYaz(GirişŞifresiSorAnahtarı, MantıksalMetin(false)); })) {
        GirişŞifresiSorulsun = false;
        // If this write fails, the old PIN stays stored but is not asked for, because the prompt
        // setting is already off.
        DenetimliAdım([] { AyarYaz(GirişŞifresiAnahtarı, QString()); });
    }
    close();
}
