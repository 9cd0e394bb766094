#pragma once
// The behaviour every list view of the program shares: the column layout kept in the settings
// store, and the header click that sorts the rows and marks the head with an arrow. The sort
// state is one for the whole program, starts at column 0 ascending as dates, and is never reset.
#include <QString>
#include <cstdint>

namespace controls {
class ListView;
}

extern std::int32_t SıralamaSütunu;   // the column of the last sort, counted from 0
extern std::int32_t SıralamaYönü;     // 0 ascending, 1 descending
extern std::uint8_t SayısalSıralama;  // non-zero: numbers; 0: dates

// Marks the clicked head (creation index from 1) with the arrow of SıralamaYönü and takes the arrow
// off every other head. Errors are passed over.
void SütunaSimgeKoy(controls::ListView& liste, int sütun);
// Orders the rows by column SıralamaSütunu as numbers or dates (SayısalSıralama) in SıralamaYönü.
void ListeyiSırala(controls::ListView& liste);

// At load, after the columns are added: each column's position ("Konum-i") then width
// ("Genislik-i") from the section, a missing key keeping the column as added. A value that is not
// a number is reported through HataMesajıGöster and keeps its column as added; stored positions
// that are not an order of the columns keep every column where it was added.
void SütunDüzeniniYükle(controls::ListView& liste, const QString& bölüm);
// At closing: every column's position and width as whole numbers. Errors are passed over.
void SütunDüzeniniKaydet(const controls::ListView& liste, const QString& bölüm);

enum class SütunTürü { Metin, Sayı, Tarih };
// The header click of a list window on the column with creation index sütun: the same column as
// the last sort anywhere flips the direction, another sorts ascending; number and date columns
// sort through ListeyiSırala, text columns by their text; last the arrow. Errors are passed over.
void SütunBaşlığıSıralaması(controls::ListView& liste, int sütun, SütunTürü tür);
