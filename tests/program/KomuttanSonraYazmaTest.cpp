// Keys typed at once with a command of the main window, before the window it opens is up: the
// window system queues them for the main window, and the program handles them only once the
// command's pre-checks have run, its progress job has filled the window (or the window has loaded),
// each key in its time. They reach the opened window in the order typed, where the focus is there.
#include "app/frame/AnaForm.h"
#include "masterdata/DepoIslemleriFormu.h"
#include "movementlists/UrunlereGoreStokHareketleriFormu.h"
#include "movements/CikisIslemleriFormu.h"
#include "movements/GirisIslemleriFormu.h"
#include "platform/controls/ListBox.h"
#include "program/Pencereler.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/QueuedKeys.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>

namespace {

template <class F>
bool türünden(const QDialog& pencere)
{
    return dynamic_cast<const F*>(&pencere) != nullptr;
}

class KomuttanSonraYazma : public FrameTest {
protected:
    KomuttanSonraYazma()
    {
        ProgramınPencereleriniKaydet();
        const auto ekle = [this](const char* tablo, const char* alanlar, const char* değerler) {
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QString::fromUtf8(tablo), QString::fromUtf8(alanlar), QString::fromUtf8(değerler)));
        };
        ekle("SaticiFirmaBilgileriTablosu", "FirmaAdi", "'AKDENİZ LTD'");
        ekle("SaticiFirmaBilgileriTablosu", "FirmaAdi", "'ANADOLU TİCARET'");
        ekle("AliciFirmaBilgileriTablosu", "FirmaAdi", "'ALICI AŞ'");
        ekle("UrunBilgileriTablosu", "UrunKodu, UrunAdi", "'A-1', 'ARMUT'");
        ekle("UrunBilgileriTablosu", "UrunKodu, UrunAdi", "'S-1', 'ŞÜRÜN 1'");
        ekle("UrunBilgileriTablosu", "UrunKodu, UrunAdi", "'S-2', 'ŞÜRÜN 2'");
        ekle("DepoBilgileriTablosu", "DepoKodu, DepoAdi", "'D1', 'MARMARA DEPO'");
        ekle("DepoBilgileriTablosu", "DepoKodu, DepoAdi", "'D2', 'MERKEZ DEPO'");
        Veritabanı = db.openAnother();
        anaForm = new AnaForm;
        anaForm->MDIForm_Load();
        sürme::etkinGöster(*anaForm);
    }
    ~KomuttanSonraYazma() override
    {
        if (AnaForm* pencere = AçıkAnaForm()) pencere->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the focused control of the window on top shows: a box its text, a list its chosen item.
    static QString odaktaGörünen()
    {
        const QWidget* odak = QApplication::focusWidget();
        if (const auto* kutu = qobject_cast<const QLineEdit*>(odak)) return kutu->text();
        if (const auto* liste = qobject_cast<const controls::ListBox*>(odak))
            return liste->listIndex() < 0 ? QString() : liste->text(liste->listIndex());
        return {};
    }

    TestDatabase db;
    ScriptedModalRunner koşucu;
    AnaForm* anaForm = nullptr;
};

TEST_F(KomuttanSonraYazma, KeysTypedWithACommandReachTheWindowItOpensInOrderWhereItsFocusIs)
{
    const struct {
        const char* ad;
        Qt::Key komut;
        Qt::KeyboardModifiers komutDeğiştiricisi;
        Qt::Key altTuşu;  // a label's Alt key typed after the command, Key_unknown: none
        const char* yazılan;
        bool (*açılması)(const QDialog&);
        QWidget* (*odakta)(QDialog&);  // the control that holds the focus and shows the text
        const char* görünen;
    } durumlar[] = {
        // The movements of one product, filled by its job: Alt+B moves from the product list to the
        // find box, which upper-cases what is typed and finds the product. The list would find it
        // by the letters too, but never show them.
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, Qt::Key_B, "şürün 1", türünden<ÜrünlereGöreStokHareketleriFormu>,
         [](QDialog& p) -> QWidget* { return static_cast<ÜrünlereGöreStokHareketleriFormu&>(p).ÜrünBulKutusu; }, "ŞÜRÜN 1"},
        // The exit and entry windows, filled by their jobs, open on their first list, which finds
        // by the letters typed.
        {"F3", Qt::Key_F3, Qt::NoModifier, Qt::Key_unknown, "mer", türünden<ÇıkışİşlemleriFormu>,
         [](QDialog& p) -> QWidget* { return static_cast<ÇıkışİşlemleriFormu&>(p).DepoListesi; }, "MERKEZ DEPO"},
        {"F2", Qt::Key_F2, Qt::NoModifier, Qt::Key_unknown, "an", türünden<GirişİşlemleriFormu>,
         [](QDialog& p) -> QWidget* { return static_cast<GirişİşlemleriFormu&>(p).FirmaListesi; }, "ANADOLU TİCARET"},
        // A window without a job, loaded by its opener.
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, Qt::Key_unknown, "istanbul", türünden<DepoİşlemleriFormu>,
         [](QDialog& p) -> QWidget* { return static_cast<DepoİşlemleriFormu&>(p).ArananDepoKutusu; }, "İSTANBUL"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString beklenen = QString::fromUtf8(d.görünen);
        bool açıldı = false, odaktaDoğru = false;
        QString görünen;
        koşucu.then([&](QDialog& pencere) {
            açıldı = d.açılması(pencere);
            if (!açıldı) return;
            sürme::bekle([&] { return odaktaGörünen() == beklenen; }, 2000);
            görünen = odaktaGörünen();
            odaktaDoğru = QApplication::focusWidget() == d.odakta(pencere);
        });
        const auto gösterimler = koşucu.showings().size();

        QWindow* ana = anaForm->windowHandle();
        sürme::kuyruğaBas(ana, d.komut, d.komutDeğiştiricisi);
        if (d.altTuşu != Qt::Key_unknown) sürme::kuyruğaBas(ana, d.altTuşu, Qt::AltModifier);
        sürme::kuyruğaYaz(ana, QString::fromUtf8(d.yazılan));
        ASSERT_TRUE(sürme::bekle([&] { return koşucu.showings().size() > gösterimler && !QApplication::activeModalWidget(); }));

        EXPECT_TRUE(açıldı);
        EXPECT_TRUE(odaktaDoğru);
        EXPECT_EQ(görünen, beklenen);
        EXPECT_EQ(koşucu.pendingActions(), 0);
        EXPECT_EQ(QApplication::activeWindow(), anaForm);
    }
    EXPECT_EQ(boxes.texts(), QStringList());
}

}  // namespace
