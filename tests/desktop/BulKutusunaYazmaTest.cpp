// Typing into a find box at a normal speed on a desktop with a window manager, while every letter
// that changes the chosen firm rebuilds the list behind the modal progress window: the keys reach
// the box in order, whichever window the window system gave them to, and the whole typed text
// chooses the firm.
#include "platform/controls/ListBox.h"
#include "platform/controls/ModalRunner.h"
#include "stocklists/FirmalaraGoreStokListesi.h"
#include "tests/app/IsSirasindaYazma.h"
#include "tests/desktop/Masaustu.h"
#include "tests/stocklists/HareketVerisiFixture.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

using Form = FirmalaraGöreStokListesi;

class BulKutusunaYazma : public HareketVerisiTest {};

TEST_F(BulKutusunaYazma, EveryKeyTypedWhileTheListRebuildsReachesTheBoxInOrder)
{
    MASAÜSTÜ_GEREKLİ();
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
    for (int firma = 1; firma <= 5; ++firma)
        db.execute(QStringLiteral("INSERT INTO SaticiFirmaBilgileriTablosu (FirmaAdi) VALUES ('SATICI %1')").arg(firma));
    const int satıcı3 = 7;  // after the fixture's four
    hareketler.entry(Yün, Arka, 7, QDate(2026, 3, 5), 1, satıcı3);

    // Shown without modality, as the main window is: in the moment after each job, before the window
    // manager gives it the focus back, no window of the program is active.
    Form& p = Formlar::Al<Form>();
    p.FirmaTürüBilgisi = QStringLiteral("Satici");
    p.YükleGerekirse();
    p.show();
    ASSERT_TRUE(masaüstü::yerleşmesiniBekle(p));
    p.activateWindow();
    sürme::odakla(p.FirmaBulKutusu);
    ASSERT_TRUE(masaüstü::bekle([&] { return p.isActiveWindow() && QApplication::focusWidget() == p.FirmaBulKutusu; }));

    // Each build takes longer than the time between two keys, as a long list does.
    QStringList yapılanlar;
    işSırasında::Kanca kanca(p, [&](int) {
        yapılanlar << p.FirmaListesi->text(p.FirmaListesi->listIndex());
        QThread::msleep(400);
    });
    controls::ModalRunner* betikli = controls::ModalRunner::install(nullptr);
    // The pointer on the box, as the user clicked into it; then "SATICI 2", Backspace and "3", 80 ms
    // from key to key.
    const QPoint kutuda = p.FirmaBulKutusu->mapToGlobal(p.FirmaBulKutusu->rect().center());
    QProcess klavye;
    klavye.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("\"$0\" mousemove %1 %2 && \"$0\" type --delay 80 'SATICI 2' && sleep 0.08 && "
                                 "\"$0\" key BackSpace && sleep 0.08 && \"$0\" type 3")
                      .arg(kutuda.x())
                      .arg(kutuda.y()),
                  xdotool});
    const bool yazıldı = masaüstü::bekle(
        [&] { return klavye.state() == QProcess::NotRunning && !Formlar::Açık<İlerlemeGösterFormu>() && kanca.yapılan() >= 4; },
        20000);
    masaüstü::bekle([&] { return p.FirmaBulKutusu->text() == QStringLiteral("SATICI 3"); }, 2000);
    controls::ModalRunner::install(betikli);

    EXPECT_TRUE(yazıldı) << kanca.yapılan() << " builds";
    EXPECT_EQ(klavye.exitCode(), 0) << klavye.readAllStandardError().toStdString();
    EXPECT_EQ(p.FirmaBulKutusu->text(), QStringLiteral("SATICI 3"));
    EXPECT_EQ(yapılanlar, QStringList({"SATICI 1", "SATICI 2", "SATICI 1", "SATICI 3"}));
    EXPECT_EQ(p.FirmaListesi->itemData(p.FirmaListesi->listIndex()), satıcı3);
    EXPECT_EQ(satırlar(*p.GirişÇıkışListesi), QList<QStringList>({{"Y-300", "YÜN ÇİLE", "ARKA DEPO", "05.03.2026", "7,00"}}));
    EXPECT_EQ(sorulanlar(), QStringList());
}

}  // namespace
