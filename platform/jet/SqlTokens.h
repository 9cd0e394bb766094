#pragma once
// The dialect's text as tokens, and the small tests the translation makes on them. Internal to
// the layer.
#include <QString>
#include <initializer_list>
#include <vector>

namespace jet::sql {

enum class Tk { Word, Name, String, Number, Date, Symbol, LParen, RParen, Comma, Dot, Star, Semicolon };

struct Token {
    Tk type;
    QString text;  // Word, Number, Symbol as written; Name without brackets; String unquoted; Date inside the #
    bool spaceBefore = false;
};

// Fails with 3075 on an unclosed bracket, # or quote.
std::vector<Token> tokenize(const QString& s);

bool isWord(const Token& t, const char* keyword);  // ignoring case
bool isAnyWord(const Token& t, std::initializer_list<const char*> keywords);
bool isNameToken(const Token& t);                  // a word or a bracketed name
bool isJoinWord(const Token& t);
bool isAggregateName(const Token& t);  // Count, Sum, Max, ... (a call when a parenthesis follows)

// The end (exclusive) of a join operand starting at start: a name with its alias, or a
// parenthesised group.
int operandEnd(const std::vector<Token>& tokens, int start);

}  // namespace jet::sql
