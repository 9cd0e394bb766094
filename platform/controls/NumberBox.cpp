#include "platform/controls/NumberBox.h"

#include "platform/controls/FocusWatch.h"
#include "platform/controls/KeyRules.h"
#include "platform/system/Regional.h"

#include <QLineEdit>
#include <memory>

namespace controls {

bool numberBoxAcceptsKey(QChar key, NumberKind kind)
{
    if (key >= u'0' && key <= u'9') return true;
    if (key == u'\b') return true;
    return kind == NumberKind::Decimal && key == regional::kDecimal;
}

QString numberTextOnLeaving(const QString& text, NumberKind kind)
{
    return regional::rewriteNumber(text, kind == NumberKind::Decimal ? 2 : 0).value_or(text);
}

void numberBox(QLineEdit* box, NumberKind kind)
{
    KeyRules* keys = KeyRules::of(box);
    // Whether the text was a number as the key came: its grouping dots are then the box's own.
    auto wasNumber = std::make_shared<bool>(false);
    keys->add([box, kind, wasNumber](QChar& key) {
        if (!key.isNull() && !numberBoxAcceptsKey(key, kind)) key = QChar();
        *wasNumber = regional::parseNumber(box->text()).has_value();
    });
    // A digit typed into a group or taken out of one leaves the box's grouping dots out of place:
    // they give way, and the number is grouped anew on leaving.
    keys->addAfterKey([box, wasNumber] {
        const QString text = box->text();
        if (!*wasNumber || !text.contains(regional::kGrouping) || regional::parseNumber(text)) return;
        QString digits = text;
        digits.remove(regional::kGrouping);
        if (!regional::parseNumber(digits)) return;
        const int caret = box->cursorPosition() - static_cast<int>(text.left(box->cursorPosition()).count(regional::kGrouping));
        box->setText(digits);
        box->setCursorPosition(caret);
    });
    if (kind == NumberKind::Decimal) {
        // Backspace by Backspace until the text is a number again: the character in front of the
        // caret is the one just typed.
        keys->addAfterKey([box] {
            while (!box->text().isEmpty() && !regional::parseNumber(box->text())) {
                const QString before = box->text();
                box->backspace();
                if (box->text() == before) break;
            }
        });
    }
    QObject::connect(FocusWatch::of(box), &FocusWatch::left, box, [box, kind] {
        const QString text = numberTextOnLeaving(box->text(), kind);
        if (text != box->text()) box->setText(text);
    });
}

}  // namespace controls
