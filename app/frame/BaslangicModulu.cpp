/*
 * Takes the process from its start to a loaded main window. Main sets the title, uses it to look
 * for a running copy, then behind the splash tests the system version, finds the program folder
 * and passes the database paths to AnaFormaKadarBaşlat. Later steps read what earlier ones left in
 * shared globals such as PencereBaşlığı and GirişŞifresiSorulsun, so the order matters.
 */
#include "app/frame/BaslangicModulu.h"

#include "app/frame/AnaForm.h"
#include "app/frame/GirisSifresiSorFormu.h"
#include "app/frame/KarsilamaFormu.h"
#include "app/frame/KritikStokUyarisi.h"
#include "app/frame/VeritabaniDosyasi.h"
#include "app/frame/VeritabaniYukseltmeleri.h"
#include "app/shared/TusSaklayici.h"
#include "app/shared/Ayarlar.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Kaynaklar.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/OrtakYordamlarModulu.h"
#include "app/shared/Pencere.h"
#include "platform/printing/PrinterService.h"
#include "platform/system/Folders.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/OsVersion.h"
#include "platform/system/SingleInstance.h"

#include <QRegularExpression>

namespace {

// The build of Windows 95 OSR2 (version 4.00 in the upper half, build 1111 in the lower).
constexpr int kOsr2Yapısı = 67109975;

[[noreturn]] void sürümYetersiz(int metinNumarası)
{
    MesajGöster(MetinGetir(metinNumarası), controls::Icon::Critical);
    sys::endProgramNow();
}

// The number a service pack text ends in ("Service Pack 3" gives 3); 0 when it names none.
int servisPaketiNumarası(QString metin)
{
    // Text behind a null character is cut off first, or digits left there would be taken for the
    // pack number.
    const qsizetype sıfır = metin.indexOf(QChar(u'\0'));
    if (sıfır >= 0) metin.truncate(sıfır);
    // The match must reach the end of the text, so the last run of digits counts: "Service Pack
    // 6a" gives 6.
    const QRegularExpressionMatch sayı = QRegularExpression(QStringLiteral("(\\d+)\\D*$")).match(metin);
    return sayı.hasMatch() ? sayı.captured(1).toInt() : 0;
}

}  // namespace

std::function<void(QWidget* sahip)>& GirişŞifresiSorFormunuGöster()
{
    // Built at the first call and returned by reference, so an assignment by the caller replaces
    // the prompt for every later call.
    static std::function<void(QWidget*)> göster = [](QWidget* sahip) {
        FormuGöster(Formlar::Al<GirişŞifresiSorFormu>(), sahip);
    };
    return göster;
}

QString PencereBaşlığınıOluştur()
{
    return MetinGetir(10) + u' ' + SürümNumarası() + QStringLiteral(" (Sunucu)");
}

void ÇalışanKopyayıÖneGetir()
{
    if (sys::activateRunningInstance(sys::instanceName(PencereBaşlığı))) sys::endProgramNow();
}

void WindowsSürümünüDenetle()
{
    HatasızAdım([] {
        const sys::OsVersion sürüm = sys::osFacts().version();
        if (sürüm.platformId == sys::OsVersion::kPlatform9x) {
            NTPlatformu = false;
            // Windows 95 build 950 gives 67108864 + 950 = 67109814, below the limit, and is
            // refused; a minor version other than 0 skips the test.
            if (sürüm.minor == 0 && sürüm.buildNumber < kOsr2Yapısı) sürümYetersiz(15);
        } else if (sürüm.platformId == sys::OsVersion::kPlatformNt) {
            NTPlatformu = true;
            // NT 4 without a service pack counts as 0 and is refused like packs 1 and 2; major
            // versions from 5 up pass.
            if (sürüm.major == 3 || (sürüm.major == 4 && servisPaketiNumarası(sürüm.servicePack) < 3)) sürümYetersiz(20);
        }
    });
}

void YazıcılarıDenetle()
{
    YazıcıVar = false;
    // Stays false unless the printer list was read and holds an entry, so the canvas is not
    // touched without a printer.
    bool yazıcıVar = false;
    HatasızAdım([&] { yazıcıVar = !printing::printerService().printers().isEmpty(); });
    if (!yazıcıVar) return;
    HatasızAdım([] { printing::printerService().canvas().setFontName(QStringLiteral("Arial Tur")); });
    YazıcıVar = true;
}

void AnaFormaKadarBaşlat(const QString& veritabanı, const QString& yedek)
{
    VeritabanınaKadarBaşlat(veritabanı, yedek);
    VeritabanınıYükselt();

    AyarUygulamaAdı = AyarUygulamaAdınıOluştur();
    OdakRengi = QColor(10, 80, 220);
    YazıcılarıDenetle();

    DenetimliAdım([] { (new AnaForm)->MDIForm_Load(); });
}

void Main()
{
    // Until the splash is up, nothing is worth telling the user.
    HatasızAdım([] { OrtakDenetimleriBaşlat(); });
    // Must precede the search for a running copy, which derives the instance name from this title.
    HatasızAdım([] { PencereBaşlığı = PencereBaşlığınıOluştur(); });
    HatasızAdım(ÇalışanKopyayıÖneGetir);

    AnaForm* anaForm = nullptr;
    {
        // What the user types while the program starts is typed in the window it opens on: the PIN
        // prompt, or else the main window.
        const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::AçılanPencereyeVerilir);
        DenetimliAdım([] { Formlar::Al<KarşılamaFormu>().Göster(); });
        WindowsSürümünüDenetle();

        DenetimliAdım([] { ProgramKlasörü = sys::withTrailingSeparator(sys::folders().programFolder()); });
        AnaFormaKadarBaşlat(VeritabanıDosyasıYolu(), YedekDosyasıYolu());
        anaForm = AçıkAnaForm();

        DenetimliAdım([] { GirişŞifresiSorulsun = AyarMantıksalOku(GirişŞifresiSorAnahtarı); });
    }
    // The key-holding block has ended here, so the typed keys are released before the prompt
    // opens.
    if (GirişŞifresiSorulsun) {
        DenetimliAdım([&] {
            if (GirişŞifresiSorFormunuGöster()) GirişŞifresiSorFormunuGöster()(anaForm);
        });
        // The prompt shows the stock warning itself after a correct PIN; going on would show it
        // without one.
        return;
    }
    KritikStokUyarısınıGöster(anaForm);
}
