#pragma once
// The tests that need a real desktop (window placement by a window manager, keyboard focus, the
// frame around a window) run on their own X server with openbox, which this program's main starts
// and ends. Without Xvfb or openbox on the machine every such test is skipped.
#include "tests/support/WidgetDriving.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>

// Rectangles in failure messages as left, top, width x height.
inline void PrintTo(const QRect& r, std::ostream* akış)
{
    *akış << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
}

namespace masaüstü {

// True when the tests run on the X server with its window manager.
bool var();

using sürme::bekle;

// Handles events until the window stands framed by the window manager, active, and has kept its
// outer rectangle for a moment.
inline bool yerleşmesiniBekle(QWidget& pencere)
{
    if (!bekle([&] { return pencere.windowHandle() && pencere.windowHandle()->isExposed() && !pencere.windowHandle()->frameMargins().isNull(); }))
        return false;
    QRect önceki;
    int aynı = 0;
    return bekle([&] {
        const QRect şimdi = pencere.frameGeometry();
        aynı = şimdi == önceki ? aynı + 1 : 0;
        önceki = şimdi;
        return aynı >= 10;
    });
}

}  // namespace masaüstü

#define MASAÜSTÜ_GEREKLİ() \
    if (!masaüstü::var()) GTEST_SKIP() << "Xvfb or openbox is not installed"
