// A quantity pasted into the quantity box of every movement window: a figure grouped as Turkish
// users write it is that figure; a text with a dot that cannot group digits (a decimal point from
// elsewhere) is no quantity, and the window asks for one with its own message, never taking a figure
// ten or a hundred times what was pasted.
#include "movements/CikisIslemiDegistirFormu.h"
#include "movements/GirisIslemiDegistirFormu.h"
#include "movements/StogaIadeEtFormu.h"
#include "platform/controls/ComboBox.h"
#include "tests/movements/HareketDuzeltmeFixture.h"

#include <QClipboard>

namespace {

// A pasted text, as the box shows it once left, and the quantity taken (nullptr: asked for).
struct Yapıştırılan {
    const char* metin;
    // A refused text stays in the box as pasted; an accepted one is rewritten with grouping and
    // two decimals.
    const char* kutuda;
    const char* alınan;
};

// Each refused text breaks grouping in its own way: one or two digits after the dot, four digits
// before it as in 1234.567, or a dot after the decimal comma. Merely dropping the dots would turn
// 1.5 into 15 and 1234.50 into 123450. Of the accepted ones, 1.234.567 gains its decimals, and the
// last loses the blank and line break around it and gains its dot.
const Yapıştırılan kYapıştırılanlar[] = {
    {"1.5", "1.5", nullptr},
    {"1234.50", "1234.50", nullptr},
    {"12.34", "12.34", nullptr},
    {"1,5.000", "1,5.000", nullptr},
    {"1234.567", "1234.567", nullptr},
    {"1.234,50", "1.234,50", "1.234,50"},
    {"1.234.567", "1.234.567,00", "1.234.567,00"},
    {" 1234,5\n", "1.234,50", "1.234,50"},
};

// Gives both tests the same way to paste and to read back. Quantities are compared as formatted
// text, so one string of the table serves for the pending list and for the database.
class YapıştırılanMiktar : public HareketDüzeltmeTest {
protected:
    // The text pasted over the box's own, as Ctrl+V after entering it does; then the box is left.
    static QString yapıştırVeÇık(QLineEdit* kutu, const char* metin, QWidget* sonraki)
    {
        sürme::odakla(kutu);
        // Selecting everything makes the paste replace the old content; the change dialogs open on
        // a stored row, and its figure must not mix with the pasted one.
        kutu->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(metin));
        kutu->paste();
        // The box rewrites its text when the focus leaves it, so the text is read only after this.
        sürme::odakla(sonraki);
        return kutu->text();
    }

    // The pending list's quantity cell of its one line, or nothing when no line was added.
    static QString eklenen(YapılacakListeDüzeni& p, int miktarSütunu)
    {
        // Several lines also give an empty text, so a line left over from an earlier round cannot
        // pass for the new one.
        return p.YapılacakListe().rowCount() == 1 ? p.YapılacakListe().cellText(0, miktarSütunu) : QString();
    }

    // A stored quantity as a box shows it.
    QString saklanan(const QString& sql) { return regional::formatNumber(db.value(sql).toDouble()); }
};

TEST_F(YapıştırılanMiktar, TheListWindowsAddAGroupedFigureAndAskForAQuantityWithADotFromElsewhere)
{
    // Stock above the largest pasted figure, 1.234.567, so that the exit and the transfer are not
    // short of it.
    girişYap(1, 1, "9999999");
    const struct {
        const char* pencere;
        const char* mesaj;
        int miktarSütunu;
        std::function<YapılacakListeDüzeni&()> aç;
        std::function<QLineEdit*(YapılacakListeDüzeni&)> miktar;
    } pencereler[] = {
        {"entry", "Lütfen, GİRİŞ MİKTARINI giriniz!", 10,
         [this]() -> YapılacakListeDüzeni& {
             // Fills in all that the window needs except the quantity, so the quantity is the one
             // thing left to ask for. The other two windows are prepared likewise.
             auto& p = girişPenceresi();
             seç(p.FirmaListesi, 1), seç(p.ÜrünListesi, 1), seç(p.DepoListesi, 2);
             yazVeÇık(p.GirişiYapanKutusu, "AHMET YILMAZ", p.GirişMiktarıKutusu);
             return p;
         },
         [](YapılacakListeDüzeni& p) { return static_cast<GirişİşlemleriFormu&>(p).GirişMiktarıKutusu; }},
        {"exit", "Lütfen, ÇIKIŞ MİKTARINI giriniz!", 11,
         [this]() -> YapılacakListeDüzeni& {
             auto& p = çıkışPenceresi();
             depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.FirmaListesi, 1);
             yazVeÇık(p.ÇıkışıYapanKutusu, "AHMET YILMAZ", p.ÇıkışMiktarıKutusu);
             p.ÇıkışNedeniKutusu->setListIndex(0);
             return p;
         },
         [](YapılacakListeDüzeni& p) { return static_cast<ÇıkışİşlemleriFormu&>(p).ÇıkışMiktarıKutusu; }},
        {"transfer", "Lütfen, TRANSFER MİKTARINI giriniz!", 10,
         [this]() -> YapılacakListeDüzeni& {
             auto& p = transferPenceresi();
             depoSeç(p, 1), seç(p.ÜrünListesi, 1), seç(p.YeniDepoListesi, 2);
             yazVeÇık(p.TransferiYapanKutusu, "AHMET YILMAZ", p.TransferMiktarıKutusu);
             return p;
         },
         [](YapılacakListeDüzeni& p) { return static_cast<DepodanDepoyaTransferFormu&>(p).TransferMiktarıKutusu; }},
    };
    for (const auto& w : pencereler) {
        for (const Yapıştırılan& y : kYapıştırılanlar) {
            SCOPED_TRACE(std::string(w.pencere) + " pasted " + y.metin);
            YapılacakListeDüzeni& p = w.aç();
            // The cast inside is unchecked, so a window may be given only to the function from its
            // own row of the table.
            QLineEdit* miktar = w.miktar(p);
            EXPECT_EQ(yapıştırVeÇık(miktar, y.metin, p.ListeyeEkleDüğmesi), QString::fromUtf8(y.kutuda));
            sürme::tıkla(p.ListeyeEkleDüğmesi);
            EXPECT_EQ(sorulanlar(), y.alınan ? QStringList() : QStringList{QString::fromUtf8(w.mesaj)});
            EXPECT_EQ(eklenen(p, w.miktarSütunu), y.alınan ? QString::fromUtf8(y.alınan) : QString());
            // After the message the user is back in the quantity box, ready to correct it.
            if (!y.alınan) {
                EXPECT_EQ(QApplication::focusWidget(), miktar);
            }
            // Empties the list before the window is removed, so an accepted line is not still
            // pending when the next round opens its window.
            sürme::tıkla(p.ListeyiTemizleDüğmesi);
            Formlar::HepsiniKaldır();
        }
    }
}

TEST_F(YapıştırılanMiktar, TheReturnAndChangeDialogsKeepAGroupedFigureAndAskForAQuantityWithADotFromElsewhere)
{
    for (const Yapıştırılan& y : kYapıştırılanlar) {
        SCOPED_TRACE(std::string("pasted ") + y.metin);
        // Empties the three tables in each round, so the row count and the stored quantities below
        // belong to this text alone.
        db.execute(QStringLiteral("DELETE * FROM GirisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM CikisIslemleriTablosu"));
        db.execute(QStringLiteral("DELETE * FROM IadeBilgileriTablosu"));
        // Both quantities exceed the largest pasted figure, 1.234.567, so a return of that size
        // fits within the exit, and the exit within the entry.
        const qint64 girişNo = giriş(1, 1, "9999999");
        const qint64 çıkışNo = çıkış(1, 1, "2000000");

        // The return dialog works on the line selected in the list, so the exit is listed and
        // selected first.
        listele(true);
        satırıSeç(çıkışNo);
        QString kutuda;
        göster<StoğaİadeEtFormu>(Formlar::Al<StoğaİadeEtFormu>(), [&](StoğaİadeEtFormu& d) {
            kutuda = yapıştırVeÇık(d.İadeMiktarıKutusu, y.metin, d.İadeEtDüğmesi);
            sürme::tıkla(d.İadeEtDüğmesi);
            // A refused quantity leaves the dialog open, and it is closed here by cancelling; an
            // accepted one has closed it already.
            if (d.isVisible()) sürme::tıkla(d.İptalDüğmesi);
        });
        EXPECT_EQ(kutuda, QString::fromUtf8(y.kutuda));
        EXPECT_EQ(sorulanlar(), y.alınan ? QStringList() : QStringList{"Stoğa iade edilecek MİKTARI giriniz!"});
        EXPECT_EQ(db.value(QStringLiteral("SELECT Count(*) FROM IadeBilgileriTablosu")).toInteger(), y.alınan ? 1 : 0);
        // The quantity is read only when a return row exists.
        if (y.alınan) {
            EXPECT_EQ(saklanan(QStringLiteral("SELECT IadeMiktari FROM IadeBilgileriTablosu")), QString::fromUtf8(y.alınan));
        }

        // The exit is changed before the entry. With 1.234,50 the exit comes down to that figure
        // first, so the entry lowered to the same figure still covers it; the other way round,
        // 2.000.000 would stand against an entry of 1.234,50.
        göster<ÇıkışİşlemiDeğiştirFormu>(çıkışDialoğu(çıkışNo), [&](ÇıkışİşlemiDeğiştirFormu& d) {
            kutuda = yapıştırVeÇık(d.ÇıkışMiktarıKutusu, y.metin, d.KaydetDüğmesi);
            sürme::tıkla(d.KaydetDüğmesi);
            if (d.isVisible()) sürme::tıkla(d.İptalDüğmesi);
        });
        EXPECT_EQ(kutuda, QString::fromUtf8(y.kutuda));
        EXPECT_EQ(sorulanlar(), y.alınan ? QStringList() : QStringList{"Lütfen, ÇIKIŞ MİKTARINI giriniz!"});
        const QString çıkışSonra = saklanan(QStringLiteral("SELECT CikisMiktari FROM CikisIslemleriTablosu WHERE IslemNo=%1").arg(çıkışNo));
        // After a refusal the row still holds the quantity it was created with.
        EXPECT_EQ(çıkışSonra, y.alınan ? QString::fromUtf8(y.alınan) : QStringLiteral("2.000.000,00"));

        // Same steps on the entry row, whose quantity stays at 9.999.999,00 when the text is
        // refused.
        göster<GirişİşlemiDeğiştirFormu>(girişDialoğu(girişNo), [&](GirişİşlemiDeğiştirFormu& d) {
            kutuda = yapıştırVeÇık(d.GirişMiktarıKutusu, y.metin, d.KaydetDüğmesi);
            sürme::tıkla(d.KaydetDüğmesi);
            if (d.isVisible()) sürme::tıkla(d.İptalDüğmesi);
        });
        EXPECT_EQ(kutuda, QString::fromUtf8(y.kutuda));
        EXPECT_EQ(sorulanlar(), y.alınan ? QStringList() : QStringList{"Lütfen, GİRİŞ MİKTARINI giriniz!"});
        const QString girişSonra = saklanan(QStringLiteral("SELECT GirisMiktari FROM GirisIslemleriTablosu WHERE IslemNo=%1").arg(girişNo));
        EXPECT_EQ(girişSonra, y.alınan ? QString::fromUtf8(y.alınan) : QStringLiteral("9.999.999,00"));
    }
}

}  // namespace
