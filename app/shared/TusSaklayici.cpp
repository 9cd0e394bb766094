#include "app/shared/TusSaklayici.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace {

using Ne = İşSüresinceTuşlar::Ne;
using Kapsam = İşSüresinceTuşlar::Kapsam;

// How long kept keys wait for the window on top to become active, as the window manager gives a
// window just shown the focus a moment later.
constexpr int kEtkinleşmeSüresi = 1000;
// How long a refusal is up before the user can have seen it: a key typed on at typing speed after
// the key that brought it comes within this.
constexpr int kGörülmeSüresi = 300;

// Qt throws away a key meant for a window that a modal window blocks (the window system keeps
// sending keys to the window behind until the window manager has moved the focus, and a key typed
// before a busy span is still queued for it), and the progress window itself has nothing to type
// into. So during a span every key that reaches a window of the program is taken in here, in the
// order typed, and kept or dropped as the span says; the keys queued are taken in at the span's
// start and end, while the window they are meant for still takes them. Once no span runs, each
// kept key is handed, one at a time from the event loop, to the control that has the focus in the
// window on top, where it does what it would have done had it been typed then. Keys typed while
// kept keys wait, or during a span that a handed key starts, queue up behind them.
class TuşSaklayıcı : public QObject {
public:
    static TuşSaklayıcı& tek()
    {
        static TuşSaklayıcı saklayıcı;
        return saklayıcı;
    }

    Kapsam başladı(Ne ne, const QWidget* yazılanKutu, const QWidget* ilerleme)
    {
        if (derinlik_++ == 0 && QApplication::activeWindow()) öndeki_ = QApplication::activeWindow();
        Kapsam yeni{ne, yazılanKutu ? yazılanKutu->window() : nullptr, QApplication::activeModalWidget(), ilerleme,
                    QDeadlineTimer(ne == Ne::UyarıGörülenedekAtılır ? kGörülmeSüresi : 0)};
        if (ne == Ne::Atılır && derinlik_ > 1 && kapsam_.ne == Ne::AçılanPencereyeVerilir) yeni.ne = Ne::AçılanPencereyeVerilir;
        Kapsam önceki = std::exchange(kapsam_, std::move(yeni));
        if (!kurulu_) {
            kurulu_ = true;
            qApp->installEventFilter(this);
        }
        kuyruktakileriAl();
        return önceki;
    }

    void bitti(Kapsam önceki)
    {
        kuyruktakileriAl();
        --derinlik_;
        kapsam_ = std::move(önceki);
        if (derinlik_ == 0 && tuşlar_.empty()) kaldır();
        else sıradakiniPlanla();
    }

    void ilerlemeKapanıyor(const QWidget& ilerleme)
    {
        // First the focus changes that came during the job, then the keys.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Once the window manager has given this window the focus, the window system names it as the
        // target of the keys (also of those queued for the window behind), and a hidden window
        // receives none. Without the focus they go to the window behind: there the keys to keep wait
        // until this window no longer blocks it, and the keys to drop are thrown away now.
        if (kapsam_.ne == Ne::Atılır || QGuiApplication::focusWindow() == ilerleme.windowHandle()) kuyruktakileriAl();
    }

private:
    static void kuyruktakileriAl()
    {
        // The event loop looks at the window system's queue again only after a wake-up.
        QAbstractEventDispatcher::instance()->wakeUp();
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject* alıcı, QEvent* olay) override
    {
        // Input comes into the program at a window; what the window passes on to its controls is
        // the same input again.
        if (!alıcı->isWindowType()) return false;
        switch (olay->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (derinlik_ > 0 && üstündekiPencere(alıcı)) return false;
            if (olay->type() == QEvent::ShortcutOverride) {
                // Taken in as a key, so that no shortcut acts on it.
                olay->accept();
            } else if (derinlik_ == 0 || saklanır(alıcı)) {
                tuşlar_.emplace_back(static_cast<QKeyEvent*>(olay)->clone());
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return derinlik_ > 0 && !üstündekiPencere(alıcı);
        default:
            return false;
        }
    }

    // A window that opened over the span (an error box) takes its own input; a refusal only once the
    // user can see it.
    bool üstündekiPencere(const QObject* alıcı) const
    {
        const QWidget* üstteki = QApplication::activeModalWidget();
        if (!üstteki || üstteki == kapsam_.alttaki.data() || üstteki == kapsam_.ilerleme.data() ||
            üstteki->windowHandle() != alıcı)
            return false;
        return kapsam_.ne != Ne::UyarıGörülenedekAtılır ||
               (üstteki->windowHandle()->isExposed() && üstteki->isActiveWindow() && kapsam_.görülme.hasExpired());
    }

    bool saklanır(const QObject* alıcı) const
    {
        switch (kapsam_.ne) {
        case Ne::Atılır:
        case Ne::UyarıGörülenedekAtılır: return false;
        case Ne::AçılanPencereyeVerilir: return true;
        case Ne::KutuyaYazılanlarVerilir: {
            // Typed into the box's window, or into the progress window over it.
            return kapsam_.yazılanPencere && (alıcı == kapsam_.yazılanPencere->windowHandle() ||
                                              (kapsam_.ilerleme && alıcı == kapsam_.ilerleme->windowHandle()));
        }
        }
        return false;
    }

    void kaldır()
    {
        qApp->removeEventFilter(this);
        kurulu_ = false;
        bekleme_.reset();
    }

    void sıradakiniPlanla(int ms = 0)
    {
        if (planlı_) return;
        planlı_ = true;
        QTimer::singleShot(ms, this, [this] { sıradakiniVer(); });
    }

    // Where a key typed now would go; in the moment before the window manager gives the focus back,
    // the window that had it before the span.
    QWidget* üstteki() const
    {
        if (QWidget* pencere = QApplication::activePopupWidget()) return pencere;
        if (QWidget* pencere = QApplication::activeModalWidget()) return pencere;
        if (QWidget* pencere = QApplication::activeWindow()) return pencere;
        return öndeki_;
    }

    void sıradakiniVer()
    {
        planlı_ = false;
        // A span under way hands the rest on when it ends.
        if (derinlik_ > 0) return;
        if (tuşlar_.empty()) {
            kaldır();
            return;
        }
        QWidget* pencere = üstteki();
        // A window just shown takes its keys once it is active: a label's Alt key acts only there.
        if (!pencere || !pencere->isActiveWindow()) {
            if (!bekleme_) bekleme_ = QDeadlineTimer(kEtkinleşmeSüresi);
            if (!bekleme_->hasExpired()) {
                sıradakiniPlanla(10);
                return;
            }
        }
        bekleme_.reset();
        const std::unique_ptr<QKeyEvent> tuş = std::move(tuşlar_.front());
        tuşlar_.pop_front();
        if (pencere) QCoreApplication::sendEvent(pencere->focusWidget() ? pencere->focusWidget() : pencere, tuş.get());
        sıradakiniPlanla();
    }

    int derinlik_ = 0;
    Kapsam kapsam_;
    QPointer<QWidget> öndeki_;
    bool kurulu_ = false;
    bool planlı_ = false;
    std::optional<QDeadlineTimer> bekleme_;
    std::deque<std::unique_ptr<QKeyEvent>> tuşlar_;
};

}  // namespace

İşSüresinceTuşlar::İşSüresinceTuşlar(Ne ne, const QWidget* yazılanKutu, const QWidget* ilerleme)
    : önceki_(TuşSaklayıcı::tek().başladı(ne, yazılanKutu, ilerleme))
{
}

İşSüresinceTuşlar::~İşSüresinceTuşlar()
{
    TuşSaklayıcı::tek().bitti(std::move(önceki_));
}

void İşSüresinceTuşlar::İlerlemePenceresiKapanıyor(const QWidget& ilerleme)
{
    TuşSaklayıcı::tek().ilerlemeKapanıyor(ilerleme);
}
