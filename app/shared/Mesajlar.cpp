/*
 * Shows the program's message boxes. MesajGöster adds the product name as the title and goes
 * through BaşlıklıMesajGöster, which asks for centring immediately before the box opens;
 * OrtalamadanMesajGöster opens its box without that request.
 */
#include "app/shared/Mesajlar.h"

#include "app/shared/Kaynaklar.h"

void MesajKutusunuOrtala()
{
    controls::centreNextMessageBox();
}

controls::Answer MesajGöster(const QString& metin, controls::Icon simge, controls::Buttons düğmeler,
                             controls::Answer varsayılan)
{
    return BaşlıklıMesajGöster(SürümBilgisi().ÜrünAdı, metin, simge, düğmeler, varsayılan);
}

controls::Answer BaşlıklıMesajGöster(const QString& başlık, const QString& metin, controls::Icon simge,
                                     controls::Buttons düğmeler, controls::Answer varsayılan)
{
    MesajKutusunuOrtala();
    return controls::showMessageBox({metin, başlık, simge, düğmeler, varsayılan});
}

QString BaşkaKullanıcıDeğiştirdiMesajı(const QString& neyiNeZaman)
{
    // The literal starts with the space, so the caller's words should end without one.
    return neyiNeZaman + QStringLiteral(" başka bir kullanıcı tarafından DEĞİŞTİRİLDİ! ") +
           QStringLiteral("Lütfen, güncel bilgileri kontrol edip tekrar deneyiniz!");
}

void OrtalamadanMesajGöster(const QString& metin)
{
    controls::showMessageBox({metin, SürümBilgisi().ÜrünAdı, controls::Icon::Information});
}
