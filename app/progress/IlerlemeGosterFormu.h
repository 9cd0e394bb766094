#pragma once
// The progress window: every long job runs inside it. The caller names the job in İlerlemeİşKodu
// (and, for the jobs that list one warehouse's products, DepoNoBilgisi) and shows it modally; the
// window runs the job when it comes up: list jobs (1 to 15) it runs itself, filling the list boxes
// of the window the job names, then unloads itself; export (20 to 28) and list-building (30 to 35)
// jobs it hands to that window's MSExceleAktar or ListeOluştur, which drive İlerlemeÇubuğu and
// unload the progress window at their end. A code that names no window, or a method that leaves
// the window up, ends with the window closed, since it has no close box. The hourglass pointer
// stays while the window is up. The keys typed meanwhile are kept and, the job over, typed in the
// window on top in the order they came.
#include "app/shared/ListeDoldurma.h"
#include "app/shared/Pencere.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

class QLabel;
class İlerlemeHedefi;
namespace controls {
class ListBox;
class ProgressBar;
}  // namespace controls

class İlerlemeGösterFormu : public Pencere {
public:
    İlerlemeGösterFormu();
    ~İlerlemeGösterFormu() override;

    // The warehouse whose products jobs 7, 9 and 14 list; kept from one showing to the next.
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
    void ListeİşiniYap(std::uint8_t işKodu);

    // Each adds every row of its query to the target's list box, the display field as the text
    // and the row's key as the new item's item data, counting the rows on the bar.
    void FirmaListesiYükle(const QString& FirmaTürü);
    void ÜrünListesiYükle(const QString& AlanAdı);
    void DepoListesiYükle(const QString& AlanAdı);
    void DepodakiÜrünleriYükle(const QString& AlanAdı);
    // The loop of the loaders over ListeKayıtKümesi, just opened; closes it at its end.
    void KayıtlarıYükle(const QString& AlanAdı, const QString& anahtarAlanı,
                        std::initializer_list<DoldurulanListe> listeler);

    İlerlemeHedefi* HedefForm = nullptr;
    std::int32_t YüklenenKayıtSayısı = 0;
    bool imleçBekliyor_ = false;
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
