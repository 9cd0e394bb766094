#pragma once
// The photo chooser of the product window: the user walks drives and folders, previews a bitmap or
// JPEG file fitted into a small box, and hands its path and the fitted picture to the product
// window with Tamam. Whichever way it closes, the folder it shows is kept as "SonKlasor" and is
// where it opens next time.
#include "app/shared/Pencere.h"
#include "platform/controls/ControlArrays.h"

class QFrame;
class QPushButton;
namespace controls {
class DriveList;
class FileList;
class FolderList;
class PictureBox;
}  // namespace controls

class FotoğrafSeçFormu : public Pencere {
public:
    explicit FotoğrafSeçFormu(QWidget* sahip = nullptr);

    controls::LabelArray Etiket{4, this};
    controls::DriveList* SürücüListesi;
    controls::FolderList* KlasörListesi;
    controls::FileList* DosyaListesi;
    QFrame* KenarlıkKutusu;
    controls::PictureBox* ÖrnekKutusu;
    controls::PictureBox* OrjinalFotoğrafKutusu;
    QPushButton* TamamDüğmesi;
    QPushButton* İptalDüğmesi;

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void SürücüListesi_Change();
    void KlasörListesi_Change();
    void DosyaListesi_Click();
    void OrjinalFotoğrafKutusu_Change();
    void TamamDüğmesi_Click();
    void İptalDüğmesi_Click();
    void KlasörüGöster(const QString& klasör);
    QString SeçiliDosya() const;

    QString resminDosyası_;  // the file whose picture the preview shows
};
