#pragma once
// The dialogs that change or take back a recorded movement, driven as the movements window of one
// product opens them: a small stand-in for that window lists the product's entries or exits from
// the database as the real one does (the columns the dialogs read in their places), the test acts
// as its opener, then works the dialog while it is shown modally.
#include "app/shared/Pencere.h"
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/StokHareketleriPenceresi.h"
#include "platform/controls/ComboBox.h"
#include "platform/system/Regional.h"
#include "tests/movements/HareketFixture.h"

#include <QDialog>
#include <functional>

class SahteHareketPenceresi : public QWidget, public StokHareketleriPenceresi {
public:
    bool çıkışlar = true;
    std::int32_t ürünNo = 1;
    std::vector<QStringList> satırlar;
    int seçili = -1;
    int yenilemeler = 0;

    QString SeçiliHareketHücresi(int sütun) const override
    {
        return seçili < 0 ? QString() : satırlar[static_cast<size_t>(seçili)][sütun - 1];
    }
    std::int32_t SeçiliÜrünNo() const override { return ürünNo; }
    // Columns 1 İşlem No, 4 Tarihi, 5 Miktarı and 6 Nedeni filled, the others left empty.
    void ÜrünListesi_Click() override
    {
        ++yenilemeler;
        satırlar.clear();
        seçili = -1;
        const QString tür = çıkışlar ? QStringLiteral("Cikis") : QStringLiteral("Giris");
        jet::Recordset kayıtlar = AçıkVeritabanı().openRecordset(
            QStringLiteral("SELECT IslemNo, IslemTarihi, %1Miktari AS Miktar, %1Nedeni AS Neden FROM %1IslemleriTablosu "
                           "WHERE UrunNo=%2 ORDER BY IslemNo")
                .arg(tür)
                .arg(ürünNo),
            jet::RecordsetType::ForwardOnly);
        while (!kayıtlar.eof()) {
            satırlar.push_back({kayıtlar.field(QStringLiteral("IslemNo")).toText(), QString(), QString(),
                                kayıtlar.field(QStringLiteral("IslemTarihi")).toText(),
                                regional::formatNumber(kayıtlar.field(QStringLiteral("Miktar")).toDouble()),
                                kayıtlar.field(QStringLiteral("Neden")).toText(), QString()});
            kayıtlar.moveNext();
        }
    }
    int HareketSayısı() const override { return static_cast<int>(satırlar.size()); }
    void HareketiSeç(int sıra) override { seçili = sıra - 1; }
};

class HareketDüzeltmeTest : public HareketTest {
protected:
    // A recorded movement of a product, with its key.
    qint64 giriş(int ürün, int depo, const char* miktar, int neden = 1)
    {
        girişYap(ürün, depo, miktar, neden);
        return db.connection().lastInsertedKey();
    }
    qint64 çıkış(int ürün, int depo, const char* miktar, int neden = 0, int firma = 1)
    {
        db.execute(QStringLiteral("INSERT INTO CikisIslemleriTablosu (AliciFirmaNo, UrunNo, DepoNo, CikisiYapan, CikisNedeni, "
                                  "IslemTarihi, CikisMiktari) VALUES (%1, %2, %3, 1, %4, #3/2/2026#, %5)")
                       .arg(firma)
                       .arg(ürün)
                       .arg(depo)
                       .arg(neden)
                       .arg(QString::fromUtf8(miktar)));
        return db.connection().lastInsertedKey();
    }

    // The window lists the product's entries or exits; the row with this key is selected as its
    // actions select it before opening a dialog.
    void listele(bool çıkışlar, std::int32_t ürünNo = 1)
    {
        pencere.çıkışlar = çıkışlar;
        pencere.ürünNo = ürünNo;
        pencere.ÜrünListesi_Click();
        pencere.yenilemeler = 0;
    }
    void satırıSeç(qint64 işlemNo)
    {
        for (size_t i = 0; i < pencere.satırlar.size(); ++i)
            if (pencere.satırlar[i][0] == QString::number(işlemNo)) {
                pencere.seçili = static_cast<int>(i);
                SeçiliSıraNo = static_cast<std::int32_t>(i) + 1;
                SeçiliİşlemNo = static_cast<std::int32_t>(işlemNo);
                return;
            }
        ADD_FAILURE() << "no row " << işlemNo;
    }

    // The opener's part: the row's date and quantity (and an exit's reason) in the boxes.
    GirişİşlemiDeğiştirFormu& girişDialoğu(qint64 işlemNo)
    {
        listele(false);
        satırıSeç(işlemNo);
        auto& d = Formlar::Al<GirişİşlemiDeğiştirFormu>();
        d.GirişTarihiKutusu->setDate(*regional::parseDate(pencere.SeçiliHareketHücresi(4)));
        d.GirişMiktarıKutusu->setText(pencere.SeçiliHareketHücresi(5));
        return d;
    }
    ÇıkışİşlemiDeğiştirFormu& çıkışDialoğu(qint64 işlemNo)
    {
        listele(true);
        satırıSeç(işlemNo);
        auto& d = Formlar::Al<ÇıkışİşlemiDeğiştirFormu>();
        d.ÇıkışTarihiKutusu->setDate(*regional::parseDate(pencere.SeçiliHareketHücresi(4)));
        d.ÇıkışMiktarıKutusu->setText(pencere.SeçiliHareketHücresi(5));
        d.ÇıkışNedeniKutusu->setListIndex(pencere.SeçiliHareketHücresi(6).toInt());
        return d;
    }

    // Shows the dialog modally over the window; the action works it as the user does. Returns
    // whether the dialog closed itself.
    template <class F>
    bool göster(F& dialog, const std::function<void(F&)>& kullanıcı)
    {
        dialog.HareketPenceresi = &pencere;
        runner.then([&](QDialog& açık) { kullanıcı(static_cast<F&>(açık)); });
        FormuGöster(dialog, &pencere);
        return runner.showings().back().closedItself;
    }

    SahteHareketPenceresi pencere;
};
