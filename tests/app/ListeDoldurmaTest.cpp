/*
 * Checks two ways of filling lists from database rows. ListeyiDoldur opens a query itself and
 * fills one list; KayıtlarıListelereEkle goes on with a recordset that is already open and fills
 * several lists in one pass. Both give each item the number of its row and leave the recordset
 * closed, after an error too, which they report in one message box. The tests read the items back
 * as text=number, so a number attached to the wrong item shows at once.
 */
#include "app/shared/ListeDoldurma.h"

#include "app/shared/OrtakDegiskenlerModulu.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetDriving.h"

namespace {

// Three warehouses whose codes sort the other way round from their names, so that a sorted list
// showing codes places each item elsewhere than the row order.
class ListeDoldurma : public FrameTest {
protected:
    ListeDoldurma()
    {
        // The rows get the numbers 1, 2 and 3 in this order, so ANKARA is 1 and has the code C,
        // which comes last among the codes.
        for (const char* satır : {"('C', 'ANKARA')", "('B', 'BURSA')", "('A', 'ÇORUM')"})
            db.execute(QStringLiteral("INSERT INTO DepoBilgileriTablosu (DepoKodu, DepoAdi) VALUES %1").arg(QString::fromUtf8(satır)));
        Veritabanı = db.openAnother();
        // In a sorted list a new item may land before older ones, so its number must follow it to
        // the place it took and not go to the end of the list.
        liste.setSorted(true);
        kutu.setSorted(true);
    }

    TestDatabase db;
    controls::ListBox liste;
    controls::ComboBox kutu;
    // The same recordset serves each fill in turn, which is why it must be closed after each one.
    jet::Recordset kayıtlar;
};

const QString kDepolar = QStringLiteral("SELECT DepoNo, DepoKodu, DepoAdi FROM DepoBilgileriTablosu ORDER BY DepoAdi");

TEST_F(ListeDoldurma, EachItemKeepsItsOwnNumberInASortedListBoxOrComboAndTheRecordsetIsClosed)
{
    struct Durum {
        const char* ad;
        QString sorgu;
        QString alan;
        QStringList beklenen;  // the same in both kinds of list
        // Counted for one fill; each case fills a list box and a combo, hence the doubling below.
        int hatalar;           // error boxes shown
    };
    // In the first case the rows arrive as C, B, A and are sorted to A, B, C, giving A=3, B=2,
    // C=1; numbers given by position would read A=1, B=2, C=3.
    const Durum durumlar[] = {
        {"codes sort against the rows", kDepolar, QStringLiteral("DepoKodu"), {"A=3", "B=2", "C=1"}, 0},
        {"names in row order", kDepolar, QStringLiteral("DepoAdi"), {"ANKARA=1", "BURSA=2", "ÇORUM=3"}, 0},
        {"no rows", QStringLiteral("SELECT DepoNo, DepoAdi FROM DepoBilgileriTablosu WHERE DepoNo=0"), QStringLiteral("DepoAdi"), {}, 0},
        {"a refused query", QStringLiteral("SELECT * FROM YokTablosu"), QStringLiteral("DepoAdi"), {}, 1},
        {"a field the rows lack", kDepolar, QStringLiteral("YokAlani"), {}, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        liste.clear();
        kutu.clear();
        // A fresh set of boxes for each case, so that the count at the end starts from zero.
        ScriptedMessageBoxes asked;
        // One answer is laid ready for each box expected.
        for (int i = 0; i < 2 * d.hatalar; ++i) asked.answer(controls::Answer::Yes);

        ListeyiDoldur(&liste, kayıtlar, d.sorgu, d.alan, QStringLiteral("DepoNo"));
        EXPECT_FALSE(kayıtlar.isOpen());
        ListeyiDoldur(&kutu, kayıtlar, d.sorgu, d.alan, QStringLiteral("DepoNo"));
        EXPECT_FALSE(kayıtlar.isOpen());

        EXPECT_EQ(sürme::numaralıMetinler(liste), d.beklenen);
        EXPECT_EQ(sürme::numaralıMetinler(kutu), d.beklenen);
        EXPECT_EQ(asked.asked().size(), 2 * d.hatalar) << "each failure is reported once";
    }
}

TEST_F(ListeDoldurma, OnePassFillsEveryListAndCountsEachRowOnceFromWhereTheRecordsetStands)
{
    controls::ListBox ikinci;
    kayıtlar = AçıkVeritabanı().openRecordset(kDepolar, jet::RecordsetType::Snapshot);
    // The pass must not rewind: ANKARA is behind the current row and so is absent from the three
    // lists.
    kayıtlar.moveNext();  // the first row has been read elsewhere
    int satırlar = 0;

    KayıtlarıListelereEkle(kayıtlar, QStringLiteral("DepoAdi"), QStringLiteral("DepoNo"), {&liste, &ikinci, &kutu},
                           [&] { ++satırlar; });

    const QStringList beklenen{"BURSA=2", "ÇORUM=3"};
    EXPECT_EQ(sürme::numaralıMetinler(liste), beklenen);
    EXPECT_EQ(sürme::numaralıMetinler(ikinci), beklenen);
    EXPECT_EQ(sürme::numaralıMetinler(kutu), beklenen);
    // Two rows went into three lists; a count taken per item would give 6.
    EXPECT_EQ(satırlar, 2);
    EXPECT_FALSE(kayıtlar.isOpen());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(ListeDoldurma, AListTheWindowLacksIsError91ReportedOnceAndTheListsBeforeItKeepTheFirstRow)
{
    boxes.answer(controls::Answer::Yes);
    kayıtlar = AçıkVeritabanı().openRecordset(kDepolar, jet::RecordsetType::ForwardOnly);

    // The cast gives the null pointer the type of a combo, so it stands for a missing combo.
    KayıtlarıListelereEkle(kayıtlar, QStringLiteral("DepoAdi"), QStringLiteral("DepoNo"),
                           {&liste, static_cast<controls::ComboBox*>(nullptr)});

    ASSERT_EQ(boxes.asked().size(), 1);
    EXPECT_EQ(boxes.asked()[0].icon, controls::Icon::Critical);
    EXPECT_TRUE(boxes.asked()[0].text.contains(QStringLiteral(" 91")));
    // The first row reached this list, number included, before the missing one stopped the pass;
    // BURSA and ÇORUM were not added.
    EXPECT_EQ(sürme::numaralıMetinler(liste), QStringList{"ANKARA=1"});
    EXPECT_FALSE(kayıtlar.isOpen());
}

}  // namespace
