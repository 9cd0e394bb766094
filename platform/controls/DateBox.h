#pragma once
// The date box of every window: one whole day shown as dd.MM.yyyy, with a drop-down calendar, one
// tab stop wide.
//
// Typed digits are read as one date, never a part at a time against the parts shown. The keys
// typed since the typing began (digits, and any other character, a dot, a blank, a slash or a
// letter, that ends a part early) are kept as they come and read as a whole each time:
// - From the day, they fill the day, the month and the year in turn (two, two and four digits).
//   The typing begins at the day whenever the box is entered from the keyboard (Tab, Shift+Tab,
//   the caption's Alt key), after a click on the day and after each date taken.
// - After a click on the month or the year, they are that part, typed over, and the parts after
//   it: two digits after a click on the month are the month, four after a click on the year the
//   year. A dot (or a blank, or any other character but a digit) ends a part, complete or not,
//   and the keys go on into the next (04.2025 after a click on the month is the month and the
//   year); a dot with no part to end does nothing. It never begins the reading again at the day.
// - A digit beyond those parts (a third digit after a click on the month, a fifth after a click on
//   the year, or any digit after the year has ended) makes it plain that a whole date is being
//   typed: all the keys are then read again from the day. Eight digits in a row, or 1.4.2026
//   with its dots, are therefore that date wherever the box was clicked.
// The box shows the reading as it grows. It takes the date as soon as a reading from the day has its
// year complete, or else when anything else happens (the box is left or clicked, Enter or another
// key is pressed); the parts not typed keep what the box showed. A date that does not exist or lies
// outside the box's range is refused: the box keeps its date and says so by refused(), with the
// reading of what was typed. Backspace takes back the last digit typed, also right after a whole
// date was taken (its last digits one by one, the keys going on as before it was whole); Escape
// drops all that was typed, without a word, and goes on to the window.
//
// A pasted text (Ctrl+V, Shift+Insert, the menu's Paste, the middle button) is keys typed at once,
// read as typed keys are: from the day when it replaces the whole text (Ctrl+A first), else from
// the part where the caret stands, after any keys typed before it. Blanks and line breaks around
// it do not count. The box then takes it at once, or refuses it by refused(): a date that does not
// exist with its reading, a text that gives no date (no digit, or more than one date's keys) as it
// was pasted. A text dragged onto the box is not taken.
//
// The mouse wheel changes the date only while the box has the focus.
#include <QDateEdit>
#include <QString>
#include <array>
#include <optional>

namespace controls {

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Whether typed digits wait to be taken as a date.
    bool typing() const { return typing_; }

signals:
    // A typed date taken that changed the box's date (dateChanged comes first); unlike
    // dateChanged, never the program's own setDate.
    void dateEdited(const QDate& date);
    // A typed date that was not taken, as the box showed it (31.02.2026), or a pasted text that gives
    // no date, as it was pasted (2026-05-04).
    void refused(const QString& typed);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Part { Day, Month, Year, kParts };

    // The keys typed so far read into parts: those typed into, and the part being typed (kParts
    // once the year has ended).
    struct Reading {
        std::array<QString, kParts> parts;
        int part = Day;
        bool fromDay = true;
        bool beyond = false;  // a digit past the parts clicked, and the keys after it, not read
    };
    // From the day or from the part clicked, through the year.
    static Reading read(const QString& keys, int from);
    // From the part where the typing began, or from the day when the keys go beyond it.
    Reading reading() const;

    // Begins the typing at a part.
    void begin(int part);
    void type(QChar key);
    // Whole: the text replaces the whole date, read from the day.
    void paste(const QString& text, bool whole);
    void pasteClipboard();
    void takeBack();
    // Ends the typing with the box's date shown again.
    void drop();
    void showTyped(const Reading& reading);
    // Ends the typing: the date taken, or, when it is refused, the box's date shown again and the
    // text typed returned.
    std::optional<QString> settle();
    // Settles the typing and reports a refusal; whether the date was taken (or nothing was typed).
    bool settleAndReport();
    QString typedText(const Reading& reading) const;

    bool typing_ = false;
    int start_ = Day;
    QString keys_;
    // The keys of the whole date taken last and the part they began at, while Backspace may still
    // take them back.
    QString taken_;
    int takenStart_ = Day;
};

}  // namespace controls
