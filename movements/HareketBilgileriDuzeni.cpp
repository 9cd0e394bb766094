/*
 * Computes the positions of the small movement dialogs in twips from the number of rows. The
 * frame, rows and buttons share the same constants, so the caller must pass the same row count for
 * the frame and the buttons.
 */
#include "movements/HareketBilgileriDuzeni.h"

#include "app/shared/Yerlesim.h"

#include <QPushButton>

using controls::placeInTwips;

namespace {

constexpr int kKenar = 120;
constexpr int kÇerçeveÜstü = 60;
constexpr int kÇerçeveGenişliği = 4380;
constexpr int kEtiketSağı = 1470;
constexpr int kKutuSolu = 1560;
constexpr int kKutuYüksekliği = 315;
constexpr int kİlkSatır = 120;
constexpr int kSatırAralığı = 420;
constexpr int kDüğmeGenişliği = 1245;
constexpr int kDüğmeYüksekliği = 375;

int SatırÜstü(int satır)
{
    return kİlkSatır + satır * kSatırAralığı;
}

int ÇerçeveYüksekliği(int satırSayısı)
{
    // Two rows give 120 + 2 * 420 + 300 = 1260.
    return SatırÜstü(satırSayısı) + 300;
}

}  // namespace

void BilgiÇerçevesiniYerleştir(QGroupBox* çerçeve, int satırSayısı)
{
    placeInTwips(çerçeve, kKenar, kÇerçeveÜstü, kÇerçeveGenişliği, ÇerçeveYüksekliği(satırSayısı));
}

void BilgiSatırınıYerleştir(int satır, QLabel* etiket, QWidget* kutu, int genişlik)
{
    etiket->setBuddy(kutu);
    // The label is set 45 lower than its box to line up with the text in it.
    SağaDayalıEtiketYerleştir(etiket, kEtiketSağı, SatırÜstü(satır) + 45);
    placeInTwips(kutu, kKutuSolu, SatırÜstü(satır), genişlik, kKutuYüksekliği);
}

void BilgiDüğmeleriniYerleştir(QWidget* pencere, QPushButton* birinci, QPushButton* ikinci, int satırSayısı)
{
    // With two rows the buttons start at 60 + 1260 + 120 = 1440, at x 1920 and 3255, 90 apart; the
    // window becomes 4620 by 1935.
    const int üst = kÇerçeveÜstü + ÇerçeveYüksekliği(satırSayısı) + kKenar;
    const int sağ = kKenar + kÇerçeveGenişliği;
    placeInTwips(birinci, sağ - 2 * kDüğmeGenişliği - 90, üst, kDüğmeGenişliği, kDüğmeYüksekliği);
    placeInTwips(ikinci, sağ - kDüğmeGenişliği, üst, kDüğmeGenişliği, kDüğmeYüksekliği);
    controls::fixClientSizeInTwips(pencere, sağ + kKenar, üst + kDüğmeYüksekliği + kKenar);
}
