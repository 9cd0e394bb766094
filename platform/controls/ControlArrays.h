#pragma once
// Controls addressed by index, as the windows name them: Etiket(0), Etiket(1), ... and the option
// buttons of one choice. The array makes its controls as children of a window (move each into any
// layout or frame; option buttons are exclusive among those that share a parent widget) and deletes
// those still alive when it goes.
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <vector>

namespace controls {

template <class Control>
class ControlArray {
public:
    ControlArray(int count, QWidget* parent)
    {
        Q_ASSERT(parent);
        for (int i = 0; i < count; ++i) controls_.emplace_back(new Control(parent));
    }
    ~ControlArray()
    {
        for (const QPointer<Control>& control : controls_) delete control.data();
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    int count() const { return static_cast<int>(controls_.size()); }
    Control* operator[](int index) const { return controls_.at(static_cast<size_t>(index)); }

private:
    std::vector<QPointer<Control>> controls_;
};

using LabelArray = ControlArray<QLabel>;

// Option buttons of one choice. clicked(index) comes when the user clicks an element (by mouse,
// key or accelerator) and when the code selects an element that was not selected; setting the
// buttons' own checked state (as a window does for its starting state) sends nothing.
class OptionArray : public QObject {
    Q_OBJECT
public:
    OptionArray(int count, QWidget* parent);

    int count() const { return buttons_.count(); }
    QRadioButton* operator[](int index) const { return buttons_[index]; }

    bool isSelected(int index) const { return buttons_[index]->isChecked(); }
    void select(int index);

signals:
    void clicked(int index);

private:
    ControlArray<QRadioButton> buttons_;
};

}  // namespace controls
