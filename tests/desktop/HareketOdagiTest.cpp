/*
 * Opens the entry, exit and transfer windows in turn and follows the keyboard focus through each.
 * A table row supplies functions that open a window and pick out its controls, so one loop runs
 * the same checks on all three. The focus is first read as it stands once the window is active,
 * then put on the date box and moved by key events sent inside the program.
 */
#include "tests/desktop/Masaustu.h"
#include "tests/movements/HareketFixture.h"

namespace {

class HareketOdağı : public HareketTest {
protected:
    // The result of the wait is dropped: after a timeout this returns whatever has the focus,
    // possibly null, and the caller's comparison reports it.
    static QWidget* odakta(QWidget& pencere)
    {
        masaüstü::bekle([&] { return pencere.isActiveWindow() && QApplication::focusWidget(); });
        return QApplication::focusWidget();
    }
    // Tab or Shift+Tab where the focus is, as the user presses it.
    static void sekme(bool geri)
    {
        QWidget* alan = QApplication::focusWidget();
        // Ends only this helper on failure; the test itself goes on.
        ASSERT_NE(alan, nullptr);
        QKeyEvent basış(QEvent::KeyPress, geri ? Qt::Key_Backtab : Qt::Key_Tab, geri ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(alan, &basış);
        QCoreApplication::processEvents();
    }
};

TEST_F(HareketOdağı, EachWindowOpensOnItsFirstListAndADateBoxIsOneTabStop)
{
    MASAÜSTÜ_GEREKLİ();
    const struct {
        const char* pencere;
        std::function<YapılacakListeDüzeni&()> aç;
        std::function<QWidget*(YapılacakListeDüzeni&)> ilk;
        std::function<QDateEdit*(YapılacakListeDüzeni&)> tarih;
        // Left empty for exit and transfer, where the test asks only that the focus leaves the
        // date box; an empty function must not be called.
        std::function<QWidget*(YapılacakListeDüzeni&)> önceki;
        std::function<QWidget*(YapılacakListeDüzeni&)> sonraki;
    } durumlar[] = {
        {"entry", [this]() -> YapılacakListeDüzeni& { return girişPenceresi(); },
         [](YapılacakListeDüzeni& p) -> QWidget* { return static_cast<GirişİşlemleriFormu&>(p).FirmaListesi; },
         [](YapılacakListeDüzeni& p) { return static_cast<GirişİşlemleriFormu&>(p).GirişTarihiKutusu; },
         [](YapılacakListeDüzeni& p) -> QWidget* { return static_cast<GirişİşlemleriFormu&>(p).GirişiYapanKutusu; },
         [](YapılacakListeDüzeni& p) -> QWidget* { return static_cast<GirişİşlemleriFormu&>(p).GirişMiktarıKutusu; }},
        {"exit", [this]() -> YapılacakListeDüzeni& { return çıkışPenceresi(); },
         [](YapılacakListeDüzeni& p) -> QWidget* { return p.DepoListesi; },
         [](YapılacakListeDüzeni& p) { return static_cast<ÇıkışİşlemleriFormu&>(p).ÇıkışTarihiKutusu; }, nullptr, nullptr},
        {"transfer", [this]() -> YapılacakListeDüzeni& { return transferPenceresi(); },
         [](YapılacakListeDüzeni& p) -> QWidget* { return p.DepoListesi; },
         [](YapılacakListeDüzeni& p) { return static_cast<DepodanDepoyaTransferFormu&>(p).TransferTarihiKutusu; }, nullptr,
         nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        YapılacakListeDüzeni& p = d.aç();
        QWidget* odak = odakta(p);
        EXPECT_EQ(odak, d.ilk(p)) << (odak ? odak->metaObject()->className() : "nothing") << " has the focus";

        // One Tab leaves the date box, whatever field of it the caret stands in.
        QDateEdit* tarih = d.tarih(p);
        sürme::odakla(tarih);
        // From the first field, a Qt date box would by default take Tab as a step to its next
        // field.
        tarih->setCurrentSectionIndex(0);
        sekme(false);
        EXPECT_NE(QApplication::focusWidget(), tarih) << "Tab stayed in the date box";
        if (d.sonraki) {
            EXPECT_EQ(QApplication::focusWidget(), d.sonraki(p));
        }
        // Sent to the control the Tab before reached, so it must lead straight back.
        sekme(true);
        EXPECT_EQ(QApplication::focusWidget(), tarih);
        // The mirror case: from the third field, index 2, Shift+Tab could step back to index 1.
        tarih->setCurrentSectionIndex(2);
        sekme(true);
        EXPECT_NE(QApplication::focusWidget(), tarih) << "Shift+Tab stayed in the date box";
        if (d.önceki) {
            EXPECT_EQ(QApplication::focusWidget(), d.önceki(p));
        }
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
