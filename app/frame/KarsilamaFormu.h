#pragma once
// The splash shown while the program starts: a borderless white window with the program's
// picture, the hourglass over the whole screen, no task-bar button. When it comes up it checks
// the host's regional settings that the program's number handling depends on, warning about each
// mismatch without stopping the start-up. A click unloads it; the main window's load does too.
#include <QWidget>

class QLabel;

class KarşılamaFormu : public QWidget {
public:
    KarşılamaFormu();

    // Loads, shows and activates the splash, and lets it paint once.
    void Göster();

    QLabel* Resim;

protected:
    void mousePressEvent(QMouseEvent* olay) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Click();
};

// The regional checks of the splash: the decimal and grouping symbols for numbers and for
// currency, then whether the host's character set can write the Turkish letters; one warning for
// each mismatch, in that order. An empty value is not tested.
void BölgeselAyarlarıDenetle();
