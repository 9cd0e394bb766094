#pragma once
// Another program's work done while the user has a message box in front of them: the action runs
// once, the first time a box with the given text is asked, before the box is handed on to the
// service installed before this one (a script), which this puts back as it goes.
#include "platform/controls/MessageBoxes.h"

#include <QString>
#include <functional>
#include <utility>

class WhileAsked : public controls::MessageBoxService {
public:
    WhileAsked(QString text, std::function<void()> action)
        : text_(std::move(text)), action_(std::move(action)), next_(controls::installMessageBoxService(this))
    {
    }
    ~WhileAsked() override { controls::installMessageBoxService(next_); }
    WhileAsked(const WhileAsked&) = delete;
    WhileAsked& operator=(const WhileAsked&) = delete;

    controls::Answer show(const controls::MessageBoxRequest& request) override
    {
        if (action_ && request.text == text_) std::exchange(action_, {})();
        return next_->show(request);
    }

private:
    QString text_;
    std::function<void()> action_;
    controls::MessageBoxService* next_;
};
