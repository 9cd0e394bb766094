#pragma once
// Replaces the message box service while it lives, then puts back the one it replaced: answers
// each box from a script and records every box asked. A box beyond the script gets the box's
// default button; it is scripted when the test then reads the boxes asked (asked(), texts()) to
// check it. One neither answered nor read when the script goes away fails the running test;
// under a script that nobody reads (Unread::FailAtOnce) it fails the test as it is asked. A box
// asked while the program holds its database (ProgramHold.h) fails the test too.
#include "platform/controls/MessageBoxes.h"

#include <QList>
#include <deque>

class ScriptedMessageBoxes : public controls::MessageBoxService {
public:
    enum class Unread { FailAtEnd, FailAtOnce };
    explicit ScriptedMessageBoxes(Unread unread = Unread::FailAtEnd);
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Answers for the next boxes, in order.
    ScriptedMessageBoxes& answer(controls::Answer answer);

    struct Asked {
        QString text;
        QString title;
        controls::Icon icon;
        controls::Buttons buttons;
        controls::Answer defaultAnswer;
        bool centred;
        QRect centreOver;  // the window it was centred over (empty when not centred)
        controls::Answer answer;
    };
    const QList<Asked>& asked() const;
    // The texts of every box asked, in order.
    QStringList texts() const;
    qsizetype unusedAnswers() const { return static_cast<qsizetype>(script_.size()); }

    controls::Answer show(const controls::MessageBoxRequest& request) override;

private:
    Unread unread_;
    controls::MessageBoxService* previous_;
    mutable qsizetype read_ = 0;  // the boxes asked before the test last read them
    QList<qsizetype> unanswered_;
    std::deque<controls::Answer> script_;
    QList<Asked> asked_;
};
