/*
 * Builds the dialog for changing a stored stock exit, handing its texts, movement kind and stock
 * direction to the base and adding a reason list as a third row. The reason methods are overrides:
 * they show a stored reason in the list, tell whether none is chosen, warn about that, and write
 * the choice to the record. A reason must be chosen before NedeniYaz runs, since it reads the
 * current row unchecked.
 */
#include "movements/CikisIslemiDegistirFormu.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/Mesajlar.h"
#include "movements/CikisNedenleri.h"
#include "movements/HareketBilgileriDuzeni.h"
#include "platform/controls/ComboBox.h"
#include "platform/jet/Jet.h"

#include <QLabel>
#include <QLineEdit>

ÇıkışİşlemiDeğiştirFormu::ÇıkışİşlemiDeğiştirFormu()
    : HareketDeğiştirmeDüzeni({.başlık = QStringLiteral("Çıkış İşlemi Değiştirme"),
                               .çerçeve = QStringLiteral("Çıkış Bilgileri "),
                               .tarihEtiketi = QStringLiteral("Çıkış &Tarihi :"),
                               .miktarEtiketi = QStringLiteral("Çıkış &Miktarı :"),
                               .tür = HareketTürü::Çıkış,
                               .miktarMesajı = QStringLiteral("Lütfen, ÇIKIŞ MİKTARINI giriniz!"),
                               .stokMesajı = QStringLiteral("Çıkış yapacağınız MİKTAR stok mevcudundan fazla olamaz!"),
                               .stokYönü = -1,
                               .etiketSayısı = 3}),
      ÇıkışTarihiKutusu(TarihKutusu()),
      ÇıkışMiktarıKutusu(MiktarKutusu()),
      ÇıkışNedeniKutusu(new controls::ComboBox(Altlık))
{
    // Etiket[2] is the third label, which etiketSayısı = 3 asks for.
    Etiket[2]->setText(QStringLiteral("Çıkış Ne&deni :"));
    BilgiSatırınıYerleştir(2, Etiket[2], ÇıkışNedeniKutusu, 2520);
    ÇıkışNedenleriniDoldur(*ÇıkışNedeniKutusu);
    setTabOrder(ÇıkışMiktarıKutusu, ÇıkışNedeniKutusu);

    // The reason list has no caption highlight: only Enter moves on from it.
    GirişKutusuKuralları(ÇıkışNedeniKutusu, nullptr, Kural::E);
    connect(ÇıkışNedeniKutusu, &controls::ComboBox::clicked, this, [this] { KullanıcıDeğiştirince(ÇıkışNedeniKutusu); });
}

bool ÇıkışİşlemiDeğiştirFormu::NedenYok() const
{
    return ÇıkışNedeniKutusu->listIndex() < 0;
}

void ÇıkışİşlemiDeğiştirFormu::NedenYokUyarısı()
{
    MesajGöster(QStringLiteral("Lütfen ÇIKIŞ NEDENİ'ni belirtiniz."), controls::Icon::Information);
    ÇıkışNedeniKutusu->setFocus();
}

void ÇıkışİşlemiDeğiştirFormu::NedeniYaz(jet::Recordset& hareket) const
{
    hareket.setField(QStringLiteral("CikisNedeni"), ÇıkışNedeniKutusu->itemData(ÇıkışNedeniKutusu->listIndex()));
}

// The code is used directly as a row number, which works because the list is filled in code order.
// With seven reasons, 6 shows the last row and the transfer code 99 shows none. The range is
// tested before the narrowing to int.
void ÇıkışİşlemiDeğiştirFormu::NedeniGöster(qint64 neden)
{
    // A stored code that names no reason leaves none chosen, which the dialog asks for.
    ÇıkışNedeniKutusu->setListIndex(neden >= 0 && neden < ÇıkışNedeniKutusu->count() ? static_cast<int>(neden) : -1);
}
