#pragma once
// Another program's work done while the user has a message box in front of them: the action runs
// once, the first time a box with the given text (or one the pattern matches, or one the given test
// picks) is asked, before the box is handed on to the service installed before this one (a script),
// which this puts back as it goes. Where the program still holds its database as the box is asked, the test fails, and the
// action is not run: its writes would only wait for the program's hold and fail past their wait.
#include "platform/controls/MessageBoxes.h"
#include "tests/support/ProgramHold.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <utility>

class WhileAsked : public controls::MessageBoxService {
public:
    using Which = std::function<bool(const controls::MessageBoxRequest&)>;

    WhileAsked(const QString& text, std::function<void()> action)
        : WhileAsked([text](const controls::MessageBoxRequest& request) { return request.text == text; }, std::move(action))
    {
    }
    WhileAsked(Which which, std::function<void()> action)
        : which_(std::move(which)), action_(std::move(action)), next_(controls::installMessageBoxService(this))
    {
    }
    WhileAsked(QRegularExpression pattern, std::function<void()> action)
        : WhileAsked([pattern = std::move(pattern)](const controls::MessageBoxRequest& request) {
              return pattern.match(request.text).hasMatch();
          }, std::move(action))
    {
    }
    ~WhileAsked() override { controls::installMessageBoxService(next_); }
    WhileAsked(const WhileAsked&) = delete;
    WhileAsked& operator=(const WhileAsked&) = delete;

    controls::Answer show(const controls::MessageBoxRequest& request) override
    {
        if (action_ && which_(request)) {
            const std::function<void()> action = std::exchange(action_, {});
            const QString held = whatTheProgramHolds();
            if (held.isEmpty()) action();
            else ADD_FAILURE() << "another desk's work waits for what the program holds under the box \"" << request.text.toStdString()
                               << "\": " << held.toStdString();
        }
        return next_->show(request);
    }

private:
    Which which_;
    std::function<void()> action_;
    controls::MessageBoxService* next_;
};
