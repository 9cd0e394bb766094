#pragma once
// The program's string table and version facts, embedded with the program.
#include <QString>

// The text with the given number; an unknown number raises run-time error 326.
QString MetinGetir(int numara);

struct SürümBilgileri {
    QString ÜrünAdı;  // also the title of the program's message boxes
    QString Şirket;
    int AnaSürüm = 0;
    int AltSürüm = 0;
    int Revizyon = 0;
    QString YasalUyarı;
};

const SürümBilgileri& SürümBilgisi();

// The version as the title and the about window show it: major "." minor, the revision written
// directly after the minor ("1.24" for 1.2.4).
QString SürümNumarası();
