#pragma once
// The life of the program's windows: a window is created at its first use, loads once (its
// mode string and captions, or a progress job, may fill it before it is shown), and is unloaded
// when it closes, so the next use starts afresh.
//
//     auto& pencere = Formlar::Al<FirmaİşlemleriFormu>();
//     pencere.FirmaTürüBilgisi = "Satici";          // the mode first: the load reads it
//     pencere.setWindowTitle("Satıcı Firmalar");
//     FormuGöster(pencere, &AnaForm);               // loads, then shows modally over its owner
#include <QDialog>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <typeindex>

// The base of every window but the main window and the splash: a dialog whose own load runs
// once, before its first showing or its first filling by a progress job.
class Pencere : public QDialog {
public:
    explicit Pencere(QWidget* sahip = nullptr);

    // Runs Form_Load when it has not run yet.
    void YükleGerekirse();
    bool Yüklendi() const { return yüklendi_; }

protected:
    // What the window does when it loads: fill its lists, read its mode and its settings.
    virtual void Form_Load() {}

private:
    bool yüklendi_ = false;
};

namespace Formlar {

namespace ayrıntı {
QPointer<QWidget>& Yuva(std::type_index tür);
void Kaydet(std::type_index tür, QWidget* pencere);
}  // namespace ayrıntı

// The window's single live instance, created (not yet loaded) when there is none.
template <class F>
F& Al()
{
    QPointer<QWidget>& yuva = ayrıntı::Yuva(typeid(F));
    if (!yuva) {
        auto* pencere = new F();
        ayrıntı::Kaydet(typeid(F), pencere);
    }
    return static_cast<F&>(*yuva);
}

// The live instance, or nullptr when the window is not loaded.
template <class F>
F* Açık()
{
    return static_cast<F*>(ayrıntı::Yuva(typeid(F)).data());
}

// Unloads the window when it is live.
void Kaldır(QWidget* pencere);

// Unloads every live window, each through its own closing handling (the main window's closing).
void HepsiniKaldır();

}  // namespace Formlar

// Gives a window's controls the tab order in which they are named; the first of them has the focus
// when the window opens.
void SekmeSırası(std::initializer_list<QWidget*> denetimler);

// Loads the window when needed and shows it modally over its owner; returns when it has closed
// and has been unloaded, so the caller must not touch the window afterwards.
int FormuGöster(Pencere& pencere, QWidget* sahip);
