#pragma once
// The keys pressed while the program is busy and handles no input: a job in the progress window, a
// print, a window being filled and opened, the start-up, a refusal of what was typed coming up.
// What becomes of them depends on what the user waits for:
//   - a window that opens at the end (a command's window, the PIN prompt or the main window at
//     start-up): every key typed since the command, also before the progress window came up, is
//     kept and, once that window is up and active, typed in it in the order typed, into whatever
//     has the focus there (a find box with its upper-casing and its find, a label's Alt key);
//   - a job that typing into a find box started (a list rebuilt at each letter): the keys typed into
//     that box meanwhile are kept and typed in it after the job, since the user goes on typing;
//   - a job over a window already open (an export, a print, a build by a button, a commit): the keys
//     reach nobody, so that an Escape or an Enter pressed meanwhile closes or presses nothing;
//   - a refusal (a typed date that does not exist) until its box is up: the keys typed on before the
//     user could see it reach nobody, so that they neither answer the box nor go on typing.
// A window that opens over the busy span (an error box) takes its own input. Clicks made during
// the span are dropped, as the modal progress window drops them.
//
//     {
//         const İşSüresinceTuşlar tuşlar(İşSüresinceTuşlar::Ne::AçılanPencereyeVerilir);
//         ... fill the window
//     }
//     FormuGöster(pencere, sahip);  // the kept keys are typed in it once it is up
#include <QDeadlineTimer>
#include <QPointer>

class QWidget;

class İşSüresinceTuşlar {
public:
    enum class Ne {
        Atılır,
        AçılanPencereyeVerilir,
        // Those typed into the find box that started the span; set by the progress window alone.
        KutuyaYazılanlarVerilir,
        // Dropped, also those that the window opening over the span (a refusal) gets before the user
        // can have seen it: before it is shown and active, and for a moment after the span began.
        UyarıGörülenedekAtılır,
    };

    // From its making to its end, the keys are as `ne` says; yazılanKutu is the find box of
    // KutuyaYazılanlarVerilir, ilerleme the progress window that the span's job runs in. A job that
    // no typing started, run while the keys are kept for a window that opens, keeps them too: the
    // window is filled by it.
    explicit İşSüresinceTuşlar(Ne ne, const QWidget* yazılanKutu = nullptr, const QWidget* ilerleme = nullptr);
    // The keys of the span still queued are taken in as its keys.
    ~İşSüresinceTuşlar();
    İşSüresinceTuşlar(const İşSüresinceTuşlar&) = delete;
    İşSüresinceTuşlar& operator=(const İşSüresinceTuşlar&) = delete;

    // As the progress window closes: the keys pressed during the job and still queued are taken in
    // while it is still up, so that they are kept or dropped as the job's keys.
    static void İlerlemePenceresiKapanıyor(const QWidget& ilerleme);

    struct Kapsam {
        Ne ne = Ne::Atılır;
        // The window of the find box whose typing started the span.
        QPointer<const QWidget> yazılanPencere;
        // The modal window on top when the span began: keys typed to it are the span's.
        QPointer<const QWidget> alttaki;
        // The progress window of the span's job: it shows the span, it does not open over it.
        QPointer<const QWidget> ilerleme;
        // UyarıGörülenedekAtılır: until when the user cannot have seen the window opening over it.
        QDeadlineTimer görülme;
    };

private:
    Kapsam önceki_;
};
