/*
 * Cuts SQL text into a flat list of tokens in one pass from left to right, and answers questions
 * about single tokens and runs of them. Brackets, quotes and date marks are stripped from the
 * text, so a token's type is what still tells a bracketed name from a bare word or a string. The
 * keyword tests rest on that type, and operandEnd builds on them to find where an operand with its
 * alias stops.
 */
#include "platform/jet/SqlTokens.h"

#include "platform/jet/JetErrors.h"

#include <QStringList>

namespace jet::sql {

namespace {

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept the digits of other scripts.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

}  // namespace

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    // Whether white space stood before the next token; push hands it over and clears it, so space
    // at the end of the text is dropped.
    bool space = false;
    auto push = [&](Tk type, QString text) {
        out.push_back({type, std::move(text), space});
        space = false;
    };
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            space = true;
            ++i;
        } else if (c == u'[' || c == u'#') {
            const QChar close = c == u'[' ? QChar(u']') : QChar(u'#');
            const qsizetype j = s.indexOf(close, i + 1);
            // The first closing mark ends the token, with no way to escape it; without one the
            // call fails with the rest of the text.
            if (j < 0) detail::fail(errors::kSyntaxError, s.mid(i));
            push(c == u'[' ? Tk::Name : Tk::Date, s.mid(i + 1, j - i - 1));
            i = j + 1;
        } else if (c == u'\'' || c == u'"') {
            QString value;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n) detail::fail(errors::kSyntaxError, s.mid(i));
                if (s.at(j) == c) {
                    // A doubled quote stands for one: 'it''s' gives it's. The other kind of quote
                    // is ordinary text.
                    if (j + 1 < n && s.at(j + 1) == c) {
                        value += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                value += s.at(j);
            }
            push(Tk::String, value);
            i = j + 1;
        } else if (isAsciiDigit(c) || (c == u'.' && i + 1 < n && isAsciiDigit(s.at(i + 1)))) {
            qsizetype j = i;
            while (j < n && isAsciiDigit(s.at(j))) ++j;
            if (j < n && s.at(j) == u'.') {
                ++j;
                while (j < n && isAsciiDigit(s.at(j))) ++j;
            }
            // The exponent is taken only when a digit follows: 1e-5 is one number, while 1e gives
            // the number 1 and the word e.
            if (j + 1 < n && (s.at(j) == u'e' || s.at(j) == u'E') &&
                (isAsciiDigit(s.at(j + 1)) || ((s.at(j + 1) == u'+' || s.at(j + 1) == u'-') && j + 2 < n && isAsciiDigit(s.at(j + 2))))) {
                j += 2;
                while (j < n && isAsciiDigit(s.at(j))) ++j;
            }
            push(Tk::Number, s.mid(i, j - i));
            i = j;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == u'_')) ++j;
            push(Tk::Word, s.mid(i, j - i));
            i = j;
        } else {
            static const QStringList twoCharacter = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                     QStringLiteral("!="), QStringLiteral("||"), QStringLiteral("==")};
            // Pairs are tried first, or <= would come out as two symbols.
            const QString pair = s.mid(i, 2);
            if (twoCharacter.contains(pair)) {
                push(Tk::Symbol, pair);
                i += 2;
                continue;
            }
            Tk type = Tk::Symbol;
            switch (c.unicode()) {
            case u'(': type = Tk::LParen; break;
            case u')': type = Tk::RParen; break;
            case u',': type = Tk::Comma; break;
            case u'.': type = Tk::Dot; break;
            case u'*': type = Tk::Star; break;
            case u';': type = Tk::Semicolon; break;
            default: break;
            }
            push(type, QString(c));
            ++i;
        }
    }
    return out;
}

bool isWord(const Token& t, const char* keyword)
{
    // A bracketed name such as [Select] has type Name and so is never taken for a keyword.
    return t.type == Tk::Word && t.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool isAnyWord(const Token& t, std::initializer_list<const char*> keywords)
{
    for (const char* k : keywords)
        if (isWord(t, k)) return true;
    return false;
}

bool isNameToken(const Token& t)
{
    return t.type == Tk::Word || t.type == Tk::Name;
}

bool isJoinWord(const Token& t)
{
    return isAnyWord(t, {"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS"});
}

bool isAggregateName(const Token& t)
{
    return isAnyWord(t, {"COUNT", "SUM", "MAX", "MIN", "AVG", "FIRST", "LAST", "STDEV", "STDEVP", "VAR", "VARP"});
}

// Returns the index after the operand: for Orders AS o from 0 that is 3. It can exceed the token
// count, as when AS comes last, so compare it before indexing.
int operandEnd(const std::vector<Token>& tokens, int start)
{
    const int n = static_cast<int>(tokens.size());
    int i = start;
    if (i < n && tokens[i].type == Tk::LParen) {
        // Stops on the parenthesis that matches the first, passing over nested ones.
        for (int depth = 0; i < n; ++i) {
            if (tokens[i].type == Tk::LParen) ++depth;
            if (tokens[i].type == Tk::RParen && --depth == 0) break;
        }
    }
    ++i;
    if (i < n && isWord(tokens[i], "AS")) return i + 2;
    // Without these exclusions the INNER in a INNER JOIN b would pass for an alias of a.
    if (i < n && isNameToken(tokens[i]) && !isWord(tokens[i], "ON") && !isJoinWord(tokens[i])) return i + 1;
    return i;
}

}  // namespace jet::sql
