#include "app/output/RaporYazdirma.h"

#include "app/output/YaziciSecmeFormu.h"
#include "app/progress/TusSaklayici.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ModalRunner.h"
#include "platform/printing/PrinterService.h"
#include "platform/system/Clock.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kBaşlıkPuntosu = 14;
constexpr double kBaşlıkSatırıPuntosu = 9;
constexpr double kSatırPuntosu = 8;
// The least room between a totals line's label and its figure, in millimetres.
constexpr double kToplamAralığı = 1;

// From the click that starts the drawing to its end the print button is disabled and the pointer
// shows the hourglass.
class BaskıSüresince {
public:
    explicit BaskıSüresince(QPushButton& düğme) : düğme_(düğme)
    {
        düğme_.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BaskıSüresince()
    {
        düğme_.setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BaskıSüresince(const BaskıSüresince&) = delete;
    BaskıSüresince& operator=(const BaskıSüresince&) = delete;

private:
    QPushButton& düğme_;
};

// The PDF printer writes where the user says in the desktop's save dialog, which itself asks before
// an existing file is replaced. False when the user cancels it; any other printer goes on.
bool PdfDosyasıSeçildi(const QString& başlık, QWidget* sahip)
{
    printing::PrinterService& yazıcılar = printing::printerService();
    if (!yazıcılar.hasPrinter() || !yazıcılar.current().toPdfFile()) return true;
    const QString önerilen = printing::pdfPathInDocuments(başlık + u' ' + regional::formatDate(sys::clock().today()));
    QFileDialog pencere(nullptr, QStringLiteral("PDF Dosyası Olarak Kaydet"));
    pencere.setAcceptMode(QFileDialog::AcceptSave);
    pencere.setFileMode(QFileDialog::AnyFile);
    pencere.setNameFilter(QStringLiteral("PDF Dosyaları (*.pdf)"));
    pencere.setDefaultSuffix(QStringLiteral("pdf"));
    // The dialog opens in the folder it proposes, which a new user may not have yet.
    QDir().mkpath(QFileInfo(önerilen).absolutePath());
    pencere.setDirectory(QFileInfo(önerilen).absolutePath());
    pencere.selectFile(önerilen);
    if (controls::showModal(pencere, sahip) != QDialog::Accepted || pencere.selectedFiles().isEmpty()) return false;
    yazıcılar.setOutputFile(pencere.selectedFiles().constFirst());
    return true;
}

class RaporÇizimi {
public:
    RaporÇizimi(const RaporDüzeni& düzen, const controls::ListView& liste, printing::Canvas& tuval)
        : düzen_(düzen), liste_(liste), t_(tuval)
    {
    }

    void Çiz()
    {
        SayfayıKur();
        BaşlığıYaz();
        BilgiSatırlarınıYaz();
        GrupBaşlıklarınıYaz();
        SütunBaşlıklarınıYaz();
        t_.setFontSize(kSatırPuntosu);
        t_.setFontBold(false);
        t_.setFontUnderline(false);
        t_.setCurrentY(t_.currentY() + düzen_.başlıklarınAltındaAralık);
        const std::int32_t satırSayısı = liste_.rowCount();
        for (OrtakSayaç = 1; OrtakSayaç <= satırSayısı; ++OrtakSayaç) SatırıYaz(OrtakSayaç - 1);
        ToplamSatırınıYaz();
        t_.setFontBold(false);
        t_.setFontUnderline(false);
        t_.endDocument();
    }

private:
    double SağUç() const
    {
        return düzen_.çerçeveSağ.sayfaKenarından ? SayfaGenişliği - düzen_.çerçeveSağ.mm : düzen_.çerçeveSağ.mm;
    }

    // A text printed at its x or right to its edge, on the line or ending it.
    void Yerleştir(const QString& metin, Yaslama yaslama, double konum, bool satırıBitir)
    {
        t_.setCurrentX(yaslama == Yaslama::Sol ? konum : konum - t_.textWidth(metin));
        if (satırıBitir)
            t_.printLine(metin);
        else
            t_.printText(metin);
    }

    void SayfayıKur()
    {
        SayfaYüksekliği = static_cast<std::int32_t>(std::lround(t_.pageHeight()));
        SayfaGenişliği = static_cast<std::int32_t>(std::lround(t_.pageWidth()));
        ÜstBoşluk = 15;
        AltBoşluk = 15;
        RaporBaşlığı = düzen_.başlık;
    }

    void BaşlığıYaz()
    {
        t_.setFontSize(kBaşlıkPuntosu);
        t_.setFontBold(true);
        t_.setFontUnderline(true);
        t_.setCurrentY(ÜstBoşluk);
        t_.setCurrentX((SayfaGenişliği - t_.textWidth(RaporBaşlığı)) / 2);
        t_.printLine(RaporBaşlığı);
        t_.setFontSize(kBaşlıkSatırıPuntosu);
        t_.setFontUnderline(düzen_.başlıklarAltıÇizili);
        t_.setCurrentY(t_.currentY() + 5);
    }

    void BilgiSatırlarınıYaz()
    {
        const double sol = düzen_.çerçeveSol;
        for (size_t i = 0; i < düzen_.bilgiSatırları.size(); ++i) {
            const RaporBilgiSatırı& satır = düzen_.bilgiSatırları[i];
            const QString& hizalama = satır.hizalamaEtiketi.isEmpty() ? satır.etiket : satır.hizalamaEtiketi;
            if (i > 0) t_.setCurrentY(t_.currentY() + 0.5);
            t_.setCurrentX(sol);
            t_.printText(satır.etiket);
            t_.setCurrentX(sol + t_.textWidth(hizalama) + 10);
            t_.printText(QStringLiteral(":"));
            t_.setFontBold(false);
            t_.setCurrentX(sol + t_.textWidth(hizalama + u':') + 12);
            t_.printLine(satır.değer);
            t_.setFontBold(true);
        }
        if (!düzen_.bilgiSatırları.empty()) t_.setCurrentY(t_.currentY() + 5);
    }

    // The left and right ends of a column head as it prints in the current font.
    std::pair<double, double> BaşlıkUçları(int sütun) const
    {
        const RaporSütunBaşlığı& b = düzen_.sütunBaşlıkları.at(static_cast<size_t>(sütun));
        const double genişlik = t_.textWidth(b.metin);
        return b.yaslama == Yaslama::Sol ? std::pair{b.konum, b.konum + genişlik} : std::pair{b.konum - genişlik, b.konum};
    }

    void GrupBaşlıklarınıYaz()
    {
        const auto& gruplar = düzen_.grupBaşlıkları;
        if (gruplar.empty()) return;
        for (size_t i = 0; i < gruplar.size(); ++i)
            Yerleştir(gruplar[i].metin, Yaslama::Sol, gruplar[i].x, i + 1 == gruplar.size());
        const double y = t_.currentY();
        for (const RaporGrupBaşlığı& grup : gruplar)
            t_.drawLine(BaşlıkUçları(grup.ilkSütun).first, y, BaşlıkUçları(grup.sonSütun).second, y);
        t_.setCurrentY(y + 1);
    }

    void SütunBaşlıklarınıYaz()
    {
        const auto& başlıklar = düzen_.sütunBaşlıkları;
        for (size_t i = 0; i < başlıklar.size(); ++i)
            Yerleştir(başlıklar[i].metin, başlıklar[i].yaslama, başlıklar[i].konum, i + 1 == başlıklar.size());
    }

    // The header of every page after the first, in the row font.
    void YeniSayfa()
    {
        t_.newPage();
        t_.setCurrentY(5);
        t_.setCurrentX(düzen_.çerçeveSol);
        t_.printText(RaporBaşlığı);
        Yerleştir(QStringLiteral("Sayfa - ") + QString::number(t_.page()), Yaslama::Sağ, SağUç(), true);
        const double y = düzen_.sayfaBaşıÇizgisiY.value_or(t_.currentY());
        t_.drawLine(düzen_.çerçeveSol, y, SağUç(), y);
        t_.setCurrentY(ÜstBoşluk);
    }

    // The text of a number cell: the list's text read as a number, with two decimals. A text that
    // is not a number goes to the error box and leaves its cell empty.
    static QString SayıMetni(const QString& hücre)
    {
        QString metin;
        DenetimliAdım([&] {
            const std::optional<double> sayı = regional::parseNumber(hücre);
            if (!sayı) throw sys::RunTimeError(sys::runtime::kTypeMismatch, QStringLiteral("Tür uyuşmazlığı"));
            metin = regional::formatNumber(*sayı, 2);
        });
        return metin;
    }

    void SatırıYaz(int satır)
    {
        if (static_cast<float>(t_.currentY() + AltBoşluk + 10) >= static_cast<float>(SayfaYüksekliği)) YeniSayfa();
        t_.setCurrentY(t_.currentY() + düzen_.satırÖncesiAralık);
        const auto& hücreler = düzen_.hücreler;
        for (size_t i = 0; i < hücreler.size(); ++i) {
            const RaporHücresi& hücre = hücreler[i];
            const QString metin = liste_.cellText(satır, hücre.sütun);
            const bool son = i + 1 == hücreler.size();
            switch (hücre.tür) {
            case HücreTürü::Metin: Yerleştir(metin, Yaslama::Sol, hücre.konum, son); break;
            case HücreTürü::Sayı: Yerleştir(SayıMetni(metin), Yaslama::Sağ, hücre.konum, son); break;
            case HücreTürü::ÜrünAdı:
                ÜrünAdınıSar(t_, metin, düzen_.sarmaX, düzen_.sarmaGenişliği);
                if (son) t_.printLine();
                break;
            }
        }
        if (!düzen_.satırÇizgileri) return;
        const double y = t_.currentY() + 0.5;
        t_.drawLine(düzen_.çerçeveSol, y, SağUç(), y);
        t_.setCurrentY(y + 0.5);
    }

    void ToplamSatırınıYaz()
    {
        if (!düzen_.toplamSatırı) return;
        const RaporToplamSatırı& toplam = *düzen_.toplamSatırı;
        t_.setFontSize(kBaşlıkSatırıPuntosu);
        t_.setFontBold(true);
        t_.setCurrentY(t_.currentY() + 4);
        // The layout's places keep a usual figure apart from its label; a figure wide enough to
        // come nearer than the gap moves the label left, never the figure off its edge.
        const double değerSolu = toplam.değerKenarı - t_.textWidth(toplam.değer);
        const double etiketSağı =
            toplam.etiketYaslaması == Yaslama::Sol ? toplam.etiketKonumu + t_.textWidth(toplam.etiket) : toplam.etiketKonumu;
        const double kayma = std::max(0.0, etiketSağı - (değerSolu - kToplamAralığı));
        Yerleştir(toplam.etiket, toplam.etiketYaslaması, toplam.etiketKonumu - kayma, false);
        Yerleştir(toplam.değer, Yaslama::Sağ, toplam.değerKenarı, true);
    }

    const RaporDüzeni& düzen_;
    const controls::ListView& liste_;
    printing::Canvas& t_;
};

}  // namespace

bool RaporYazdırma(const RaporDüzeni& düzen, const controls::ListView& liste, QPushButton& yazdırDüğmesi)
{
    if (liste.rowCount() == 0) return false;
    if (!YazıcıVar) {
        MesajGöster(QStringLiteral("Bilgisayarınızda yüklü bir YAZICI yok!\r\n\r\nLütfen, bir yazıcı yükleyip tekrar deneyiniz."),
                    controls::Icon::Exclamation);
        return false;
    }
    QWidget* pencere = yazdırDüğmesi.window();
    if (!YazıcıSeçimiYapıldı(pencere) || !PdfDosyasıSeçildi(düzen.başlık, pencere)) return false;

    const BaskıSüresince süresince(yazdırDüğmesi);
    // An Escape or an Enter pressed while the report is drawn closes or presses nothing after it.
    const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::Atılır);
    printing::Canvas* tuval = nullptr;
    try {
        tuval = &printing::printerService().canvas();
        RaporÇizimi(düzen, liste, *tuval).Çiz();
        return true;
    } catch (const std::exception&) {
        // A printer that refuses an operation refuses the rest as well: it is told once, and what
        // it has of the document is thrown away.
        const ÇalışmaHatası hata = HatayıÇöz(std::current_exception());
        if (tuval) tuval->abandonDocument();
        HataMesajıGöster(hata);
        return false;
    }
}

void ÜrünAdınıSar(printing::Canvas& tuval, const QString& metin, double sarmaX, double sarmaGenişliği)
{
    QString s = metin;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(u'\t', u' ');
    if (!(tuval.textWidth(s) > sarmaGenişliği)) {
        tuval.setCurrentX(sarmaX);
        tuval.printText(s.trimmed());
        return;
    }
    // A line that is empty once trimmed is never printed: a word wider than the column then
    // begins the name's line itself and runs past the column.
    const auto satırıBitir = [&](const QString& satır) {
        if (satır.trimmed().isEmpty()) return;
        tuval.setCurrentX(sarmaX);
        tuval.printLine(satır.trimmed());
    };
    QString satır;
    for (qsizetype boşluk = s.indexOf(u' '); boşluk >= 0; boşluk = s.indexOf(u' ')) {
        const QString kelime = s.left(boşluk);
        s = s.mid(boşluk + 1);
        if (tuval.textWidth(kelime) + tuval.textWidth(satır) > sarmaGenişliği) {
            satırıBitir(satır);
            satır = kelime.trimmed();
        } else {
            satır = satır.trimmed() + u' ' + kelime.trimmed();
        }
    }
    if (tuval.textWidth(s) + tuval.textWidth(satır) > sarmaGenişliği) {
        satırıBitir(satır);
        tuval.setCurrentX(sarmaX);
        tuval.printText(s.trimmed());
    } else {
        tuval.setCurrentX(sarmaX);
        tuval.printText((satır.trimmed() + u' ' + s.trimmed()).trimmed());
    }
}
