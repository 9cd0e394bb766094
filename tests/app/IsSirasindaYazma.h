#pragma once
// Keys typed while the progress window runs a job. A key comes into the program at a window, the
// one the window system names: the progress window once it has the focus, or still the window
// behind it for a key typed before the focus moved; the window hands it to its focused control.
// Each character is one press and one release so delivered, "\b", "\r" and "\x1b" being Backspace,
// Enter and Escape. The hook stands
// in for the window that a list-building or export job names: at the start of each build or export
// it runs the test's step (the keys typed meanwhile), then lets the window build or export its list.
#include "app/progress/IlerlemeGosterFormu.h"
#include "app/progress/IlerlemeIsleri.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace işSırasında {

inline void yaz(QWidget* pencere, const QString& metin)
{
    QWindow* alıcı = pencere->window()->windowHandle();
    ASSERT_NE(alıcı, nullptr);
    for (const QChar c : metin) {
        int tuş = Qt::Key_unknown;
        switch (c.unicode()) {
        case u'\b': tuş = Qt::Key_Backspace; break;
        case u'\r': tuş = Qt::Key_Return; break;
        case 0x1b: tuş = Qt::Key_Escape; break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F) tuş = c.toUpper().unicode();
        }
        for (const QEvent::Type tür : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent olay(tür, tuş, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(alıcı, &olay);
        }
    }
}

// The progress window of the job under way.
inline QWidget* ilerlemePenceresi()
{
    return Formlar::Açık<İlerlemeGösterFormu>();
}

class Kanca : public İlerlemeHedefi {
public:
    // The step gets the job's number, builds and exports counted together from 0.
    Kanca(İlerlemeHedefi& pencere, std::function<void(int)> adım)
        : pencere_(pencere),
          adım_(std::move(adım)),
          önceki_(İlerlemeHedefiBulucusunuDeğiştir([this](std::uint8_t) { return this; }))
    {
    }
    ~Kanca() override { İlerlemeHedefiBulucusunuDeğiştir(önceki_); }
    Kanca(const Kanca&) = delete;
    Kanca& operator=(const Kanca&) = delete;

    void ListeOluştur() override
    {
        adım_(yapılan_++);
        pencere_.ListeOluştur();
    }
    void MSExceleAktar() override
    {
        adım_(yapılan_++);
        pencere_.MSExceleAktar();
    }
    int yapılan() const { return yapılan_; }

private:
    İlerlemeHedefi& pencere_;
    std::function<void(int)> adım_;
    İlerlemeHedefiBulucu önceki_;
    int yapılan_ = 0;
};

}  // namespace işSırasında
