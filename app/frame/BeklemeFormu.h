#pragma once
// The window shown while the program waits for its database file, which another program holds: at
// its start, while another desk puts the file right or refreshes its backup, and while a repair or a
// restore waits for other programs' reads of the file to end. It says what is waited for and lets
// the user give up. It comes up only once a wait has lasted a moment, and goes as the wait ends;
// meanwhile no other window of the program takes the user's input.
#include "app/shared/Pencere.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

class BeklemeFormu : public Pencere {
public:
    BeklemeFormu();

    QLabel* Etiket;
    QPushButton* VazgeçDüğmesi;

    bool Vazgeçildi() const { return vazgeçildi_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void VazgeçDüğmesi_Click();

    bool vazgeçildi_ = false;
};

// One wait, told in the given words once it has lasted a moment.
class DosyaBeklemesi {
public:
    explicit DosyaBeklemesi(QString metin);
    ~DosyaBeklemesi();
    DosyaBeklemesi(const DosyaBeklemesi&) = delete;
    DosyaBeklemesi& operator=(const DosyaBeklemesi&) = delete;

    // One moment of the wait: the window up once the wait has lasted a moment, its paint and its
    // button answered; false once the user gave up.
    bool Sürsün();
    // The wait ended: the window goes, and a later wait counts its moment afresh.
    void Bitti();

private:
    QString metin_;
    QElapsedTimer süre_;
};

// Waits while the test says the file is still held, looking again every tenth of a second, the
// wait shown as DosyaBeklemesi shows it; false when the user gave up.
bool SerbestKalıncayaKadarBekle(const QString& metin, const std::function<bool()>& tutuluyor);
