#pragma once
// Every message box of the program goes through one service: the real one shows a QMessageBox
// with Turkish buttons, a test installs a script of answers that records what was asked.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace controls {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    MessageBoxRequest() = default;
    MessageBoxRequest(QString text, QString title, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                      Answer defaultAnswer = Answer::Ok)
        : text(std::move(text)), title(std::move(title)), icon(icon), buttons(buttons), defaultAnswer(defaultAnswer)
    {
    }

    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    // An answer that is not among the buttons makes the first button the default.
    Answer defaultAnswer = Answer::Ok;
    // The screen rectangle (frame included) of the window the box is centred over, when a
    // centring was armed for it; empty when the box takes the place the system gives it.
    std::optional<QRect> centreOver;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual Answer show(const MessageBoxRequest& request) = 0;
};

// Shows the box through the installed service. A centring armed by centreNextMessageBox() is
// consumed here and handed on in the request's centreOver.
Answer showMessageBox(MessageBoxRequest request);

// nullptr puts the real service back; returns the one it replaces.
MessageBoxService* installMessageBoxService(MessageBoxService* service);

// Arms a one-shot centring for the next message box: over the active window, or over the whole
// screen when no window of the program is active.
void centreNextMessageBox();

// Where a box of the given size goes when centred over the owner: each coordinate computed in
// floating point and rounded to the nearest whole number, halves to the even one. Nothing when an
// edge of the owner lies at a negative coordinate (a maximised window's frame does): the box then
// keeps the place the system gives it.
std::optional<QPoint> centredTopLeft(const QRect& owner, const QSize& box);

Answer firstAnswer(Buttons buttons);
bool offers(Buttons buttons, Answer answer);

// The real box for a request, not yet shown: Turkish button texts ("Tamam", "İptal", "Evet",
// "Hayır"), the default button, and the placement of centreOver applied when it is shown.
std::unique_ptr<QMessageBox> createMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

// The answer of a box that was closed; the box's escape answer when no button was pressed.
Answer answerOf(const QMessageBox& box, Buttons buttons);

}  // namespace controls
