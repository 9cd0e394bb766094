#pragma once
// The typed keys of a box, one character at a time, before the box sees them. Each rule may replace
// the character or drop it (set it to the null character); rules run in the order they were added,
// and a later rule sees what the earlier ones left. Enter reaches the rules as '\r' and Backspace
// as '\b'. Pasted text and keys held with Ctrl, Alt or Meta are not typed characters. A key
// held with Alt or Meta that no accelerator took types nothing at all: its character would
// otherwise reach the box past every rule.
#include <QChar>
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace controls {

class KeyRules : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<void(QChar& key)>;

    // The rules of this box, made at the first call.
    static KeyRules* of(QWidget* box);

    void add(Rule rule);
    // A step that runs after a kept key has reached the box (and changed its text).
    void addAfterKey(std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyRules(QWidget* box);
    void deliver(const QKeyEvent& original, QChar key);

    QWidget* box_;
    std::vector<Rule> rules_;
    std::vector<std::function<void()>> afterKey_;
    bool delivering_ = false;
};

}  // namespace controls
