/*
 * Copies the rows a list shows into a new workbook, after checking that there are rows and a
 * registered spreadsheet program. ExceleAktarmayıBaşlat makes those checks and runs the progress
 * job, and ExcelListeDüzeni then creates the application and has SayfayıDoldur fill the sheet.
 * While the sheet is being filled, the application is held by the shared ExcelUygulaması, so the
 * error routine can reach it through HesapTablosu. ExcelDüzeniAl is the lookup from a job code to
 * its window's layout values.
 */
#include "app/output/ExcelListeDuzeni.h"

#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "platform/controls/ListView.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QMetaType>
#include <algorithm>

namespace {

// The application of the running export, as the error routine and the export itself reach it.
class HesapTablosu : public ExcelUygulamasıNesnesi {
public:
    void EtkinSayfayıBoşalt() override { uygulama.activeSheet().deleteAllCells(spreadsheet::xlUp); }
    void HücreSeç(const QString& hücre) override { uygulama.activeSheet().select(hücre); }
    void GörünürYap() override { uygulama.setVisible(true); }

    spreadsheet::Application uygulama;
};

// Every step of the export after the application is there; a failure leaves at once.
void SayfayıDoldur(spreadsheet::Application& uygulama, const ExcelDüzeniDeğerleri& düzen, const controls::ListView& liste)
{
    using spreadsheet::xlCenter;
    const std::int32_t n = liste.rowCount();
    // With ilkListeSütunu 2, list column 2 goes to sheet column 1 and list column 5 to sheet
    // column 4.
    const auto sayfaSütunu = [&](int listeSütunu) { return listeSütunu - düzen.ilkListeSütunu + 1; };
    const auto içinde = [](const std::vector<int>& sütunlar, int listeSütunu) {
        return std::ranges::find(sütunlar, listeSütunu) != sütunlar.end();
    };

    uygulama.addWorkbook();
    uygulama.sheet(1).setName(düzen.sayfaAdı);
    spreadsheet::Worksheet& sayfa = uygulama.activeSheet();

    // OrtakSayaç is shared, not local: code called from this loop that changed it would skip or
    // repeat rows. It counts from 1, while cellText takes rows from 0.
    for (OrtakSayaç = 1; OrtakSayaç <= n; ++OrtakSayaç) {
        İlerlemeDeğeri(OrtakSayaç);
        for (int k = düzen.ilkListeSütunu; k <= düzen.sonListeSütunu; ++k) {
            const int satır = düzen.ilkVeriSatırı + OrtakSayaç - 1;
            const QString metin = liste.cellText(OrtakSayaç - 1, k);
            // A cell's kind comes from its column: a name or a code is never read as a number or a date.
            const bool rakamlı = içinde(düzen.rakamSütunları, k);
            // A figure column's text that does not parse leaves this empty, and the cell then goes
            // through setValue as a date does.
            const std::optional<double> rakam = rakamlı ? regional::parseNumber(metin) : std::nullopt;
            if (rakam) sayfa.setNumber(satır, sayfaSütunu(k), *rakam);
            else if (rakamlı || içinde(düzen.tarihSütunları, k)) sayfa.setValue(satır, sayfaSütunu(k), metin);
            else sayfa.setText(satır, sayfaSütunu(k), metin);
        }
    }

    // Without a printer the page setup is left untouched; the cells are filled either way.
    if (YazıcıVar) {
        spreadsheet::PageSetup& sayfaYapısı = uygulama.activeSheet().pageSetup();
        sayfaYapısı.leftMargin = uygulama.inchesToPoints(0.6);
        sayfaYapısı.rightMargin = uygulama.inchesToPoints(0.6);
        sayfaYapısı.topMargin = uygulama.inchesToPoints(0.6);
        sayfaYapısı.bottomMargin = uygulama.inchesToPoints(0.6);
        sayfaYapısı.centerHorizontally = true;
        sayfaYapısı.printGridlines = true;
    }

    sayfa.mergeCells(düzen.birleşikAlan);
    if (düzen.başlıkBoyutu) {
        sayfa.setRowBold(1, true);
        sayfa.setRowFontSize(1, *düzen.başlıkBoyutu);
    }
    sayfa.setText(1, 1, düzen.başlık);
    sayfa.setRowHorizontalAlignment(1, xlCenter);
    sayfa.setRowVerticalAlignment(1, xlCenter);
    sayfa.setRowHeight(1, 30);
    sayfa.setRowHeight(2, 20);
    if (!düzen.başlıkBoyutu) sayfa.setRowBold(1, true);

    // The information rows take rows 2 to bilgiSayısı + 1, so two of them need başlıkSatırı to be
    // 4 or more. The heads are written after the data, so ilkVeriSatırı must lie below
    // başlıkSatırı or they overwrite the first list row.
    const int bilgiSayısı = static_cast<int>(düzen.bilgiSatırları.size());
    for (int i = 0; i < bilgiSayısı; ++i) sayfa.setCellBold(2 + i, 1, true);
    for (int i = 0; i < bilgiSayısı; ++i) {
        sayfa.setText(2 + i, 1, düzen.bilgiSatırları[i].etiket);
        sayfa.setText(2 + i, 2, düzen.bilgiSatırları[i].değer);
    }

    for (int k = düzen.ilkListeSütunu; k <= düzen.sonListeSütunu; ++k) {
        const int c = sayfaSütunu(k);
        sayfa.setText(düzen.başlıkSatırı, c, liste.columnCaption(k));
        // 1250 twips give a width of 12.5; the double divisor keeps the fraction.
        sayfa.setColumnWidth(düzen.başlıkSatırı, c, liste.columnWidthTwips(k) / 100.0);
        sayfa.setCellHorizontalAlignment(düzen.başlıkSatırı, c, xlCenter);
        sayfa.setCellVerticalAlignment(düzen.başlıkSatırı, c, xlCenter);
        sayfa.setCellWrapText(düzen.başlıkSatırı, c, true);
        sayfa.setCellBold(düzen.başlıkSatırı, c, true);
    }

    uygulama.setVisible(true);
}

}  // namespace

ExcelDüzeniDeğerleri ExcelDüzeniAl(std::uint8_t işKodu)
{
    // A null target and a window that is no ExcelAktaran both give null here, so they end in the
    // same throw.
    const auto* aktaran = dynamic_cast<const ExcelAktaran*>(İlerlemeHedefiniAl(işKodu));
    if (!aktaran || aktaran->ExcelDüzeni().işKodu != işKodu)
        throw sys::RunTimeError(sys::runtime::kInvalidProcedureCall,
                                QStringLiteral("Geçersiz yordam çağrısı: %1 numaralı iş bir aktarma değil.").arg(işKodu));
    return aktaran->ExcelDüzeni();
}

bool ExcelKuruluMu()
{
    const QVariant değer = SistemKaydındanOku(sys::RegistryRoot::ClassesRoot, QStringLiteral("Excel.Application"), QString());
    // The type is tested because toString() would also turn a number into a non-empty text.
    return değer.typeId() == QMetaType::QString && !değer.toString().isEmpty();
}

void ExceleAktarmayıBaşlat(const controls::ListView& liste, std::uint8_t işKodu, QWidget* sahip)
{
    if (liste.rowCount() == 0) return;
    if (!ExcelKuruluMu()) {
        MesajGöster(QStringLiteral("Bilgisayarınızda MS Excel kurulu değil!"), controls::Icon::Information);
        return;
    }
    İlerlemeİşiniÇalıştır(işKodu, sahip);
}

void ExcelListeDüzeni(const ExcelDüzeniDeğerleri& düzen, const controls::ListView& liste)
{
    İlerlemeEnÇok(liste.rowCount());
    DenetimliAdım([&] {
        auto yeni = std::make_unique<HesapTablosu>();
        spreadsheet::Application& uygulama = yeni->uygulama;
        // Moving the pointer leaves the object where it is, so the reference taken above stays
        // valid.
        ExcelUygulaması = std::move(yeni);
        SayfayıDoldur(uygulama, düzen, liste);
        // The application and its workbook are the user's from here on.
        ExcelUygulaması.reset();
    });
    İlerlemeFormunuKaldır();
}
