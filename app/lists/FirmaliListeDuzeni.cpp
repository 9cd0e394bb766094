/*
 * Lets the user pick a firm and a period and starts the list job for them. A click on a firm and a
 * press of the button end in the same method, which empties the list, checks the firm, then the
 * period, and only then runs the job. The firms have to be loaded before that, because the check
 * for a deleted firm uses the record kind kept while loading.
 */
#include "app/lists/FirmaliListeDuzeni.h"

#include "app/shared/ListeDoldurma.h"
#include "app/shared/Mesajlar.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"

#include <QLineEdit>
#include <QPushButton>

FirmalıListeDüzeni::FirmalıListeDüzeni(ListePenceresiTanımı tanım, std::vector<TarihAlanı> tümTarihler)
    : ListePenceresiDüzeni(std::move(tanım)),
      FirmaBulKutusu(new QLineEdit(this)),
      Dönem(new DönemSeçimi(this, Etiket[DönemEtiketi], Etiket[BaşlangıçEtiketi], Etiket[BitişEtiketi])),
      ListeleDüğmesi(new QPushButton(QStringLiteral("&Listele"), this)),
      tümTarihler_(std::move(tümTarihler))
{
    // A member of the base class, so it cannot stand in the initializer list; it has to exist
    // before the find box is tied to it below.
    FirmaListesi = new controls::ListBox(this);
    ListeleDüğmesi->setAutoDefault(false);
    Etiket[SeçimEtiketi]->setText(QStringLiteral("Firma Bul :"));

    GirişKutusuKuralları(FirmaBulKutusu, Etiket[SeçimEtiketi], FirmaBulKutusuKuralları, {.ara = {}, .liste = FirmaListesi});
    connect(FirmaListesi, &controls::ListBox::clicked, this, [this] { FirmaListesi_Click(); });
    connect(ListeleDüğmesi, &QPushButton::clicked, this, [this] { ListeleDüğmesi_Click(); });
}

void FirmalıListeDüzeni::FirmalarıYükle(jet::Recordset& kayıtlar, const KayıtTürü& firmalar, const QString& sıralama)
{
    // Only the address is kept, so the record kind has to live as long as the window uses it.
    firmalar_ = &firmalar;
    ListeyiDoldur(FirmaListesi, kayıtlar, QStringLiteral("SELECT FirmaNo, FirmaAdi FROM %1 ORDER BY %2").arg(firmalar.tablo, sıralama),
                  QStringLiteral("FirmaAdi"), QStringLiteral("FirmaNo"));
    Dönem->Yükle();
}

void FirmalıListeDüzeni::FirmaListesi_Click()
{
    if (FirmaListesi->listIndex() < 0) {
        FirmasızListeyiBoşalt();
        return;
    }
    ListeleDüğmesi_Click();
}

void FirmalıListeDüzeni::FirmasızListeyiBoşalt()
{
    Liste().clear();
}

void FirmalıListeDüzeni::ListeleDüğmesi_Click()
{
    // Emptied before the checks, so a refused request does not leave another firm's rows on view.
    ListeyiBoşalt();
    if (FirmaListesi->listIndex() < 0) {
        MesajGöster(QStringLiteral("Lütfen, bir FİRMA seçiniz!"), controls::Icon::Information);
        FirmaListesi->setFocus();
        return;
    }
    // Needs a chosen row, so it follows the test above; the period is read last, when the firm is
    // known to stand.
    if (!SeçilenKayıtDuruyor(FirmaListesi, *firmalar_)) return;
    if (!Dönem->DönemAdımı(BaşlangıçTarihi, BitişTarihi, tümTarihler_)) return;
    ListeİşiniÇalıştır();
}

std::int32_t FirmalıListeDüzeni::SeçiliFirmaNo() const
{
    // Expects a chosen firm; ListeleDüğmesi_Click makes sure of one before it starts the list job.
    return FirmaListesi->itemData(FirmaListesi->listIndex());
}

QString FirmalıListeDüzeni::SeçiliFirmaAdı() const
{
    return FirmaListesi->text(FirmaListesi->listIndex());
}
