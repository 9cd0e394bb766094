#pragma once
// The progress window: every long job runs inside it. The caller names the job in İlerlemeİşKodu
// (and, for the jobs that list one warehouse's products, DepoNoBilgisi) and shows it modally; the
// window runs the job registered under the code (IlerlemeIsleri.h) when it comes up, by its kind:
// a list-box loading job it runs itself, filling the list boxes of the job's window as the job's
// description says, then unloads itself; an export or list-building job it hands to that window's
// MSExceleAktar or ListeOluştur, which drive İlerlemeÇubuğu and unload the progress window at
// their end. A code that nobody registered, a job without a window, or a method that leaves the
// window up, ends with the window closed, since it has no close box. The hourglass pointer stays
// while the window is up. Keys pressed meanwhile reach nobody, but for a job that typing into a find
// box started, whose keys typed into that box are typed in it after the job, and for a job that
// fills a window about to open, whose keys are typed in that window (TusSaklayici.h).
#include "app/progress/IlerlemeHedefi.h"
#include "app/shared/Pencere.h"

#include <cstdint>

class QLabel;
namespace controls {
class ProgressBar;
}  // namespace controls

class İlerlemeGösterFormu : public Pencere {
public:
    İlerlemeGösterFormu();
    ~İlerlemeGösterFormu() override;

    // The warehouse whose products a job that lists one warehouse's products lists; kept from one
    // showing to the next.
    static std::int32_t DepoNoBilgisi;

    QLabel* SimgeKutusu;
    QLabel* ExcelSimgesi;
    QLabel* Etiket;
    controls::ProgressBar* İlerlemeÇubuğu;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Runs the job of İlerlemeİşKodu, once per showing, when the window has come up.
    void Form_Activate();
    // Every way of closing ends here: the default mouse pointer comes back.
    void Form_QueryUnload();

    bool imleçBekliyor_ = false;
};

// The caller's part in one place: sets İlerlemeİşKodu, the caption and waiting message that the
// registered job's kind and texts give, for an export the spreadsheet icon, and shows the progress
// window modally over the owner. Returns when the job has ended and the window has been unloaded.
void İlerlemeİşiniÇalıştır(İşKodu işKodu, QWidget* sahip);

// For the ListeOluştur and MSExceleAktar of the windows: the bar of the job under way, and the
// end of the job. Each does nothing when no progress window is up.
void İlerlemeEnÇok(int enÇok);
void İlerlemeDeğeri(int değer);
void İlerlemeFormunuKaldır();
