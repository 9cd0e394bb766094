#pragma once
// The window of a start or a repair that waits for what another desk or program does with the
// file, as a test sees it: once it is up, or after ten seconds where it never comes up, its text is
// noted and the test's step runs, once, with the window (none where it never came up).
#include "app/frame/BeklemeFormu.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

inline std::unique_ptr<QTimer> beklemeGörününce(QString& gösterilen, std::function<void(BeklemeFormu*)> adım = {})
{
    auto bakış = std::make_unique<QTimer>();
    QElapsedTimer süre;
    süre.start();
    QObject::connect(bakış.get(), &QTimer::timeout, [&gösterilen, adım, süre, zamanlayıcı = bakış.get()] {
        BeklemeFormu* pencere = Formlar::Açık<BeklemeFormu>();
        if (pencere && !pencere->isVisible()) pencere = nullptr;
        if (!pencere && süre.elapsed() < 10000) return;
        zamanlayıcı->stop();
        if (pencere) gösterilen = pencere->Etiket->text();
        if (adım) adım(pencere);
    });
    bakış->start(50);
    return bakış;
}
