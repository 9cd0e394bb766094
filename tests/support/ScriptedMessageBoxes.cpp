/*
 * Each box comes in through show(), which takes the front answer of script_, or falls back to a
 * default when the script is empty, and appends a record to asked_. A box without a scripted
 * answer leaves its index in unanswered_. Reading through asked() moves read_ up to the count so
 * far, and the destructor fails the test for the indexes at or past it.
 */
#include "tests/support/ScriptedMessageBoxes.h"

#include "tests/support/ProgramHold.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

void failUnscripted(const QString& text)
{
    ADD_FAILURE() << "a message box that no test scripted: \"" << text.toStdString() << '"';
}

}  // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes(Unread unread) : unread_(unread), previous_(controls::installMessageBoxService(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    controls::installMessageBoxService(previous_);
    // With boxes 0, 1 and 2 unanswered and asked() last called after the second, read_ is 2 and
    // only box 2 fails.
    for (const qsizetype box : unanswered_)
        if (box >= read_) failUnscripted(asked_[box].text);
}

const QList<ScriptedMessageBoxes::Asked>& ScriptedMessageBoxes::asked() const
{
    read_ = asked_.size();
    return asked_;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::answer(controls::Answer answer)
{
    script_.push_back(answer);
    return *this;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList texts;
    // Goes through asked(), not asked_, so that reading the texts counts as reading the boxes.
    for (const Asked& box : asked()) texts.append(box.text);
    return texts;
}

controls::Answer ScriptedMessageBoxes::show(const controls::MessageBoxRequest& request)
{
    expectNothingHeldWhile(QStringLiteral("the box \"%1\"").arg(request.text));
    controls::Answer answer = controls::offers(request.buttons, request.defaultAnswer)
                                  ? request.defaultAnswer
                                  : controls::firstAnswer(request.buttons);
    if (script_.empty()) {
        if (unread_ == Unread::FailAtOnce) failUnscripted(request.text);
        else unanswered_.append(asked_.size());
    } else {
        answer = script_.front();
        script_.pop_front();
    }
    asked_.append({request.text, request.title, request.icon, request.buttons, request.defaultAnswer,
                   request.centreOver.has_value(), request.centreOver.value_or(QRect()), answer});
    return answer;
}
