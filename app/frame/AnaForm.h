#pragma once
// The program's main window: an empty workspace under the command bars (menu bar, the toolbar
// "Standart", key bindings, status bar). Every command of the bars reaches
// MenüDüğmeDurumÇubuğu_Execute with its number. The window refuses a too small screen, keeps its
// size, position and state from one run to the next, and its closing unloads every window, which
// ends the program.
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <map>

class QLabel;
class QMenu;
class QToolBar;

// The primary screen as the screen test and the placement see it: its size in pixels and its
// logical resolution, which give its size in twips (1440 to the inch).
struct EkranÖlçüleri {
    QSize piksel;
    double dpi = 96;
    double twipsPiksel() const { return 1440.0 / dpi; }
    double yükseklikTwips() const { return piksel.height() * twipsPiksel(); }
    double genişlikTwips() const { return piksel.width() * twipsPiksel(); }
};
EkranÖlçüleri BirincilEkran();

// The screen test: a screen whose height in twips, divided by 15, is below 600 is refused with its
// message and the program ends at once. Only the height counts.
void EkranıDenetle(const EkranÖlçüleri& ekran);

class AnaForm : public QMainWindow {
public:
    // Runs the screen test.
    AnaForm();
    ~AnaForm() override;

    // Builds the bars, sets the caption, restores the placement, shows the window and unloads the splash.
    void MDIForm_Load();
    // At every activation: the caption of command 300 follows whether a PIN is set.
    void MDIForm_Activate();
    // Saves the placement and unloads every other window; never refuses the close.
    void MDIForm_QueryUnload();
    // The command bars' one event: the number of the menu item, toolbar button or key.
    void MenüDüğmeDurumÇubuğu_Execute(int KomutNo);
    // A second start's request: the window in its normal state, in front.
    void ÖneGetir();
    // True while the window closes: the windows it unloads then may not refuse their closing.
    bool Kapanıyor() const { return kapanıyor_; }

    // The item of a command on the bars (a menu item, the submenu entry 108, or a toolbar button).
    QAction* Komut(int komutNo) const;
    QToolBar* Standart = nullptr;
    QLabel* TarihBölmesi = nullptr;

protected:
    bool event(QEvent* olay) override;
    // The application's quit goes through the window's own closing, before any other window is asked.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void menüleriKur();
    void araÇubuğunuKur();
    void durumÇubuğunuKur();
    void yerleşimiYükle();
    // Places the window so that its outer rectangle, frame included, is the one given.
    void dışYerleşimiUygula(const QRect& dış);
    // Applies the outer rectangle asked for again once the window manager has framed the window,
    // whose frame the first placing could not know.
    void çerçeveBilinceYerleştir();
    QAction* öğeEkle(QMenu* menü, int komutNo, const QString& başlık);

    EkranÖlçüleri ekran_;
    QRect istenenDış_;  // the outer rectangle the settings gave, until the frame around it is known
    std::map<int, QAction*> komutlar_;
    bool kapanıyor_ = false;
};

// The main window while it is loaded; nullptr before the start-up has created it and once it has
// closed.
AnaForm* AçıkAnaForm();
