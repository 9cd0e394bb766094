#include "movementlists/HareketDokumu.h"

#include "app/HataMesaji.h"
#include "app/OrtakDegiskenlerModulu.h"
#include "platform/controls/ListView.h"
#include "platform/system/Regional.h"

#include <QLineEdit>

QLineEdit* ToplamKutusu(QWidget* sahip)
{
    auto* kutu = new QLineEdit(sahip);
    QFont yazı = kutu->font();
    yazı.setBold(true);
    kutu->setFont(yazı);
    kutu->setAlignment(Qt::AlignRight);
    kutu->setReadOnly(true);
    return kutu;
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
    qint64 giren = 0;
    qint64 çıkan = 0;
    DenetimliAdım([&] {
        giren = regional::cents(girişToplamı());
        döküm.girişToplamı->setText(regional::formatCents(giren));
    });
    DenetimliAdım([&] {
        çıkan = regional::cents(çıkışToplamı());
        döküm.çıkışToplamı->setText(regional::formatCents(çıkan));
    });
    döküm.mevcut->setText(regional::formatCents(giren - çıkan));
}
