#include "tests/support/ScriptedMessageBoxes.h"

#include <QStringList>

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(controls::installMessageBoxService(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    controls::installMessageBoxService(previous_);
}

ScriptedMessageBoxes& ScriptedMessageBoxes::answer(controls::Answer answer)
{
    script_.push_back(answer);
    return *this;
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList texts;
    for (const Asked& box : asked_) texts.append(box.text);
    return texts;
}

controls::Answer ScriptedMessageBoxes::show(const controls::MessageBoxRequest& request)
{
    controls::Answer answer = controls::offers(request.buttons, request.defaultAnswer)
                                  ? request.defaultAnswer
                                  : controls::firstAnswer(request.buttons);
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    }
    asked_.append({request.text, request.title, request.icon, request.buttons, request.defaultAnswer,
                   request.centreOver.has_value(), request.centreOver.value_or(QRect()), answer});
    return answer;
}
