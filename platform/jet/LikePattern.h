#pragma once
// The dialect's LIKE patterns: * any run of characters, ? one character, # one digit, [abc],
// [a-z] and [!abc] one character of (or not of) a list; % and _ are ordinary characters. Letter
// case is ignored under the Turkish rules. Internal to the layer.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace jet::like {

class Pattern {
public:
    // nullopt when the pattern cannot be read (a [ without its closing ]).
    static std::optional<Pattern> compile(const QString& pattern);
    bool matches(const QString& text) const;

private:
    struct Element {
        enum class Kind { AnyRun, AnyOne, Digit, Literal, List } kind;
        QChar literal;                                // upper-cased
        bool negated = false;
        QString members;                              // upper-cased
        std::vector<std::pair<QChar, QChar>> ranges;  // upper-cased
        bool matches(QChar upperChar) const;
    };
    std::vector<Element> elements_;
};

}  // namespace jet::like
