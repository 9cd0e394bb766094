/*
 * Supplies the captions, messages and stock direction for correcting a recorded entry, and gives
 * two boxes of the shared dialog names of their own; the base class does the loading, checking and
 * saving.
 */
#include "movements/GirisIslemiDegistirFormu.h"

// With stokYönü 1, lowering an entry from 10,00 to 7,00 changes the stock by -300 hundredths. The
// base constructor has already made both boxes, so the two members just point to them.
GirişİşlemiDeğiştirFormu::GirişİşlemiDeğiştirFormu()
    : HareketDeğiştirmeDüzeni({.başlık = QStringLiteral("Giriş İşlemi Değiştirme"),
                               .çerçeve = QStringLiteral("Giriş Bilgileri "),
                               .tarihEtiketi = QStringLiteral("Giriş &Tarihi :"),
                               .miktarEtiketi = QStringLiteral("Giriş &Miktarı :"),
                               .tür = HareketTürü::Giriş,
                               .miktarMesajı = QStringLiteral("Lütfen, GİRİŞ MİKTARINI giriniz!"),
                               .stokMesajı = QStringLiteral("Giriş miktarı, çıkış toplamından AZ olamaz!"),
                               .stokYönü = 1,
                               .etiketSayısı = 2}),
      GirişTarihiKutusu(TarihKutusu()),
      GirişMiktarıKutusu(MiktarKutusu())
{
}
