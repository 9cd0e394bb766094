/*
 * Lays out and fills the movement side for the windows that use it. The functions keep no state of
 * their own and work on the widgets whose pointers the caller passes. A caller places the side
 * once, then for each selection empties it, lists the rows and writes the totals. Each database
 * step runs in its own DenetimliAdım, so a failure in one does not keep the next from running.
 */
#include "movementlists/HareketDokumu.h"

#include "app/shared/HataMesaji.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "platform/controls/ControlArrays.h"
#include "platform/controls/ListView.h"
#include "platform/system/Regional.h"

#include <QLineEdit>

HareketTürü SeçiliHareketTürü(const controls::OptionArray& seçenek)
{
    return seçenek.isSelected(GirişSeçeneği) ? HareketTürü::Giriş : HareketTürü::Çıkış;
}

void HareketTarafınıYerleştir(const HareketTarafı& taraf, int sol, int genişlik, int toplamYüksekliği)
{
    using controls::placeInTwips;
    taraf.çerçeve->setTitle(QStringLiteral("Hareket Türü Seç "));
    (*taraf.tür)[GirişSeçeneği]->setText(QStringLiteral("&Giriş Hareketlerini Listele "));
    (*taraf.tür)[ÇıkışSeçeneği]->setText(QStringLiteral("Çı&kış Hareketlerini Listele "));
    taraf.listeEtiketi->setText(QStringLiteral("St&ok Hareketleri :"));
    taraf.listeEtiketi->setBuddy(taraf.döküm.liste);
    const QString toplamEtiketleri[] = {QStringLiteral("Giriş Miktarı :"), QStringLiteral("Çıkış Miktarı :"),
                                        QStringLiteral("Mevcut :")};

    placeInTwips(taraf.çerçeve, sol, 90, genişlik, 600);
    taraf.türAltlığı->setParent(taraf.çerçeve);
    placeInTwips(taraf.türAltlığı, 120, 240, genişlik - 240, 300);
    // With a width of 7500 the panel is 7260 wide, and the options start at 60 and 3810, each 3210
    // wide.
    for (int i = 0; i < 2; ++i) {
        (*taraf.tür)[i]->setParent(taraf.türAltlığı);
        placeInTwips((*taraf.tür)[i], 60 + i * genişlik / 2, 15, genişlik / 2 - 540, 255);
    }
    EtiketYerleştir(taraf.listeEtiketi, sol, 780);
    placeInTwips(taraf.döküm.liste, sol, 1020, genişlik, 3600);

    placeInTwips(taraf.toplamAltlığı, sol, 4680, genişlik, toplamYüksekliği);
    QLineEdit* const kutular[] = {taraf.döküm.girişToplamı, taraf.döküm.çıkışToplamı, taraf.döküm.mevcut};
    // For 7500 the step is 2500: labels end at 1260, 3760 and 6260, and boxes start 60 later, each
    // 1180 wide, the last ending at 7500. The width must stay above 3960, or nothing is left for
    // the boxes.
    const int adım = genişlik / 3;
    for (int i = 0; i < 3; ++i) {
        taraf.toplamEtiketleri[i]->setText(toplamEtiketleri[i]);
        taraf.toplamEtiketleri[i]->setParent(taraf.toplamAltlığı);
        SağaDayalıEtiketYerleştir(taraf.toplamEtiketleri[i], 1260 + i * adım, 75);
        kutular[i]->setParent(taraf.toplamAltlığı);
        placeInTwips(kutular[i], 1320 + i * adım, 15, adım - 1320, 315);
    }
}

void DökümüBoşalt(const HareketDökümü& döküm)
{
    döküm.liste->clear();
    döküm.girişToplamı->clear();
    döküm.çıkışToplamı->clear();
    döküm.mevcut->clear();
}

void HareketleriListele(const HareketDökümü& döküm, const QString& sorgu, const std::vector<HücreOkuyucu>& hücreler)
{
    jet::Recordset kayıtlar;
    DenetimliAdım([&] { kayıtlar = AçıkVeritabanı().openRecordset(sorgu, jet::RecordsetType::ForwardOnly); });
    DenetimliAdım([&] {
        while (!kayıtlar.eof()) {
            SatırEkle(*döküm.liste, kayıtlar, hücreler);
            kayıtlar.moveNext();
        }
    });
    DenetimliAdım([&] { kayıtlar.close(); });
}

void ToplamlarıYaz(const HareketDökümü& döküm, const std::function<double()>& girişToplamı,
                   const std::function<double()>& çıkışToplamı)
{
    // The figure left is the difference of the two shown, to the last shown digit.
    regional::Total mevcut;
    DenetimliAdım([&] {
        döküm.girişToplamı->setText(regional::formatNumber(girişToplamı()));
        // The shown text is added, not the raw sum. With 10.004 and 3.996 the boxes show 10.00 and
        // 4.00, so the difference is 6.00, where the raw values would give 6.01.
        mevcut.add(döküm.girişToplamı->text());
    });
    DenetimliAdım([&] {
        döküm.çıkışToplamı->setText(regional::formatNumber(çıkışToplamı()));
        mevcut.add(döküm.çıkışToplamı->text(), -1);
    });
    // This stands outside the guarded steps, so the difference is written even after a sum has
    // failed.
    döküm.mevcut->setText(mevcut.text());
}
