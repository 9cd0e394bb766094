#include "app/output/RaporYazdirma.h"

#include "app/output/YaziciSecmeFormu.h"
#include "app/shared/TusSaklayici.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ModalRunner.h"
#include "platform/printing/PrinterService.h"
#include "platform/system/Clock.h"
#include "platform/system/EnteredText.h"
#include "platform/system/Regional.h"
#include "platform/system/RunTimeError.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kBaşlıkPuntosu = 14;
constexpr double kBaşlıkSatırıPuntosu = 9;
constexpr double kSatırPuntosu = 8;
// The least room between a totals line's label and its figure, in millimetres.
constexpr double kToplamAralığı = 1;
// The least room a text leaves before the next column's text on its line, in millimetres.
constexpr double kSütunAralığı = 1;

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
        SatırYazısı();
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
        // Centred; a title wider than the page less the frame's left margin on either side goes on
        // more lines, each centred.
        const double oda = SayfaGenişliği - 2 * düzen_.çerçeveSol;
        const QStringList satırlar =
            t_.textWidth(RaporBaşlığı) > oda ? SütunSatırları(t_, RaporBaşlığı, oda) : QStringList{RaporBaşlığı};
        for (const QString& satır : satırlar) {
            t_.setCurrentX((SayfaGenişliği - t_.textWidth(satır)) / 2);
            t_.printLine(satır);
        }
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
            const double x = sol + t_.textWidth(hizalama + u':') + 12;
            OdayaYaz(satır.değer, x, SağUç() - x);
            t_.printLine();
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

    void SatırYazısı()
    {
        t_.setFontSize(kSatırPuntosu);
        t_.setFontBold(false);
        t_.setFontUnderline(false);
    }

    void ToplamYazısı()
    {
        t_.setFontSize(kBaşlıkSatırıPuntosu);
        t_.setFontBold(true);
    }

    // A text at x: as it stands when it fits the room, otherwise wrapped within it. The canvas
    // stays on the text's last line, after it.
    void OdayaYaz(const QString& metin, double x, double oda)
    {
        if (t_.textWidth(metin) > oda) {
            ÜrünAdınıSar(t_, metin, x, oda, oda);
            return;
        }
        t_.setCurrentX(x);
        t_.printText(metin);
    }

    // The header of every page after the first, in the row font. A title that would reach the
    // page number wraps before it; the rule and the rows then keep below its last line.
    void YeniSayfa()
    {
        t_.newPage();
        SatırYazısı();
        const QString sayfa = QStringLiteral("Sayfa - ") + QString::number(t_.page());
        const double sol = düzen_.çerçeveSol;
        t_.setCurrentY(5);
        OdayaYaz(RaporBaşlığı, sol, SağUç() - t_.textWidth(sayfa) - kSütunAralığı - sol);
        const double başlığınAltı = t_.currentY() + t_.textHeight();
        t_.setCurrentY(5);
        Yerleştir(sayfa, Yaslama::Sağ, SağUç(), true);
        const double y = std::max(düzen_.sayfaBaşıÇizgisiY.value_or(0.0), std::max(t_.currentY(), başlığınAltı));
        t_.drawLine(sol, y, SağUç(), y);
        t_.setCurrentY(std::max<double>(ÜstBoşluk, y));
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

    // A cell of a row as it prints: its text (a number already formatted), its left end and, for a
    // text, the room before the next column's text, the width it wraps within, whether it wraps
    // (a product name always goes through the wrap) and on how many lines.
    struct Hücre {
        HücreTürü tür;
        QString metin;
        double sol;
        double oda = 0;
        double genişlik = 0;
        bool sarılır = false;
        qsizetype satırlar = 1;
    };

    // The row's cells. A text's room ends 1 mm before the nearest text that starts right of it on
    // the row (a number where this row's figure starts), or at the frame's right end.
    std::vector<Hücre> Hücreler(int satır) const
    {
        std::vector<Hücre> hücreler;
        for (const RaporHücresi& hücre : düzen_.hücreler) {
            const QString metin = liste_.cellText(satır, hücre.sütun);
            switch (hücre.tür) {
            case HücreTürü::Metin: hücreler.push_back({hücre.tür, metin, hücre.konum}); break;
            case HücreTürü::ÜrünAdı: hücreler.push_back({hücre.tür, metin, düzen_.sarmaX}); break;
            case HücreTürü::Sayı: {
                const QString sayı = SayıMetni(metin);
                hücreler.push_back({hücre.tür, sayı, hücre.konum - t_.textWidth(sayı)});
                break;
            }
            }
        }
        for (Hücre& h : hücreler) {
            if (h.tür == HücreTürü::Sayı) continue;
            double sonraki = SağUç();
            for (const Hücre& öteki : hücreler)
                if (öteki.sol > h.sol) sonraki = std::min(sonraki, öteki.sol);
            h.oda = sonraki - kSütunAralığı - h.sol;
            h.genişlik = h.tür == HücreTürü::ÜrünAdı ? std::min(düzen_.sarmaGenişliği, h.oda) : h.oda;
            h.sarılır = h.tür == HücreTürü::ÜrünAdı || t_.textWidth(h.metin) > h.oda;
            if (h.sarılır) h.satırlar = SütunSatırları(t_, h.metin, h.genişlik, h.oda).size();
        }
        return hücreler;
    }

    // How many lines the row takes: its tallest cell, a cell after the product name counted from
    // the name's last line.
    qsizetype SatırSayısı(const std::vector<Hücre>& hücreler) const
    {
        qsizetype enÇok = 1;
        qsizetype başlangıç = 0;
        for (const Hücre& h : hücreler) {
            enÇok = std::max(enÇok, başlangıç + h.satırlar);
            if (h.tür == HücreTürü::ÜrünAdı) başlangıç = h.satırlar - 1;
        }
        return enÇok;
    }

    // The cells before the product name stand on the row's first line, those after it on the name's
    // last line; a text that wraps grows downwards from its line, the cells after it staying beside
    // its first line, and the row ends under its lowest line.
    void SatırıYaz(int satır)
    {
        const std::vector<Hücre> hücreler = Hücreler(satır);
        const double yükseklik = düzen_.satırÖncesiAralık + static_cast<double>(SatırSayısı(hücreler)) * t_.textHeight();
        // A row that would pass the page's foot begins the next page, unless it is taller than a page.
        const bool taşar = t_.currentY() + yükseklik > SayfaYüksekliği && ÜstBoşluk + yükseklik <= SayfaYüksekliği;
        if (static_cast<float>(t_.currentY() + AltBoşluk + 10) >= static_cast<float>(SayfaYüksekliği) || taşar) YeniSayfa();
        t_.setCurrentY(t_.currentY() + düzen_.satırÖncesiAralık);
        double enAlt = t_.currentY();
        for (const Hücre& h : hücreler) {
            const double y = t_.currentY();
            if (h.sarılır) {
                ÜrünAdınıSar(t_, h.metin, h.sol, h.genişlik, h.oda);
            } else {
                t_.setCurrentX(h.sol);
                t_.printText(h.metin);
            }
            enAlt = std::max(enAlt, t_.currentY());
            if (h.tür != HücreTürü::ÜrünAdı) t_.setCurrentY(y);
        }
        t_.setCurrentY(enAlt);
        t_.printLine();
        if (!düzen_.satırÇizgileri) return;
        const double y = t_.currentY() + 0.5;
        t_.drawLine(düzen_.çerçeveSol, y, SağUç(), y);
        t_.setCurrentY(y + 0.5);
    }

    void ToplamSatırınıYaz()
    {
        if (!düzen_.toplamSatırı) return;
        const RaporToplamSatırı& toplam = *düzen_.toplamSatırı;
        ToplamYazısı();
        // A grown last row may leave no room for the line on its page: it goes on the next.
        if (t_.currentY() + 4 + t_.textHeight() > SayfaYüksekliği) {
            YeniSayfa();
            ToplamYazısı();
        }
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

namespace {

// A word cut between letters into pieces each as wide as `sınır` allows, at least one letter each;
// a word that fits is its one piece.
QStringList Kes(const printing::Canvas& tuval, const QString& kelime, double sınır)
{
    if (!(tuval.textWidth(kelime) > sınır)) return {kelime};
    QStringList parçalar;
    QTextBoundaryFinder harfler(QTextBoundaryFinder::Grapheme, kelime);
    qsizetype baş = 0;
    qsizetype son = 0;
    for (qsizetype yer = harfler.toNextBoundary(); yer > 0; yer = harfler.toNextBoundary()) {
        if (son > baş && tuval.textWidth(kelime.mid(baş, yer - baş)) > sınır) {
            parçalar << kelime.mid(baş, son - baş);
            baş = son;
        }
        son = yer;
    }
    parçalar << kelime.mid(baş);
    return parçalar;
}

}  // namespace

QStringList SütunSatırları(const printing::Canvas& tuval, const QString& metin, double sarmaGenişliği, double sınır)
{
    const double genişlik = std::min(sarmaGenişliği, sınır);
    QString s = entered::oneLine(metin);
    if (!(tuval.textWidth(s) > genişlik)) return {s.trimmed()};
    // A line that is empty once trimmed is never kept: a word wider than the column then begins
    // the text's line itself.
    QStringList satırlar;
    QString satır;
    const auto bitir = [&] {
        if (!satır.trimmed().isEmpty()) satırlar << satır.trimmed();
    };
    // The word begins the next line; the pieces of a word wider than the limit but its last stand
    // on lines of their own.
    const auto başlat = [&](const QString& kelime) {
        QStringList parçalar = Kes(tuval, kelime.trimmed(), sınır);
        satır = parçalar.takeLast();
        satırlar << parçalar;
    };
    const auto sığmaz = [&](const QString& kelime, const QString& birlikte) {
        return tuval.textWidth(kelime) + tuval.textWidth(satır) > genişlik || tuval.textWidth(birlikte.trimmed()) > sınır;
    };
    for (qsizetype boşluk = s.indexOf(u' '); boşluk >= 0; boşluk = s.indexOf(u' ')) {
        const QString kelime = s.left(boşluk);
        s = s.mid(boşluk + 1);
        const QString birlikte = satır.trimmed() + u' ' + kelime.trimmed();
        if (sığmaz(kelime, birlikte)) {
            bitir();
            başlat(kelime);
        } else {
            satır = birlikte;
        }
    }
    const QString birlikte = (satır.trimmed() + u' ' + s.trimmed()).trimmed();
    if (sığmaz(s, birlikte)) {
        bitir();
        satırlar << Kes(tuval, s.trimmed(), sınır);
    } else {
        satırlar << birlikte;
    }
    return satırlar;
}

void ÜrünAdınıSar(printing::Canvas& tuval, const QString& metin, double sarmaX, double sarmaGenişliği, double sınır)
{
    const QStringList satırlar = SütunSatırları(tuval, metin, sarmaGenişliği, sınır);
    for (qsizetype i = 0; i < satırlar.size(); ++i) {
        tuval.setCurrentX(sarmaX);
        if (i + 1 < satırlar.size())
            tuval.printLine(satırlar[i]);
        else
            tuval.printText(satırlar[i]);
    }
}
