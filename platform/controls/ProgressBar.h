#pragma once
// A progress bar of whole numbers whose value may run past its maximum: the maximum then grows to
// the value, since rows that other users add while a job runs make a count taken before it short.
#include <QProgressBar>

namespace controls {

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // Values below the minimum show the minimum.
    void setValue(int value);

    // Whether the value would show differently from the current one: the filled part moves by at
    // least one pixel, or the value reaches either end. A job of many steps sets only such values,
    // so the bar is repainted a few hundred times however many steps it counts.
    bool showsChange(int value) const;
};

}  // namespace controls
