/*
 * Holds the state that the program's windows and routines share, and gives access to the open
 * database. Code that needs the connection calls AçıkVeritabanı, which throws when there is none,
 * so that a step run under DenetimliAdım reports the error instead of dereferencing null. A
 * variable added here also needs its starting value in GenelDeğişkenleriSıfırla, or it would carry
 * over from one test to the next.
 */
#include "app/shared/OrtakDegiskenlerModulu.h"

#include "platform/system/RunTimeError.h"

// Declared before the recordsets: objects of one file are destroyed in reverse order, so at exit
// the recordsets go first and the connection after them.
std::unique_ptr<jet::Connection> Veritabanı;
jet::Recordset KayıtKümesi;
jet::Recordset AramaKayıtKümesi;
jet::Recordset ListeKayıtKümesi;
jet::Recordset KritikStokKayıtKümesi;

jet::Connection& AçıkVeritabanı()
{
    if (!Veritabanı)
        throw sys::RunTimeError(sys::runtime::kObjectNotSet, QStringLiteral("Veritabanı bağlantısı açık değil."));
    return *Veritabanı;
}

QString PencereBaşlığı;
bool NTPlatformu = false;
QString ProgramKlasörü;
QString AyarUygulamaAdı;
QColor OdakRengi = QColor(0, 0, 0);

// Being non-empty has a meaning: HataMesajıGöster then clears the active sheet, shows the workbook
// and releases this object.
std::unique_ptr<ExcelUygulamasıNesnesi> ExcelUygulaması;
QString SorguMetni;
QString AramaAlanı;
std::int32_t SeçiliSıraNo = 0;
std::int32_t OrtakSayaç = 0;
std::uint8_t İlerlemeİşKodu = 0;
std::int32_t KritikStokUyarısıAyarı = 0;
double KalanGirişToplamı = 0;
std::int32_t SeçiliİşlemNo = 0;
std::array<std::int32_t, 3> KayıtSayıları = {0, 0, 0};
double SeçiliBirimAğırlığı = 0;
double GirişToplamı = 0;
double ÇıkışToplamı = 0;

bool GirişŞifresiSorulsun = false;
bool YazıcıVar = false;
std::int32_t SayfaYüksekliği = 0;
std::int32_t SayfaGenişliği = 0;
std::int32_t ÜstBoşluk = 0;
std::int32_t AltBoşluk = 0;
bool YazdırmaİptalEdildi = false;
QString RaporBaşlığı;

void GenelDeğişkenleriSıfırla()
{
    // The recordsets are replaced by empty ones while their connection still exists; only then is
    // it released.
    KayıtKümesi = jet::Recordset();
    AramaKayıtKümesi = jet::Recordset();
    ListeKayıtKümesi = jet::Recordset();
    KritikStokKayıtKümesi = jet::Recordset();
    Veritabanı.reset();

    PencereBaşlığı.clear();
    NTPlatformu = false;
    ProgramKlasörü.clear();
    AyarUygulamaAdı.clear();
    OdakRengi = QColor(0, 0, 0);

    ExcelUygulaması.reset();
    SorguMetni.clear();
    AramaAlanı.clear();
    SeçiliSıraNo = 0;
    OrtakSayaç = 0;
    İlerlemeİşKodu = 0;
    KritikStokUyarısıAyarı = 0;
    KalanGirişToplamı = 0;
    SeçiliİşlemNo = 0;
    KayıtSayıları = {0, 0, 0};
    SeçiliBirimAğırlığı = 0;
    GirişToplamı = 0;
    ÇıkışToplamı = 0;

    GirişŞifresiSorulsun = false;
    YazıcıVar = false;
    SayfaYüksekliği = 0;
    SayfaGenişliği = 0;
    ÜstBoşluk = 0;
    AltBoşluk = 0;
    YazdırmaİptalEdildi = false;
    RaporBaşlığı.clear();
}
