#include "app/progress/IlerlemeGosterFormu.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "masterdata/FirmaIslemleriFormu.h"
#include "masterdata/KritikStokBelirlemeFormu.h"
#include "masterdata/UrunIslemleriFormu.h"
#include "tests/desktop/Masaustu.h"
#include "tests/masterdata/TanimlamaFixture.h"

#include <QLineEdit>

namespace {

// Every window opens with the focus on the first control of its tab order, as the user sees it on
// a desktop whose window manager activates the window.
class TanımlamaOdağı : public TanımlamaTesti {
protected:
    // The control with the focus once the window has come up active.
    static QWidget* odakta(QWidget& pencere)
    {
        masaüstü::bekle([&] { return pencere.isActiveWindow() && QApplication::focusWidget(); });
        return QApplication::focusWidget();
    }
};

TEST_F(TanımlamaOdağı, EachWindowOpensOnTheFirstControlOfItsTabOrder)
{
    MASAÜSTÜ_GEREKLİ();
    const int depo = depoEkle(QStringLiteral("D-1"), QStringLiteral("MERKEZ"));
    girişEkle(firmaEkle(QStringLiteral("Satici"), QStringLiteral("ANADOLU")), depo, 1);
    QWidget sahip;
    const struct {
        const char* pencere;
        std::function<std::pair<QWidget*, QWidget*>()> aç;  // the window and its first control
    } durumlar[] = {
        {"warehouses", [this] {
             auto& p = aç<DepoİşlemleriFormu>();
             return std::pair<QWidget*, QWidget*>{&p, p.ArananDepoKutusu};
         }},
        {"products", [this] {
             auto& p = aç<ÜrünİşlemleriFormu>();
             return std::pair<QWidget*, QWidget*>{&p, p.ArananÜrünKutusu};
         }},
        {"firms", [this] {
             auto& p = aç<FirmaİşlemleriFormu>([](FirmaİşlemleriFormu& f) { f.FirmaTürüBilgisi = QStringLiteral("Satici"); });
             return std::pair<QWidget*, QWidget*>{&p, p.FirmaListesi};
         }},
        {"critical levels", [&sahip] {
             İlerlemeİşiniÇalıştır(13, &sahip);
             auto& p = Formlar::Al<KritikStokBelirlemeFormu>();
             sürme::etkinGöster(p);
             return std::pair<QWidget*, QWidget*>{&p, p.DepoListesi};
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        const auto [pencere, ilk] = d.aç();
        QWidget* odak = odakta(*pencere);
        EXPECT_EQ(odak, ilk) << (odak ? odak->metaObject()->className() : "nothing") << " has the focus";
        Formlar::HepsiniKaldır();
    }
}

}  // namespace
