/*
 * Lets the user pick a printer before a print and tells the caller whether to go on. Loading fills
 * the combo box, each item carrying its printer's index in the printer service's list, and the
 * click and Tamam handlers get from the chosen item back to the printer through that index. The
 * handlers return nothing to the caller: İptal raises the shared flag YazdırmaİptalEdildi, which
 * YazıcıSeçimiYapıldı clears before the showing and reads after it, so FormuGöster must not return
 * until the dialog is closed.
 */
#include "app/output/YaziciSecmeFormu.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/WindowKeys.h"
#include "platform/printing/PrinterService.h"
#include "platform/system/RunTimeError.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

YazıcıSeçmeFormu::YazıcıSeçmeFormu()
{
    setWindowTitle(QStringLiteral("Yazıcı Seç"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    controls::fixClientSizeInTwips(this, 5880, 2805);

    Çerçeve = new QGroupBox(QStringLiteral("Yazıcı "), this);
    controls::placeInTwips(Çerçeve, 300, 330, 5265, 1515);
    Altlık = ÇerçeveAltlığı(Çerçeve);
    Etiket[0] = new QLabel(QStringLiteral("Yazıcı &Adı :"), Altlık);
    SağaDayalıEtiketYerleştir(Etiket[0], 1110, 240);
    YazıcıAdlarıKutusu = new controls::ComboBox(Altlık);
    controls::placeInTwips(YazıcıAdlarıKutusu, 1290, 180, 3585, 315);
    Etiket[0]->setBuddy(YazıcıAdlarıKutusu);
    Etiket[1] = new QLabel(QStringLiteral("&Bağlantı Yeri :"), Altlık);
    SağaDayalıEtiketYerleştir(Etiket[1], 1110, 705);
    BağlantıNoktasıKutusu = new QLineEdit(Altlık);
    BağlantıNoktasıKutusu->setReadOnly(true);
    controls::placeInTwips(BağlantıNoktasıKutusu, 1290, 645, 3585, 315);
    Etiket[1]->setBuddy(BağlantıNoktasıKutusu);
    // Captions wider in this font than the design allows push the boxes right; their right edge stays.
    const int taşma = std::max(0, std::max(Etiket[0]->width(), Etiket[1]->width()) - controls::twipsToPixels(1110 - 120));
    // The captions have 990 twips: if that comes to 66 pixels and the wider caption takes 80,
    // taşma is 14. The labels move by 14 and keep their width, while the boxes start 14 pixels
    // later and become 14 narrower. Captions that fit give 0 and nothing moves.
    for (QWidget* denetim : {static_cast<QWidget*>(Etiket[0]), static_cast<QWidget*>(Etiket[1])})
        denetim->move(denetim->pos() + QPoint(taşma, 0));
    for (QWidget* kutu : {static_cast<QWidget*>(YazıcıAdlarıKutusu), static_cast<QWidget*>(BağlantıNoktasıKutusu)})
        kutu->setGeometry(kutu->geometry().adjusted(taşma, 0, 0, 0));

    TamamDüğmesi = new QPushButton(QStringLiteral("Tamam"), this);
    controls::placeInTwips(TamamDüğmesi, 3000, 2100, 1245, 345);
    İptalDüğmesi = new QPushButton(QStringLiteral("İptal (Esc)"), this);
    controls::placeInTwips(İptalDüğmesi, 4320, 2100, 1245, 345);

    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);
    connect(YazıcıAdlarıKutusu, &controls::ComboBox::clicked, this, [this] { YazıcıAdlarıKutusu_Click(); });
    connect(TamamDüğmesi, &QPushButton::clicked, this, [this] { TamamDüğmesi_Click(); });
    connect(İptalDüğmesi, &QPushButton::clicked, this, [this] { İptalDüğmesi_Click(); });
}

void YazıcıSeçmeFormu::Form_Load()
{
    AltlığıBoya(Altlık);
    const printing::PrinterService& yazıcılar = printing::printerService();
    for (int i = 0; i < yazıcılar.printers().size(); ++i) {
        YazıcıAdlarıKutusu->addItem(yazıcılar.printers().at(i).deviceName);
        // newIndex() is where the item just added landed; tying the data to it keeps the printer
        // index right even where list order and printer order differ.
        YazıcıAdlarıKutusu->setItemData(YazıcıAdlarıKutusu->newIndex(), i);
    }
    if (yazıcılar.hasPrinter())
        YazıcıAdlarıKutusu->setListIndex(YazıcıAdlarıKutusu->findText(yazıcılar.current().deviceName, Qt::MatchExactly));
}

void YazıcıSeçmeFormu::YazıcıAdlarıKutusu_Click()
{
    const int seçili = YazıcıAdlarıKutusu->listIndex();
    if (seçili < 0) return;
    BağlantıNoktasıKutusu->setText(printing::printerService().printers().value(YazıcıAdlarıKutusu->itemData(seçili)).port);
}

void YazıcıSeçmeFormu::TamamDüğmesi_Click()
{
    DenetimliAdım([this] {
        const int seçili = YazıcıAdlarıKutusu->listIndex();
        // The selection test comes first, so setCurrent is not called with the data of item -1; no
        // selection and a refused printer end in the same error.
        if (seçili < 0 || !printing::printerService().setCurrent(YazıcıAdlarıKutusu->itemData(seçili)))
            throw sys::RunTimeError(sys::runtime::kInvalidProcedureCall, QStringLiteral("Listeden bir yazıcı seçilmedi."));
    });
    close();
    // The dialog is gone from the screen before the caller starts printing.
    QCoreApplication::processEvents();
}

void YazıcıSeçmeFormu::İptalDüğmesi_Click()
{
    YazdırmaİptalEdildi = true;
    close();
}

bool YazıcıSeçimiYapıldı(QWidget* sahip)
{
    // A flag still set from an earlier cancel would make this print count as cancelled.
    YazdırmaİptalEdildi = false;
    FormuGöster(Formlar::Al<YazıcıSeçmeFormu>(), sahip);
    if (!YazdırmaİptalEdildi) return true;
    YazdırmaİptalEdildi = false;
    return false;
}
