/*
 * Compiles a LIKE pattern into a flat list of elements and matches texts against it in one
 * left-to-right scan with a single fallback point. Pattern letters are upper-cased while compiling
 * and the text once on entry to matching, both by turkish::upper, so elements compare characters
 * without folding case again.
 */
#include "platform/jet/LikePattern.h"

#include "platform/system/TurkishText.h"

namespace jet::like {

namespace {

int compareLetters(QChar a, QChar b)
{
    // Range bounds follow the order of turkish::compare, not code units.
    return turkish::compare(QString(a), QString(b));
}

}  // namespace

bool Pattern::Element::matches(QChar c) const
{
    switch (kind) {
    case Kind::AnyRun:
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    case Kind::Literal:
        return c == literal;
    case Kind::List: {
        bool found = members.contains(c);
        for (const auto& [low, high] : ranges) {
            if (found) break;
            found = compareLetters(low, c) <= 0 && compareLetters(c, high) <= 0;
        }
        // Reads as an exclusive or: for [!abc] the letter A is found, equals negated and fails,
        // while D passes.
        return found != negated;
    }
    }
    return false;
}

std::optional<Pattern> Pattern::compile(const QString& pattern)
{
    Pattern result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Element e{Element::Kind::Literal, QChar(), false, QString(), {}};
        if (c == u'*') {
            // Adjacent stars collapse, so a** compiles to a literal A and one run.
            if (!result.elements_.empty() && result.elements_.back().kind == Element::Kind::AnyRun) continue;
            e.kind = Element::Kind::AnyRun;
        } else if (c == u'?') {
            e.kind = Element::Kind::AnyOne;
        } else if (c == u'#') {
            e.kind = Element::Kind::Digit;
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            if (close < 0) return std::nullopt;
            QString inside = pattern.mid(i + 1, close - i - 1);
            // Jumps to the closing bracket before the empty check, so the loop resumes after it in
            // either case.
            i = close;
            if (inside.isEmpty()) continue;  // [] stands for nothing
            e.kind = Element::Kind::List;
            // A lone ! is an ordinary member: [!] matches an exclamation mark.
            if (inside.startsWith(u'!') && inside.size() > 1) {
                e.negated = true;
                inside.remove(0, 1);
            }
            for (qsizetype k = 0; k < inside.size(); ++k) {
                // A dash makes a range only with a character on both sides: [a-cx] gives the range
                // A to C and the member X, while [a-] gives the members A and the dash.
                if (k + 2 < inside.size() && inside.at(k + 1) == u'-') {
                    e.ranges.emplace_back(turkish::upper(inside.at(k)), turkish::upper(inside.at(k + 2)));
                    k += 2;
                } else {
                    e.members += turkish::upper(inside.at(k));
                }
            }
        } else {
            e.literal = turkish::upper(c);
        }
        result.elements_.push_back(std::move(e));
    }
    return result;
}

bool Pattern::matches(const QString& text) const
{
    const QString t = turkish::upper(text);
    const size_t n = elements_.size();
    size_t p = 0;
    qsizetype s = 0;
    size_t starP = n;  // the last * seen, to fall back to
    qsizetype starS = 0;
    while (s < t.size()) {
        if (p < n && elements_[p].kind == Element::Kind::AnyRun) {
            starP = p++;
            starS = s;
        } else if (p < n && elements_[p].matches(t.at(s))) {
            ++p;
            ++s;
        } else if (starP != n) {
            // The last star takes one more character and matching restarts just after it. For *AB
            // on AAB, B fails at the second A, so the star takes the first A and AB then fits.
            p = starP + 1;
            s = ++starS;
        } else {
            return false;
        }
    }
    while (p < n && elements_[p].kind == Element::Kind::AnyRun) ++p;
    // With the text used up, only stars may remain: A* matches A, but A? does not.
    return p == n;
}

}  // namespace jet::like
