#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeHedefi.h"
#include "app/progress/IlerlemeIsleri.h"
#include "app/shared/Pencere.h"
#include "platform/controls/ModalRunner.h"
#include "tests/app/FrameFixture.h"
#include "tests/desktop/Masaustu.h"

#include <QWindow>

namespace {

// A list window whose build only notes whether the progress window could be painted when the
// build began: the job holds the event loop to its end, so an unpainted window stays empty.
class BoyananHedef : public İlerlemeHedefi {
public:
    bool boyanabilirdi = false;
    void ListeOluştur() override
    {
        İlerlemeGösterFormu* pencere = Formlar::Açık<İlerlemeGösterFormu>();
        boyanabilirdi = pencere && pencere->windowHandle() && pencere->windowHandle()->isExposed();
        if (pencere) pencere->close();
    }
};

class İlerlemePenceresi : public FrameTest {};

TEST_F(İlerlemePenceresi, ALongJobBeginsOnlyOnceTheWindowManagerShowsTheWindowSoItIsNeverAnEmptyFrame)
{
    MASAÜSTÜ_GEREKLİ();
    BoyananHedef hedef;
    İlerlemeİşiniKaydet(30, ListeOluşturmaİşi());
    const İlerlemeHedefiBulucu önceki = İlerlemeHedefiBulucusunuDeğiştir([&](std::uint8_t) { return &hedef; });
    controls::ModalRunner* betikli = controls::ModalRunner::install(nullptr);
    QWidget sahip;
    sahip.show();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(sahip));

    İlerlemeİşiniÇalıştır(30, &sahip);

    controls::ModalRunner::install(betikli);
    İlerlemeHedefiBulucusunuDeğiştir(önceki);
    EXPECT_TRUE(hedef.boyanabilirdi);
}

}  // namespace
