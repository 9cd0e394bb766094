#pragma once
// The progress window: every long job runs inside it. The caller names the job in İlerlemeİşKodu
// (and, for the jobs that list one warehouse's products, DepoNoBilgisi) and shows it modally; the
// window runs the job when it comes up: list jobs (1 to 15) it runs itself, filling the list boxes
// of the window the job names, then unloads itself; export (20 to 28) and list-building (30 to 35)
// jobs it hands to that window's MSExceleAktar or ListeOluştur, which drive İlerlemeÇubuğu and
// unload the progress window at their end.
#include "app/Pencere.h"

#include <QString>
#include <cstdint>

class QLabel;
namespace controls {
class ProgressBar;
}

class İlerlemeGösterFormu : public Pencere {
public:
    İlerlemeGösterFormu();

    // The warehouse whose products jobs 7, 9 and 14 list; kept from one showing to the next.
    static std::int32_t DepoNoBilgisi;

    QLabel* SimgeKutusu;
    QLabel* ExcelSimgesi;
    QLabel* Etiket;
    controls::ProgressBar* İlerlemeÇubuğu;
};

// The caller's part in one place: sets İlerlemeİşKodu, the caption and waiting message of the
// job's group, for an export the spreadsheet icon, and shows the progress window modally over the
// owner. Returns when the job has ended and the window has been unloaded.
void İlerlemeİşiniÇalıştır(std::uint8_t işKodu, QWidget* sahip);

// For the ListeOluştur and MSExceleAktar of the windows: the bar of the job under way, and the
// end of the job. Each does nothing when no progress window is up.
void İlerlemeEnÇok(int enÇok);
void İlerlemeDeğeri(int değer);
void İlerlemeFormunuKaldır();
