#pragma once
// Replaces the message box service while it lives, then puts back the one it replaced: answers
// each box from a script (the box's default button once the script is used up) and records every
// box asked.
#include "platform/controls/MessageBoxes.h"

#include <QList>
#include <deque>

class ScriptedMessageBoxes : public controls::MessageBoxService {
public:
    ScriptedMessageBoxes();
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
    const QList<Asked>& asked() const { return asked_; }
    // The texts of every box asked, in order.
    QStringList texts() const;
    qsizetype unusedAnswers() const { return static_cast<qsizetype>(script_.size()); }

    controls::Answer show(const controls::MessageBoxRequest& request) override;

private:
    controls::MessageBoxService* previous_;
    std::deque<controls::Answer> script_;
    QList<Asked> asked_;
};
