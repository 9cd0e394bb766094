#include "movements/StogaIadeEtFormu.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketBilgileriDuzeni.h"
#include "movements/StokHareketleriPenceresi.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/EntryRules.h"
#include "platform/controls/WindowKeys.h"
#include "platform/system/Clock.h"
#include "platform/system/Regional.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kÇıkıştanFazla = QStringLiteral("İade edilecek miktar, ÇIKIŞ miktarını geçemez!");

}  // namespace

StoğaİadeEtFormu::StoğaİadeEtFormu()
    : Etiket(2, this),
      Çerçeve(new QGroupBox(QStringLiteral("İade Bilgileri "), this)),
      Altlık(nullptr),
      İadeTarihiKutusu(nullptr),
      İadeMiktarıKutusu(nullptr),
      İadeEtDüğmesi(new QPushButton(QStringLiteral("Stoğa İade &Et"), this)),
      İptalDüğmesi(new QPushButton(QStringLiteral("İptal (Esc)"), this))
{
    setWindowTitle(QStringLiteral("Çıkışı Stoğa İade Et"));
    BilgiÇerçevesiniYerleştir(Çerçeve, 2);
    Altlık = ÇerçeveAltlığı(Çerçeve);
    İadeTarihiKutusu = new controls::DateBox(Altlık);
    İadeMiktarıKutusu = new QLineEdit(Altlık);
    for (int i = 0; i < Etiket.count(); ++i) Etiket[i]->setParent(Altlık);

    Etiket[0]->setText(QStringLiteral("İade &Tarihi :"));
    BilgiSatırınıYerleştir(0, Etiket[0], İadeTarihiKutusu, 1500);
    Etiket[1]->setText(QStringLiteral("İade &Miktarı :"));
    controls::limitTyping(İadeMiktarıKutusu, 10);
    İadeMiktarıKutusu->setAlignment(Qt::AlignRight);
    BilgiSatırınıYerleştir(1, Etiket[1], İadeMiktarıKutusu, 1500);
    BilgiDüğmeleriniYerleştir(this, İadeEtDüğmesi, İptalDüğmesi, 2);

    setTabOrder(İadeTarihiKutusu, İadeMiktarıKutusu);
    setTabOrder(İadeMiktarıKutusu, İadeEtDüğmesi);
    setTabOrder(İadeEtDüğmesi, İptalDüğmesi);
    controls::WindowKeys::of(this)->setCancelButton(İptalDüğmesi);

    GirişKutusuKuralları(İadeTarihiKutusu, Etiket[0], Kural::L);
    GirişKutusuKuralları(İadeMiktarıKutusu, Etiket[1], Kural::F | Kural::E | Kural::S2);
    connect(İadeEtDüğmesi, &QPushButton::clicked, this, [this] { İadeEtDüğmesi_Click(); });
    connect(İptalDüğmesi, &QPushButton::clicked, this, [this] { İptalDüğmesi_Click(); });
}

void StoğaİadeEtFormu::Form_Load()
{
    AltlığıBoya(Altlık);
    İadeTarihiKutusu->setDate(sys::clock().today());
}

void StoğaİadeEtFormu::İadeEtDüğmesi_Click()
{
    if (SayıSınırınıAşanıReddet(İadeMiktarıKutusu)) return;
    const qint64 iade = regional::parseCents(İadeMiktarıKutusu->text()).value_or(0);
    if (iade <= 0) {
        Reddet(QStringLiteral("Stoğa iade edilecek MİKTARI giriniz!"));
        return;
    }
    const qint64 çıkış =
        regional::parseCents(HareketPenceresi->SeçiliHareketHücresi(StokHareketleriPenceresi::kMiktarSütunu)).value_or(0);
    if (iade > çıkış) {
        Reddet(kÇıkıştanFazla);
        return;
    }
    if (iade == çıkış &&
        MesajGöster(QStringLiteral("Çıkış miktarının TÜMÜNÜ stoğa iade etmek istediğinizden emin misiniz?"), controls::Icon::Question,
                    controls::Buttons::YesNo, controls::Answer::Yes) != controls::Answer::Yes) {
        İadeMiktarıKutusu->setFocus();
        return;
    }
    Sonuç sonuç = Sonuç::İadeEdildi;
    // A failed write leaves the exit and the returns as they were; going on still rebuilds the
    // list and closes.
    DenetimliAdım([&] { sonuç = İadeyiYaz(iade); });
    if (sonuç == Sonuç::Bulunamadı) {
        Reddet(HareketBulunamadıMesajı);
        return;
    }
    if (sonuç == Sonuç::ÇıkıştanFazla) {
        Reddet(kÇıkıştanFazla);
        return;
    }
    HareketPenceresi->ÜrünListesi_Click();
    HareketPenceresi->SeçiliSırayıYenidenSeç();
    close();
}

// The exit is read again inside the transaction: its customer and warehouse go into the return
// row, and its quantity now, not the one the list showed, is what the return may take from.
StoğaİadeEtFormu::Sonuç StoğaİadeEtFormu::İadeyiYaz(qint64 iade)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    jet::Transaction birlikte(veritabanı);
    const QString işlemNo = QString::number(SeçiliİşlemNo);
    jet::Recordset çıkış = veritabanı.openRecordset(QStringLiteral("SELECT AliciFirmaNo, DepoNo, CikisMiktari FROM CikisIslemleriTablosu ") +
                                                        QStringLiteral("WHERE IslemNo= ") + işlemNo,
                                                    jet::RecordsetType::ForwardOnly);
    if (çıkış.eof()) return Sonuç::Bulunamadı;
    const qint64 firmaNo = çıkış.field(QStringLiteral("AliciFirmaNo")).toInteger();
    const qint64 depoNo = çıkış.field(QStringLiteral("DepoNo")).toInteger();
    const qint64 kalan = regional::cents(çıkış.field(QStringLiteral("CikisMiktari")).toDouble()) - iade;
    çıkış.close();
    if (kalan < 0) return Sonuç::ÇıkıştanFazla;

    if (kalan == 0)
        veritabanı.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + işlemNo);
    else
        veritabanı.execute(QStringLiteral("UPDATE CikisIslemleriTablosu ") + QStringLiteral("SET ") + QStringLiteral("CikisMiktari= '") +
                           regional::formatCentsPlain(kalan) + QStringLiteral("' ") + QStringLiteral("WHERE IslemNo= ") + işlemNo);
    veritabanı.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu ") + QStringLiteral("(IslemNo, ") + QStringLiteral("UrunNo, ") +
                       QStringLiteral("FirmaNo, ") + QStringLiteral("DepoNo, ") + QStringLiteral("IadeTarihi, ") +
                       QStringLiteral("IadeMiktari) ") + QStringLiteral("VALUES (") + işlemNo + QStringLiteral(", ") +
                       QString::number(HareketPenceresi->SeçiliÜrünNo()) + QStringLiteral(", ") + QString::number(firmaNo) +
                       QStringLiteral(", ") + QString::number(depoNo) + QStringLiteral(", ") +
                       jet::dateLiteral(İadeTarihiKutusu->date()) + QStringLiteral(", ") + QStringLiteral("'") +
                       İadeMiktarıKutusu->text() + QStringLiteral("')"));
    birlikte.commit();
    return Sonuç::İadeEdildi;
}

void StoğaİadeEtFormu::Reddet(const QString& mesaj)
{
    MesajGöster(mesaj, controls::Icon::Information);
    İadeMiktarıKutusu->setFocus();
}

void StoğaİadeEtFormu::İptalDüğmesi_Click()
{
    close();
}
