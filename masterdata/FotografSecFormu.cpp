/*
 * Lets the user pick a picture file by drive, folder and name, and passes its path and a reduced
 * picture to the product window. Control runs as a chain of signals: a new drive moves the folder
 * list, a new folder fills the file list, and a clicked file is loaded into a hidden picture box
 * whose change redraws the preview. resminDosyası_ remembers which file the preview came from, and
 * Tamam accepts the selection only when it is that file.
 */
#include "masterdata/FotografSecFormu.h"

#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "masterdata/FotografiSigdir.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "platform/controls/FileLists.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/Twips.h"
#include "platform/controls/WindowKeys.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QPushButton>

using controls::placeInTwips;

FotoğrafSeçFormu::FotoğrafSeçFormu(QWidget* sahip)
    : Pencere(sahip),
      SürücüListesi(new controls::DriveList(this)),
      KlasörListesi(new controls::FolderList(this)),
      DosyaListesi(new controls::FileList(this)),
      KenarlıkKutusu(new QFrame(this)),
      ÖrnekKutusu(new controls::PictureBox(this)),
      OrjinalFotoğrafKutusu(new controls::PictureBox(this)),
      TamamDüğmesi(new QPushButton(QStringLiteral("Tamam"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal"), this))
{
    setWindowTitle(QStringLiteral("Ürün Fotoğrafı Seç..."));
    controls::fixClientSizeInTwips(this, 7680, 3945);

    const struct {
        const char* başlık;
        int sol;
        int üst;
        QWidget* sonraki;
    } etiketler[] = {
        {"&Sürücü(ler)", 270, 330, SürücüListesi},
        {"&Klasörler", 270, 1230, KlasörListesi},
        {"&Fotoğraflar (*.bmp, *.jpg)", 2910, 330, DosyaListesi},
        {"Önizleme", 5490, 330, nullptr},
    };
    for (int i = 0; i < 4; ++i) {
        Etiket[i]->setText(QString::fromUtf8(etiketler[i].başlık));
        // The preview caption has no control to lead to; a null buddy is allowed and leaves it as
        // plain text.
        Etiket[i]->setBuddy(etiketler[i].sonraki);
        placeInTwips(Etiket[i], etiketler[i].sol, etiketler[i].üst, 2325, 240);
    }
    placeInTwips(SürücüListesi, 270, 630, 2385, 315);
    placeInTwips(KlasörListesi, 270, 1530, 2385, 2115);
    DosyaListesi->setPattern(QStringLiteral("*.bmp;*.jpg"));
    placeInTwips(DosyaListesi, 2910, 630, 2325, 3015);
    KenarlıkKutusu->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    KenarlıkKutusu->setEnabled(false);
    // The frame is drawn around the preview, which starts 60 twips further in at 5550, 690. It is
    // created before ÖrnekKutusu, so as a sibling it lies beneath it.
    placeInTwips(KenarlıkKutusu, 5490, 630, 1920, 1470);
    ÖrnekKutusu->setBackground(Qt::white);
    placeInTwips(ÖrnekKutusu, 5550, 690, 1800, 1365);
    // Holds the picture as loaded and is never shown; its changed signal, connected below, makes
    // the fitted copy in ÖrnekKutusu.
    OrjinalFotoğrafKutusu->hide();
    placeInTwips(TamamDüğmesi, 5550, 2370, 1800, 345);
    placeInTwips(İptalDüğmesi, 5550, 2790, 1800, 345);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);

    connect(SürücüListesi, &controls::DriveList::changed, this, &FotoğrafSeçFormu::SürücüListesi_Change);
    connect(KlasörListesi, &controls::FolderList::changed, this, &FotoğrafSeçFormu::KlasörListesi_Change);
    connect(DosyaListesi, &controls::FileList::clicked, this, &FotoğrafSeçFormu::DosyaListesi_Click);
    connect(OrjinalFotoğrafKutusu, &controls::PictureBox::changed, this, &FotoğrafSeçFormu::OrjinalFotoğrafKutusu_Change);
    connect(TamamDüğmesi, &QPushButton::clicked, this, &FotoğrafSeçFormu::TamamDüğmesi_Click);
    connect(İptalDüğmesi, &QPushButton::clicked, this, &FotoğrafSeçFormu::İptalDüğmesi_Click);
}

void FotoğrafSeçFormu::Form_Load()
{
    {
        // Without the blocker, setting the drive could run SürücüListesi_Change and move the
        // folder list before the remembered folder is tried.
        const QSignalBlocker sessiz(SürücüListesi);
        SürücüListesi->setDriveOf(ProgramKlasörü);
    }
    // Stays empty when the setting cannot be read, and the program folder is then used, as it is
    // when the remembered folder no longer exists.
    QString sonKlasör;
    DenetimliAdım([&] { sonKlasör = AyarOku(SonKlasörAnahtarı); });
    KlasörüGöster(!sonKlasör.isEmpty() && DosyaVarMı(sonKlasör) ? sonKlasör : ProgramKlasörü);
}

// The folder list is kept silent while its path is set, because its changed signal leads to
// KlasörListesi_Change, which calls this method again.
void FotoğrafSeçFormu::KlasörüGöster(const QString& klasör)
{
    // A folder that cannot be read gives way to the working folder, then to the program folder,
    // each tried once; when none can be read the file list stays empty.
    const QSignalBlocker sessiz(KlasörListesi);
    // Both lists must accept the same folder. If the folder list takes it but the file list does
    // not, the next candidate is tried, so the two do not end on different folders after a
    // success.
    for (const QString& aday : {klasör, QDir::currentPath(), ProgramKlasörü})
        if (KlasörListesi->setPath(aday) && DosyaListesi->setFolder(aday)) return;
    DosyaListesi->clear();
}

void FotoğrafSeçFormu::SürücüListesi_Change()
{
    // Signals are left on here: the folder list's change is what brings the files of the new drive
    // into the file list.
    if (KlasörListesi->setPath(SürücüListesi->drive())) return;
    MesajGöster(QStringLiteral("Seçtiğiniz sürücüye ulaşılamıyor!"), controls::Icon::Information);
    SürücüListesi->setDriveOf(ProgramKlasörü);
    KlasörListesi->refresh();
}

void FotoğrafSeçFormu::KlasörListesi_Change()
{
    KlasörüGöster(KlasörListesi->path());
}

// Gives the full path of the selected file, or an empty string when no file is selected; callers
// test for that.
QString FotoğrafSeçFormu::SeçiliDosya() const
{
    const QString ad = DosyaListesi->fileName();
    return ad.isEmpty() ? QString() : QDir(DosyaListesi->folder()).filePath(ad);
}

void FotoğrafSeçFormu::DosyaListesi_Click()
{
    const QString dosya = SeçiliDosya();
    if (dosya.isEmpty()) return;
    // A file that is not a readable picture leaves the preview as it was.
    HatasızAdım([&] {
        // The order matters: the name is stored only after the picture has been loaded and set. If
        // loading fails, resminDosyası_ still names the file whose picture is on view.
        OrjinalFotoğrafKutusu->setPicture(ResimYükle(dosya));
        resminDosyası_ = dosya;
    });
}

void FotoğrafSeçFormu::OrjinalFotoğrafKutusu_Change()
{
    FotoğrafıSığdır(*OrjinalFotoğrafKutusu, *ÖrnekKutusu);
}

void FotoğrafSeçFormu::TamamDüğmesi_Click()
{
    const QString dosya = SeçiliDosya();
    // A picture on view is not enough. If a.jpg is previewed and then an unreadable b.jpg is
    // clicked, the preview still shows a.jpg while the selection is b.jpg, and the comparison
    // turns it down. Moving to another folder is caught in the same way.
    if (!OrjinalFotoğrafKutusu->hasPicture() || dosya.isEmpty() || dosya != resminDosyası_) {
        MesajGöster(QStringLiteral("Lütfen, listeden bir fotoğraf dosyası seçiniz!"), controls::Icon::Information);
        DosyaListesi->setFocus();
        return;
    }
    // The product stores the path in a field of 255 characters: a longer one could never be saved.
    if (dosya.size() > 255) {
        MesajGöster(QStringLiteral("Seçtiğiniz fotoğraf dosyasının yolu 255 karakterden UZUN olduğu için kaydedilemez!\r\n\r\n"
                                   "Lütfen, daha kısa bir yoldaki bir fotoğraf dosyası seçiniz."),
                    controls::Icon::Information);
        DosyaListesi->setFocus();
        return;
    }
    // The product window gets the path and the fitted picture, not the file.
    if (ÜrünİşlemleriFormu* ürün = Formlar::Açık<ÜrünİşlemleriFormu>()) {
        ürün->FotoğrafBilgisi = dosya;
        ürün->ÜrünFotoğrafıKutusu->clear();
        ürün->ÜrünFotoğrafıKutusu->setPicture(ÖrnekKutusu->picture());
    }
    close();
}

void FotoğrafSeçFormu::İptalDüğmesi_Click()
{
    close();
}

void FotoğrafSeçFormu::closeEvent(QCloseEvent* olay)
{
    // Both buttons end in close() and so pass through here. The write is a guarded step, so a
    // setting that cannot be saved does not keep the window open.
    DenetimliAdım([&] { AyarYaz(SonKlasörAnahtarı, KlasörListesi->path()); });
    Pencere::closeEvent(olay);
}
