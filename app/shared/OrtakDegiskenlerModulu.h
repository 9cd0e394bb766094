#pragma once
// The program's shared state: the open database, the progress job's code, the selected rows and
// the settings mirrors that windows hand each other. Everything runs on the user-interface thread.
#include "app/shared/ExcelUygulamasi.h"
#include "platform/jet/Jet.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// Database connection and shared recordsets.
extern std::unique_ptr<jet::Connection> Veritabanı;
extern jet::Recordset KayıtKümesi;
extern jet::Recordset AramaKayıtKümesi;
extern jet::Recordset ListeKayıtKümesi;
extern jet::Recordset KritikStokKayıtKümesi;
// The open connection; without one (the start-up went on after failing to open the file) it raises
// run-time error 91 in the caller, whose error handling treats it.
jet::Connection& AçıkVeritabanı();

// Values set at start-up.
extern QString PencereBaşlığı;
extern bool NTPlatformu;
extern QString ProgramKlasörü;
extern QString AyarUygulamaAdı;
extern QColor OdakRengi;

// Shared working variables.
extern std::unique_ptr<ExcelUygulamasıNesnesi> ExcelUygulaması;  // empty unless an export is under way
extern QString SorguMetni;
extern QString AramaAlanı;
extern std::int32_t SeçiliSıraNo;
extern std::int32_t OrtakSayaç;
extern std::uint8_t İlerlemeİşKodu;
extern std::int32_t KritikStokUyarısıAyarı;
extern double KalanGirişToplamı;
extern std::int32_t SeçiliİşlemNo;
extern std::array<std::int32_t, 3> KayıtSayıları;  // firms, products, warehouses
extern double SeçiliBirimAğırlığı;
extern double GirişToplamı;
extern double ÇıkışToplamı;

// Settings mirror and printing state.
extern bool GirişŞifresiSorulsun;
extern bool YazıcıVar;
extern std::int32_t SayfaYüksekliği;
extern std::int32_t SayfaGenişliği;
extern std::int32_t ÜstBoşluk;
extern std::int32_t AltBoşluk;
extern bool YazdırmaİptalEdildi;
extern QString RaporBaşlığı;

// Gives every variable its starting value again: zero, the empty text or no object. The program
// never needs it; tests start each case from a fresh state with it.
void GenelDeğişkenleriSıfırla();
