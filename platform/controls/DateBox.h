#pragma once
// The date box of every window: one whole day shown as dd.MM.yyyy, with a drop-down calendar, one
// tab stop wide.
//
// Typed digits are read as one date, never a part at a time against the parts shown: they fill the
// day, the month and the year in turn (two, two and four digits; a dot, comma, slash or dash ends a
// part early), from the part where the typing begins. That is the day whenever the box is entered
// from the keyboard (Tab, Shift+Tab, the caption's Alt key) and after each date taken; a click puts
// it on the part clicked, so that a single part can be typed over. The box shows the digits as they
// come, and takes the date once the year is complete, or else as soon as anything else happens (the
// box is left, Enter or another key is pressed); the parts not typed keep what the box showed. A
// date that does not exist or lies outside the box's range is refused: the box keeps its date and
// says so by refused(), with the text typed. Backspace takes back the last digit typed.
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
    // A typed date that was not taken, as the box showed it (31.02.2026).
    void refused(const QString& typed);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Part { Day, Month, Year, kParts };

    void type(QChar key);
    void takeBack();
    void showTyped();
    // Ends the typing: the date taken, or, when it is refused, the box's date shown again and the
    // text typed returned.
    std::optional<QString> settle();
    // Settles the typing and reports a refusal; whether the date was taken (or nothing was typed).
    bool settleAndReport();
    QString typedText() const;

    bool typing_ = false;
    int part_ = Day;
    std::array<QString, kParts> typed_;
};

}  // namespace controls
