#pragma once
// Another program's work done while the user has a message box in front of them: the action runs
// once, the first time a box with the given text (or one the pattern matches) is asked, before
// the box is handed on to the service installed before this one (a script), which this puts back as
// it goes.
#include "platform/controls/MessageBoxes.h"

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <utility>

class WhileAsked : public controls::MessageBoxService {
public:
    WhileAsked(QString text, std::function<void()> action)
        : asked_([text = std::move(text)](const QString& box) { return box == text; }),
          action_(std::move(action)),
          next_(controls::installMessageBoxService(this))
    {
    }
    WhileAsked(QRegularExpression pattern, std::function<void()> action)
        : asked_([pattern = std::move(pattern)](const QString& box) { return pattern.match(box).hasMatch(); }),
          action_(std::move(action)),
          next_(controls::installMessageBoxService(this))
    {
    }
    ~WhileAsked() override { controls::installMessageBoxService(next_); }
    WhileAsked(const WhileAsked&) = delete;
    WhileAsked& operator=(const WhileAsked&) = delete;

    controls::Answer show(const controls::MessageBoxRequest& request) override
    {
        if (action_ && asked_(request.text)) std::exchange(action_, {})();
        return next_->show(request);
    }

private:
    std::function<bool(const QString&)> asked_;
    std::function<void()> action_;
    controls::MessageBoxService* next_;
};
