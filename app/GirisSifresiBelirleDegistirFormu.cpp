/*
 * Lets the user set, change or remove the login PIN, which is typed twice and stored as
 * ŞifreyiDönüştür converts it. GirişŞifresiSorulsun tells whether the PIN is asked: it picks the
 * captions at each showing and gives the cancel button its second meaning, removal. Setting and
 * removing write the same two settings in opposite orders, and the flag changes only after the
 * prompt setting has been written.
 */
#include "app/GirisSifresiBelirleDegistirFormu.h"

#include "app/Ayarlar.h"
#include "app/GirisSifresi.h"
#include "app/HataMesaji.h"
#include "app/Mesajlar.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "platform/controls/WindowKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

GirişŞifresiBelirleDeğiştirFormu::GirişŞifresiBelirleDeğiştirFormu()
    : Etiket{new QLabel(QStringLiteral("Şifre :")), new QLabel(QStringLiteral("Doğrula :"))},
      ŞifreKutusu(new QLineEdit),
      ŞifreDoğrulaKutusu(new QLineEdit),
      TamamDüğmesi(new QPushButton(QStringLiteral("Tamam"))),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal")))
{
    setWindowTitle(QStringLiteral("Giriş Şifresi Belirle"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto* kutular = new QGridLayout;
    kutular->addWidget(Etiket[0], 0, 0, Qt::AlignRight);
    kutular->addWidget(ŞifreKutusu, 0, 1);
    kutular->addWidget(Etiket[1], 1, 0, Qt::AlignRight);
    kutular->addWidget(ŞifreDoğrulaKutusu, 1, 1);
    auto* düğmeler = new QHBoxLayout;
    düğmeler->addStretch();
    düğmeler->addWidget(TamamDüğmesi);
    düğmeler->addWidget(İptalDüğmesi);
    auto* düzen = new QGridLayout(this);
    // The widgets were created without a parent; joining their layouts to düzen, which belongs to
    // this window, makes the window their owner.
    düzen->addLayout(kutular, 0, 0);
    düzen->addLayout(düğmeler, 1, 0);
    // The window keeps to the size its contents ask for, so it follows the captions Form_Activate
    // sets, and the user cannot resize it.
    düzen->setSizeConstraint(QLayout::SetFixedSize);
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
    Form_Activate();
    BaşlığaSığdır(this);
    ŞifreKutusu->setFocus();
}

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
    // A refused PIN ends the click with the window open and nothing stored.
    if (!ŞifreUzunluğuYeterli(ŞifreKutusu)) return;
    QString ileti;
    // The empty box is tested first, since it differs from the PIN too and would get the wrong
    // message. With 4821 as an accepted PIN, an empty box asks for the repeat, 4812 reports a
    // difference, and 4821 leaves ileti empty, which means passed.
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
    // When the first write fails, the second is not tried and the flag keeps its value; the window
    // closes either way.
    if (saklandı && DenetimliAdım([] { AyarYaz(GirişŞifresiSorAnahtarı, MantıksalMetin(true)); }))
        GirişŞifresiSorulsun = true;
    close();
}

void GirişŞifresiBelirleDeğiştirFormu::İptalDüğmesi_Click()
{
    // With a PIN in force the button offers to remove it, and No closes the window with the PIN
    // kept. Without one, No returns to the entry boxes and Yes goes on to ŞifreyiKaldır.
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
        DenetimliAdım([] { AyarYaz(GirişŞifresiAnahtarı, QString()); });
    }
    close();
}
