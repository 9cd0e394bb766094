#include "movements/StogaIadeEtFormu.h"

#include "app/shared/GirisKutusuKurallari.h"
#include "app/shared/HataMesaji.h"
#include "app/shared/Mesajlar.h"
#include "app/shared/OrtakDegiskenlerModulu.h"
#include "app/shared/Yerlesim.h"
#include "movements/HareketBilgileriDuzeni.h"
#include "movements/KayitliHareket.h"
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

// The exit to return as the database holds it now; none when it is gone.
std::optional<KayıtlıHareket> kayıtlıÇıkış()
{
    jet::Recordset kayıt = AçıkVeritabanı().openRecordset(KayıtlıHareketSorgusu(HareketTürü::Çıkış, QString::number(SeçiliİşlemNo)),
                                                          jet::RecordsetType::ForwardOnly);
    std::optional<KayıtlıHareket> çıkış = KayıtlıHareketiOku(HareketTürü::Çıkış, kayıt);
    kayıt.close();
    return çıkış;
}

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
    // The return is decided on the exit as the database holds it as the user asks for it, not as
    // the list showed it: its quantity is what the return may take from, and what a whole return
    // is. A failed read leaves nothing to decide on.
    std::optional<KayıtlıHareket> çıkış;
    if (!DenetimliAdım([&] { çıkış = kayıtlıÇıkış(); })) return;
    if (!çıkış) {
        Reddet(HareketBulunamadıMesajı);
        return;
    }
    if (iade > çıkış->miktar) {
        Reddet(kÇıkıştanFazla);
        return;
    }
    if (iade == çıkış->miktar &&
        MesajGöster(QStringLiteral("Çıkış miktarının TÜMÜNÜ stoğa iade etmek istediğinizden emin misiniz?"), controls::Icon::Question,
                    controls::Buttons::YesNo, controls::Answer::Yes) != controls::Answer::Yes) {
        İadeMiktarıKutusu->setFocus();
        return;
    }
    Sonuç sonuç = Sonuç::İadeEdildi;
    // A failed write leaves the exit and the returns as they were; going on still rebuilds the
    // list and closes.
    DenetimliAdım([&] { sonuç = İadeyiYaz(*çıkış, iade); });
    if (sonuç == Sonuç::Bulunamadı) {
        Reddet(HareketBulunamadıMesajı);
        return;
    }
    if (sonuç == Sonuç::Değişmiş) {
        // The movements window shows the exit as it stands now, and the user decides again.
        HareketPenceresi->ÜrünListesi_Click();
        HareketPenceresi->SeçiliSırayıYenidenSeç();
        Reddet(BaşkaKullanıcıDeğiştirdiMesajı(QStringLiteral("Bu hareket, iade işlemi başladıktan sonra")));
        return;
    }
    HareketPenceresi->ÜrünListesi_Click();
    HareketPenceresi->SeçiliSırayıYenidenSeç();
    close();
}

// The exit is read again inside the transaction and must be the one the return was decided on
// (another program may have changed it while the whole-return question stood); its customer and
// warehouse go into the return row.
StoğaİadeEtFormu::Sonuç StoğaİadeEtFormu::İadeyiYaz(const KayıtlıHareket& kararVerilen, qint64 iade)
{
    jet::Connection& veritabanı = AçıkVeritabanı();
    jet::Transaction birlikte(veritabanı);
    const std::optional<KayıtlıHareket> çıkış = kayıtlıÇıkış();
    if (!çıkış) return Sonuç::Bulunamadı;
    if (*çıkış != kararVerilen) return Sonuç::Değişmiş;
    const QString işlemNo = QString::number(SeçiliİşlemNo);
    const qint64 kalan = çıkış->miktar - iade;
    if (kalan == 0)
        veritabanı.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu ") + QStringLiteral("WHERE IslemNo= ") + işlemNo);
    else
        veritabanı.execute(QStringLiteral("UPDATE CikisIslemleriTablosu ") + QStringLiteral("SET ") + QStringLiteral("CikisMiktari= '") +
                           regional::formatCentsPlain(kalan) + QStringLiteral("' ") + QStringLiteral("WHERE IslemNo= ") + işlemNo);
    veritabanı.execute(QStringLiteral("INSERT INTO IadeBilgileriTablosu ") + QStringLiteral("(IslemNo, ") + QStringLiteral("UrunNo, ") +
                       QStringLiteral("FirmaNo, ") + QStringLiteral("DepoNo, ") + QStringLiteral("IadeTarihi, ") +
                       QStringLiteral("IadeMiktari) ") + QStringLiteral("VALUES (") + işlemNo + QStringLiteral(", ") +
                       QString::number(HareketPenceresi->SeçiliÜrünNo()) + QStringLiteral(", ") + QString::number(çıkış->firmaNo) +
                       QStringLiteral(", ") + QString::number(çıkış->depoNo) + QStringLiteral(", ") +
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
