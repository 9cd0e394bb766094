#pragma once
// The movement lists over the small fixture of the movement windows (two suppliers, two customers,
// three products, three warehouses, two persons), with their windows registered and helpers that
// record movements as the movement windows leave them.
#include "app/frame/KomutDagitici.h"
#include "app/progress/IlerlemeGosterFormu.h"
#include "movementlists/GirisCikisYapanlaraGoreStokHareketleriFormu.h"
#include "movementlists/HareketListesiPencereleri.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"
#include "platform/controls/ControlArrays.h"
#include "tests/movements/HareketFixture.h"

#include <QList>
#include <algorithm>

class HareketListesiTest : public HareketTest {
protected:
    HareketListesiTest() { HareketListesiPencereleriniKaydet(); }

    // A recorded movement and its IslemNo. A date is written as the program writes it (m/d/yyyy).
    struct Hareket {
        int ürün;
        int depo;
        const char* miktar;
        int firma = 1;
        int neden = 1;
        int kişi = 1;
        const char* tarih = "3/1/2026";
    };
    int giriş(const Hareket& h) { return hareketYaz(QStringLiteral("Giris"), QStringLiteral("Satici"), h, {}); }
    int çıkış(const Hareket& h, int girişİşlemNo = 0)
    {
        return hareketYaz(QStringLiteral("Cikis"), QStringLiteral("Alici"), h,
                          girişİşlemNo ? QString::number(girişİşlemNo) : QStringLiteral("Null"));
    }
    int hareketYaz(const QString& tür, const QString& firmaTürü, const Hareket& h, const QString& girişİşlemNo)
    {
        QString alanlar = QStringLiteral("%1FirmaNo, UrunNo, DepoNo, %2iYapan, %2Nedeni, IslemTarihi, %2Miktari").arg(firmaTürü, tür);
        QString değerler = QStringLiteral("%1, %2, %3, %4, %5, #%6#, %7")
                               .arg(h.firma)
                               .arg(h.ürün)
                               .arg(h.depo)
                               .arg(h.kişi)
                               .arg(h.neden)
                               .arg(QString::fromUtf8(h.tarih), QString::fromUtf8(h.miktar));
        if (!girişİşlemNo.isEmpty()) {
            alanlar += QStringLiteral(", GirisIslemNo");
            değerler += QStringLiteral(", ") + girişİşlemNo;
        }
        db.execute(QStringLiteral("INSERT INTO %1IslemleriTablosu (%2) VALUES (%3)").arg(tür, alanlar, değerler));
        return static_cast<int>(db.value(QStringLiteral("SELECT Max(IslemNo) FROM %1IslemleriTablosu").arg(tür)).toInteger());
    }
    // A transfer line as its commit writes it: the entry row into the target holding the source in
    // SaticiFirmaNo, the exit row out of the source holding the target and the entry row's number.
    struct Transfer {
        int giriş;
        int çıkış;
    };
    Transfer transfer(int ürün, int kaynak, int hedef, const char* miktar, int kişi = 1)
    {
        const int girişNo = giriş({ürün, hedef, miktar, kaynak, 99, kişi, "3/3/2026"});
        return {girişNo, çıkış({ürün, kaynak, miktar, hedef, 99, kişi, "3/3/2026"}, girişNo)};
    }

    // The movements window as commands 109 and 403 leave it: created, its products listed by job 12,
    // shown.
    ÜrünlereGöreStokHareketleriFormu& hareketPenceresi()
    {
        KayıtSayıları[1] = 3;
        İlerlemeİşiniÇalıştır(12, nullptr);
        auto& p = *Formlar::Açık<ÜrünlereGöreStokHareketleriFormu>();
        sürme::etkinGöster(p);
        return p;
    }
    // Chooses the product and the movement kind (0 entries, 1 exits).
    static void listele(ÜrünlereGöreStokHareketleriFormu& p, int ürün, int tür)
    {
        p.HareketTürüSeçeneği->select(tür);
        seç(p.ÜrünListesi, ürün);
    }
    // Selects the row whose hidden "İşlem No" this is.
    static void satırıSeç(controls::ListView& liste, int işlemNo)
    {
        for (int i = 0; i < liste.rowCount(); ++i)
            if (liste.cellText(i, 1).toInt() == işlemNo) {
                liste.setCurrentRow(i);
                return;
            }
        ADD_FAILURE() << "no row with number " << işlemNo;
    }

    // Every row of a movement list, in the order of the movement numbers (the database gives the
    // grouped rows in no defined order).
    static QList<QStringList> satırlarSıralı(const controls::ListView& liste)
    {
        QList<QStringList> sonuç;
        for (int i = 0; i < liste.rowCount(); ++i) sonuç << satır(liste, i);
        std::stable_sort(sonuç.begin(), sonuç.end(), [](const QStringList& a, const QStringList& b) {
            return a.value(0).toInt() < b.value(0).toInt();
        });
        return sonuç;
    }
    static QStringList toplamlar(const ÜrünlereGöreStokHareketleriFormu& p)
    {
        return {p.GirişMiktarıToplamıKutusu->text(), p.ÇıkışMiktarıToplamıKutusu->text(), p.MevcutKutusu->text()};
    }

    QList<QStringList> kayıtlıNumaralar(const QString& tablo)
    {
        return satırlar(QStringLiteral("SELECT IslemNo FROM ") + tablo + QStringLiteral(" ORDER BY IslemNo"));
    }
};
