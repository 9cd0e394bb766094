/*
 * Turns a request into a Turkish message box and its outcome back into an Answer. showMessageBox()
 * puts any armed centring into the request and passes it to the installed service, or to the real
 * one when none is installed. The real service builds a box with createMessageBox(), runs it
 * modally and reads the result with answerOf(). The centring and the installed service are shared
 * by the whole program, so centreNextMessageBox() has to come before the showMessageBox() call it
 * is meant for.
 */
#include "platform/controls/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <utility>

namespace controls {

namespace {

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon standardIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The order counts: buttons are added to the box in it, and firstAnswer() takes its head as the
// fallback default. The list is never empty, which first() relies on.
QList<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    return {Answer::Ok};
}

QString turkishText(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("Tamam");
    case Answer::Cancel: return QStringLiteral("İptal");
    case Answer::Yes: return QStringLiteral("Evet");
    case Answer::No: return QStringLiteral("Hayır");
    }
    return {};
}

// Halves go to the even neighbour: 2.5 has floor 2, which is even, and gives 2; 3.5 has floor 3
// and gives 4. Using floor rather than a cast keeps the fraction between 0 and 1 for negative
// values too.
double roundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// The box of a request: centred when shown, and a Yes/No question cannot be escaped or closed
// without an answer, as it has no Cancel.
class RequestBox : public QMessageBox {
public:
    RequestBox(const MessageBoxRequest& request, QWidget* parent)
        : QMessageBox(parent), buttons_(request.buttons), centreOver_(request.centreOver)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base class runs first, so that its own sizing and placing of the dialog cannot undo
        // the move.
        QMessageBox::showEvent(event);
        if (!centreOver_) return;
        if (const auto place = centredTopLeft(*centreOver_, frameGeometry().size())) move(*place);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // QMessageBox would otherwise take the lone No button as its escape button, and Escape
        // would count as No.
        if (event->key() == Qt::Key_Escape && buttons_ == Buttons::YesNo) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Until a button has been pressed the close is refused; after that clickedButton() is set
        // and closing goes through.
        if (buttons_ == Buttons::YesNo && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    Buttons buttons_;
    std::optional<QRect> centreOver_;
};

class RealMessageBoxes : public MessageBoxService {
public:
    Answer show(const MessageBoxRequest& request) override
    {
        // The box has to outlive exec(), since answerOf() reads the pressed button from it.
        const auto box = createMessageBox(request, QApplication::activeWindow());
        box->exec();
        return answerOf(*box, request.buttons);
    }
};

// Not owned: whoever installs a service keeps it alive until another one, or nullptr, takes its
// place.
MessageBoxService* installed = nullptr;
std::optional<QRect> armedCentring;

}  // namespace

Answer firstAnswer(Buttons buttons)
{
    return answersOf(buttons).first();
}

bool offers(Buttons buttons, Answer answer)
{
    return answersOf(buttons).contains(answer);
}

Answer showMessageBox(MessageBoxRequest request)
{
    // Overwrites whatever centreOver the caller filled in. The centring is cleared before the box
    // opens, so a further box opened meanwhile does not inherit it.
    request.centreOver = std::exchange(armedCentring, std::nullopt);
    static RealMessageBoxes real;
    return (installed ? *installed : real).show(request);
}

MessageBoxService* installMessageBoxService(MessageBoxService* service)
{
    return std::exchange(installed, service);
}

// The rectangle is taken now, not when the box appears, so a window moved in between does not take
// the box with it.
void centreNextMessageBox()
{
    if (const QWidget* active = QApplication::activeWindow())
        armedCentring = active->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        armedCentring = screen->geometry();
}

std::optional<QPoint> centredTopLeft(const QRect& owner, const QSize& box)
{
    // Computed from x and width because QRect::right() would be one pixel less.
    const int right = owner.x() + owner.width();
    const int bottom = owner.y() + owner.height();
    if (owner.x() < 0 || owner.y() < 0 || right < 0 || bottom < 0) return std::nullopt;
    // An owner at 100, 301 wide, and a box 200 wide give 100 + 150.5 - 100 = 150.5, which rounds
    // to 150.
    const double left = owner.x() + owner.width() / 2.0 - box.width() / 2.0;
    const double top = owner.y() + owner.height() / 2.0 - box.height() / 2.0;
    return QPoint(static_cast<int>(roundHalfToEven(left)), static_cast<int>(roundHalfToEven(top)));
}

std::unique_ptr<QMessageBox> createMessageBox(const MessageBoxRequest& request, QWidget* parent)
{
    auto box = std::make_unique<RequestBox>(request, parent);
    box->setWindowTitle(request.title);
    // Plain text keeps Qt from reading markup into a message that happens to contain angle
    // brackets.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setIcon(standardIcon(request.icon));
    for (const Answer answer : answersOf(request.buttons))
        box->addButton(standardButton(answer))->setText(turkishText(answer));
    // A YesNo request that leaves the default at Ok gets Yes, the first of its buttons.
    const Answer byDefault = offers(request.buttons, request.defaultAnswer) ? request.defaultAnswer : firstAnswer(request.buttons);
    // Has to follow the loop, as QMessageBox looks the default up among the buttons already added.
    box->setDefaultButton(standardButton(byDefault));
    return box;
}

Answer answerOf(const QMessageBox& box, Buttons buttons)
{
    // With no button pressed clickedButton() is null and the lookup gives NoButton, so the default
    // branch decides: Cancel for OkCancel, Ok for a lone Ok.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return offers(buttons, Answer::Cancel) ? Answer::Cancel : firstAnswer(buttons);
    }
}

}  // namespace controls
