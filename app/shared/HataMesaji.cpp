#include "app/shared/HataMesaji.h"

#include "app/shared/Kaynaklar.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/jet/Jet.h"
#include "platform/system/ImmediateEnd.h"
#include "platform/system/RunTimeError.h"

namespace {

// The box shows one line of message text.
QString tekSatır(QString metin)
{
    metin.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    metin.replace(u'\n', u' ');
    metin.replace(u'\r', u' ');
    return metin;
}

// The user is left with the emptied workbook, shown; the application is released in any case.
void yarımKalanAktarımıBırak()
{
    try {
        ExcelUygulaması->EtkinSayfayıBoşalt();
        ExcelUygulaması->HücreSeç(QStringLiteral("A1"));
        ExcelUygulaması->GörünürYap();
    } catch (const std::exception&) {
    }
    ExcelUygulaması.reset();
}

}  // namespace

ÇalışmaHatası HatayıÇöz(std::exception_ptr hata)
{
    try {
        std::rethrow_exception(hata);
    } catch (const sys::RunTimeError& e) {
        return {e.number(), e.text()};
    } catch (const std::exception& e) {
        return {sys::runtime::kInvalidProcedureCall, QString::fromLocal8Bit(e.what())};
    }
}

void HataMesajıGöster(const ÇalışmaHatası& hata)
{
    if (hata.numara == jet::errors::kExclusivelyLocked) return;
    // Every path below waits for the user at a box. A read that the failed procedure left under way
    // lets go of the file meanwhile, so that no other desk's write waits on the box; the procedure's
    // recordsets read on from where they stood when it goes on. A transaction is not ended here:
    // one runs whole inside one step, so that it is rolled back as its error leaves the step.
    if (Veritabanı) Veritabanı->letGoOfReads();
    switch (hata.numara) {
    case jet::errors::kDiskOrNetwork:
    case jet::errors::kPathNotValid:
        MesajGöster(QStringLiteral("Ağ bağlantısı kurulamıyor. Lütfen, kontrol edip tekrar deneyiniz!"),
                    controls::Icon::Exclamation);
        sys::endProgramNow();
    case jet::errors::kCannotOpenFile:
        MesajGöster(QStringLiteral("Dosyaya erişilemiyor. Lütfen, kontrol edip tekrar deneyiniz!"),
                    controls::Icon::Exclamation);
        sys::endProgramNow();
    case jet::errors::kDatabaseDamaged:
        if (HasarlıVeritabanıYordamı()) HasarlıVeritabanıYordamı()();
        sys::endProgramNow();
    case kBaşkaMasadaHasarlıBulundu: MesajGöster(hata.mesaj, controls::Icon::Exclamation); return;
    default:
        break;
    }

    if (ExcelUygulaması) yarımKalanAktarımıBırak();
    const QString satırSonu = QStringLiteral("\r\n");
    const QString metin = MetinGetir(30) + satırSonu + satırSonu + MetinGetir(40) + u' ' + QString::number(hata.numara) +
                          satırSonu + satırSonu + MetinGetir(50) + u' ' + tekSatır(hata.mesaj);
    if (BaşlıklıMesajGöster(MetinGetir(60), metin, controls::Icon::Critical, controls::Buttons::YesNo) ==
        controls::Answer::Yes)
        return;
    sys::endProgramNow();
}

std::function<void()>& HasarlıVeritabanıYordamı()
{
    static std::function<void()> yordam;
    return yordam;
}

bool DenetimliAdım(const std::function<void()>& adım)
{
    try {
        adım();
        return true;
    } catch (const std::exception&) {
        HataMesajıGöster(HatayıÇöz(std::current_exception()));
        return false;
    }
}

void HatasızAdım(const std::function<void()>& adım)
{
    try {
        adım();
    } catch (const std::exception&) {
    }
}

bool DenetimliKoşul(const std::function<bool()>& koşul, bool hatadaSonuç)
{
    bool sonuç = hatadaSonuç;
    DenetimliAdım([&] { sonuç = koşul(); });
    return sonuç;
}
