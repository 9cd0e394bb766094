/*
 * Translates one Jet SQL statement into SQLite's dialect. The text is split into tokens, and a
 * forward pass notes clauses, list items, sources and joins; two more passes find quoted values
 * bound for typed fields and collect the known field names. Rendering then writes one text per
 * token into a parallel array, and the rewrites for grouping, right joins and the row id edit that
 * array before it is joined. A saved query used as a source is translated by a nested translator
 * that shares the parameters and finished queries, which translate places in a WITH clause in
 * front.
 */
#include "platform/jet/JetSql.h"

#include "platform/jet/GroupBeforeJoin.h"
#include "platform/jet/JetErrors.h"
#include "platform/jet/LikePattern.h"
#include "platform/jet/SqlTokens.h"

#include <QSet>
#include <cmath>

namespace jet::sql {

// Ignores case and returns nullptr for an unknown name. The pointer leads into columns and is good
// only while that vector is unchanged.
const Column* Table::column(const QString& columnName) const
{
    for (const Column& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QString quoteIdentifier(const QString& name)
{
    // A quote inside the name is doubled so that it cannot end the identifier: a"b becomes "a""b".
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

namespace {

// #m/d/yyyy# (also #yyyy-mm-dd#) as the stored ISO text.
QString dateLiteralToIso(const QString& inside)
{
    const QString t = inside.trimmed();
    QDate date;
    // Three parts are read as month, day, year whatever the locale, so 3/4/2024 is 4 March.
    // Anything else must be an ISO date.
    const QStringList parts = t.split(u'/');
    if (parts.size() == 3) {
        bool okMonth = false, okDay = false, okYear = false;
        const int month = parts[0].toInt(&okMonth);
        const int day = parts[1].toInt(&okDay);
        int year = parts[2].toInt(&okYear);
        // One- and two-digit years fall between 1930 and 2029: 29 becomes 2029 and 30 becomes
        // 1930.
        if (okYear && parts[2].size() <= 2) year += year < 30 ? 2000 : 1900;
        if (okMonth && okDay && okYear) date = QDate(year, month, day);
    } else if (auto iso = storage::fromIsoDate(t)) {
        date = *iso;
    }
    // Catches unreadable text as well as impossible days such as 2/30/2024, for which QDate is
    // invalid.
    if (!date.isValid()) detail::fail(errors::kSyntaxError, QLatin1Char('#') + inside + QLatin1Char('#'));
    return QLatin1Char('\'') + storage::isoDate(date) + QLatin1Char('\'');
}

// ---------------------------------------------------------------------------------------------
// Translation of one statement (the text given, or a saved query that it names)

// State shared by a statement and the saved queries it names.
struct Shared {
    Catalog& catalog;
    GroupBeforeJoinRewrite groupBeforeJoin;
    QStringList parameters;
    QSet<int> dateParameters;  // positions of the parameters compared with a date field
    std::vector<std::pair<QString, QString>> ctes;  // name, translated text; each after those it names
    // Saved queries whose translation has begun but not finished, outermost first. Meeting one of
    // them again means a cycle.
    QStringList inProgress;

    // Numbers start at 1, as in SQLite's ?1. A name keeps its number whatever its case and
    // whichever saved query it appears in: Start, Stop, START give 1, 2, 1.
    int parameterNumber(const QString& name)
    {
        for (qsizetype i = 0; i < parameters.size(); ++i)
            if (parameters[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
        parameters.append(name);
        return static_cast<int>(parameters.size());
    }
    bool hasCte(const QString& name) const
    {
        for (const auto& cte : ctes)
            if (cte.first.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
};

// What a token stands for as a source of rows; tokens that name no source keep None.
enum class Role { None, TableSource, QuerySource };
// On is kept apart from From so that names in a join condition are not taken for tables.
enum class Clause { None, List, From, On, Other };

// A half-open range of tokens. In SELECT a + b AS c, with SELECT at 0, start is 1, asIndex 4 and
// end 6, and the bare expression runs from start to asIndex.
struct Item {
    int start = 0;
    int end = 0;
    int asIndex = -1;  // the AS of "expression AS alias"
    QString alias;
};

// Facts gathered about one SELECT. Its depth tells commas between items from commas inside a
// function call, and the counts and flags at the end decide whether its rows can be traced to one
// table.
struct Select {
    int depth = 0;
    std::vector<Item> items;
    int itemStart = -1;  // start of the item being read, -1 when the list has ended
    int lastListToken = -1;
    int sourceCount = 0;
    int firstSource = -1;
    bool join = false;
    bool grouped = false;
    bool distinct = false;
    bool aggregate = false;
};

// The reading state inside one open parenthesis, or of the whole statement for the bottom frame.
struct Frame {
    int select = -1;
    Clause clause = Clause::None;
    int fromItem = -1;  // first token of the FROM item being read
};

// "Left RIGHT JOIN Right ON condition", turned into "Right LEFT JOIN Left ON condition": the same
// rows, but SQLite reads the kept side first instead of going over it a second time. A SELECT *
// keeps its RIGHT JOIN, which SQLite runs itself: turned, its fields would come in the other
// order, and a field name that both sides have would name the kept side's field.
struct RightJoin {
    // An index into selects_; the two fields below are token positions, of the FROM item's first
    // token and of the word RIGHT.
    int select;
    int leftStart;
    int keyword;
};

// One instance handles one text. The role_, selectOf_, itemOf_, convertTo_ and out_ vectors hold
// one entry per token, so tokens_ must not change size once the constructor has sized them.
class StatementTranslator {
public:
    StatementTranslator(Shared& shared, const QString& text) : shared_(shared), tokens_(tokenize(text))
    {
        // One closing semicolon is accepted and dropped; a semicolon anywhere else fails, and a
        // text of a single semicolon counts as empty.
        if (!tokens_.empty() && tokens_.back().type == Tk::Semicolon) tokens_.pop_back();
        for (const Token& t : tokens_)
            if (t.type == Tk::Semicolon) detail::fail(errors::kCharactersAfterEnd);
        if (tokens_.empty()) detail::fail(errors::kInvalidStatement);
        const Token& first = tokens_.front();
        if (isWord(first, "SELECT")) kind_ = StatementKind::Select;
        else if (isWord(first, "INSERT")) kind_ = StatementKind::Insert;
        else if (isWord(first, "UPDATE")) kind_ = StatementKind::Update;
        else if (isWord(first, "DELETE")) kind_ = StatementKind::Delete;
        else detail::fail(errors::kInvalidStatement);
        const size_t n = tokens_.size();
        role_.assign(n, Role::None);
        selectOf_.assign(n, -1);
        itemOf_.assign(n, -1);
        convertTo_.assign(n, std::nullopt);
        out_.assign(n, QString());
        // The order matters: the two passes that follow read the roles, items and target that
        // analyse records.
        analyse();
        findWrittenValues();
        collectFieldNames();
    }

    StatementKind kind() const { return kind_; }

    QString body(bool withRowid, QString* updatableTable)
    {
        // Tokens are rendered from left to right because an alias is replaced by the already
        // rendered text of an earlier item, and the star of a DELETE clears tokens before it.
        for (size_t i = 0; i < tokens_.size(); ++i) out_[i] = render(static_cast<int>(i));
        // Must come before the right joins are turned: it reads and replaces texts at their own
        // positions, and turning moves them elsewhere.
        if (kind_ == StatementKind::Select && shared_.groupBeforeJoin == GroupBeforeJoinRewrite::On)
            if (const auto grouping = findGroupBeforeJoin(tokens_, shared_.catalog)) groupBeforeJoin(*grouping);
        // Joins are turned in the order of their RIGHT keywords. In A RIGHT JOIN B ... RIGHT JOIN
        // C ..., the second finds the first one's turned text at their common left start.
        for (const RightJoin& r : rightJoins_)
            if (!listsAllFields(r.select)) turnRightJoin(r);
        if (withRowid && kind_ == StatementKind::Select) addRowid(updatableTable);
        return join(0, static_cast<int>(tokens_.size()));
    }

private:
    // --- analysis -----------------------------------------------------------------------------

    int next(int i) const { return i + 1 < static_cast<int>(tokens_.size()) ? i + 1 : -1; }

    // Ends the open item just before end. Without an open item it does nothing, so analyse can
    // call it for every SELECT at the end, including those whose list was closed earlier.
    void closeItem(Select& s, int end)
    {
        if (s.itemStart < 0) return;
        Item item;
        item.start = s.itemStart;
        item.end = end;
        // An alias needs at least three tokens: an expression, AS and the name.
        if (end - item.start >= 3 && isWord(tokens_[end - 2], "AS") && isNameToken(tokens_[end - 1])) {
            item.asIndex = end - 2;
            item.alias = tokens_[end - 1].text;
        }
        s.items.push_back(item);
        s.lastListToken = end - 1;
        s.itemStart = -1;
    }

    bool isSourcePosition(int i, const Frame& f, int previous) const
    {
        if (previous < 0) return false;
        const Token& p = tokens_[previous];
        // A name before a dot qualifies a field and is not a source itself.
        const int after = next(i);
        if (after >= 0 && tokens_[after].type == Tk::Dot) return false;
        if (kind_ == StatementKind::Insert && isWord(p, "INTO")) return true;
        // previous == 0 means the name directly follows the word UPDATE.
        if (kind_ == StatementKind::Update && previous == 0) return true;
        if (f.clause != Clause::From) return false;
        return isAnyWord(p, {"FROM", "JOIN"}) || p.type == Tk::Comma || p.type == Tk::LParen;
    }

    void markSource(int i, Frame& f)
    {
        const QString& name = tokens_[i].text;
        // A table wins over a saved query. Failing here means that later passes can look up a
        // marked source without testing for its absence.
        if (shared_.catalog.table(name)) role_[i] = Role::TableSource;
        else if (shared_.catalog.savedQuery(name)) role_[i] = Role::QuerySource;
        else detail::fail(errors::kUnknownTableOrQuery, name);
        if (f.select >= 0 && f.clause == Clause::From) {
            Select& s = selects_[f.select];
            if (s.sourceCount++ == 0) s.firstSource = i;
        }
        // Only the first source counts as the table written; those in later subqueries do not
        // replace it.
        if (kind_ != StatementKind::Select && target_ < 0) target_ = i;
    }

    void analyse()
    {
        std::vector<Frame> stack(1);
        int previous = -1;
        for (int i = 0; i < static_cast<int>(tokens_.size()); ++i) {
            const Token& t = tokens_[i];
            // This reference and the pointer below can dangle once stack or selects_ grows. They
            // are therefore fetched anew for each token and not used after a push.
            Frame& f = stack.back();
            Select* s = f.select >= 0 ? &selects_[f.select] : nullptr;
            const int depth = static_cast<int>(stack.size()) - 1;
            if (s && f.clause == Clause::List) {
                selectOf_[i] = f.select;
                if (s->itemStart < 0 && depth == s->depth) s->itemStart = i;
                // items holds the finished items, so its size is the index the current one will
                // get. In SELECT a, b + 1 the token a gets 0 and b, + and 1 get 1. Tokens within a
                // function call get the number of the item around them.
                itemOf_[i] = static_cast<int>(s->items.size());
            }
            switch (t.type) {
            case Tk::LParen: {
                const int after = next(i);
                // A subquery starts with an empty frame so its clauses leave the outer ones alone.
                // Other parentheses, such as calls and grouped joins, continue the current clause;
                // in FROM they start a new item after the parenthesis.
                if (after >= 0 && isWord(tokens_[after], "SELECT")) stack.push_back(Frame{});
                else stack.push_back(Frame{f.select, f.clause, f.clause == Clause::From ? i + 1 : -1});
                break;
            }
            case Tk::RParen:
                // The bottom frame is never popped, so stack.back() stays valid even with a
                // surplus closing parenthesis.
                if (stack.size() > 1) {
                    // Closes the list of a subquery without FROM, as in (SELECT 1). The
                    // parenthesis of a function call lies deeper and does not match.
                    if (s && f.clause == Clause::List && depth == s->depth) closeItem(*s, i);
                    stack.pop_back();
                }
                break;
            case Tk::Comma:
                // Only a comma at the SELECT's own depth separates items: in SELECT f(a, b), c the
                // first comma is skipped. The comma itself belongs to no item.
                if (s && f.clause == Clause::List && depth == s->depth) {
                    itemOf_[i] = -1;
                    closeItem(*s, i);
                }
                if (f.clause == Clause::From) f.fromItem = i + 1;
                break;
            case Tk::Word:
                if (analyseWord(i, stack)) break;
                if (isSourcePosition(i, f, previous)) markSource(i, f);
                break;
            case Tk::Name:
                if (isSourcePosition(i, f, previous)) markSource(i, f);
                break;
            default:
                break;
            }
            previous = i;
        }
        for (Select& s : selects_) closeItem(s, static_cast<int>(tokens_.size()));
    }

    // Keywords that change the clause; true when the word is one of them.
    bool analyseWord(int i, std::vector<Frame>& stack)
    {
        Frame& f = stack.back();
        const Token& t = tokens_[i];
        Select* s = f.select >= 0 ? &selects_[f.select] : nullptr;
        if (isWord(t, "SELECT")) {
            Select created;
            created.depth = static_cast<int>(stack.size()) - 1;
            int start = i + 1;
            while (start < static_cast<int>(tokens_.size()) && isAnyWord(tokens_[start], {"DISTINCT", "ALL", "DISTINCTROW"})) {
                created.distinct = created.distinct || !isWord(tokens_[start], "ALL");
                ++start;
            }
            // Set here, past DISTINCT or ALL, so that those words do not become part of the first
            // item.
            created.itemStart = start;
            selects_.push_back(created);
            // Kept as an index because selects_ may move when it grows. After UNION, the next
            // SELECT at this level takes the frame over.
            f.select = static_cast<int>(selects_.size()) - 1;
            f.clause = Clause::List;
            // The words skipped above belong to no item.
            return true;
        }
        if (isWord(t, "FROM")) {
            if (s && f.clause == Clause::List) closeItem(*s, i);
            f.clause = Clause::From;
            f.fromItem = i + 1;
            return true;
        }
        if (isAnyWord(t, {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "SET", "VALUES"})) {
            if (s && f.clause == Clause::List) closeItem(*s, i);
            // UNION counts as grouped because its rows no longer map to rows of one table. It
            // marks the SELECT before it, which is the one addRowid examines.
            if (s && isAnyWord(t, {"GROUP", "HAVING", "UNION"})) s->grouped = true;
            f.clause = Clause::Other;
            return true;
        }
        // LEFT and RIGHT can also be function names in a select list, so join words count only
        // within FROM and ON.
        if (f.clause == Clause::From || f.clause == Clause::On) {
            if (isAnyWord(t, {"JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "FULL", "CROSS"})) {
                if (s) s->join = true;
                // fromItem survives the joins read so far, so the left side reaches back to the
                // start of the FROM item and includes them.
                if (isWord(t, "RIGHT") && f.fromItem >= 0) rightJoins_.push_back({f.select, f.fromItem, i});
                f.clause = Clause::From;
                return true;
            }
            if (isWord(t, "ON")) {
                f.clause = Clause::On;
                return true;
            }
        }
        // Only a name followed by a parenthesis is a call; a field that happens to be named like
        // an aggregate does not set the flag.
        if (s && f.clause == Clause::List && isAggregateName(t)) {
            const int after = next(i);
            if (after >= 0 && tokens_[after].type == Tk::LParen) s->aggregate = true;
        }
        if (isWord(t, "LIKE")) {
            // A literal pattern is compiled only to refuse a bad one now. Patterns that come from
            // fields or parameters are not known yet and are not checked here.
            const int after = next(i);
            if (after >= 0 && tokens_[after].type == Tk::String && !like::Pattern::compile(tokens_[after].text))
                detail::fail(errors::kSyntaxError, tokens_[after].text);
        }
        return false;
    }

    // The quoted texts written into number and date fields by INSERT ... VALUES and UPDATE ... SET.
    void findWrittenValues()
    {
        if (target_ < 0) return;
        // The target may be a saved query, which has no column kinds here; its values are left as
        // written.
        const Table* table = shared_.catalog.table(tokens_[target_].text);
        if (!table) return;
        auto mark = [&](int valueStart, int valueEnd, const QString& column) {
            // Only a lone quoted text is marked; an expression or call containing one stays as it
            // is. render does the conversion and raises the type mismatch.
            if (valueEnd - valueStart != 1 || tokens_[valueStart].type != Tk::String) return;
            if (const Column* c = table->column(column)) convertTo_[valueStart] = c->kind;
        };
        const int n = static_cast<int>(tokens_.size());
        if (kind_ == StatementKind::Insert) {
            QStringList columns;
            int i = target_ + 1;
            // Without a column list, the values belong to the table's columns in their declared
            // order.
            if (i < n && tokens_[i].type == Tk::LParen) {
                for (++i; i < n && tokens_[i].type != Tk::RParen; ++i)
                    if (isNameToken(tokens_[i])) columns.append(tokens_[i].text);
            } else {
                for (const Column& c : table->columns) columns.append(c.name);
            }
            while (i < n && !isWord(tokens_[i], "VALUES")) ++i;
            // An INSERT ... SELECT has no VALUES, so the search runs to the end and nothing is
            // marked.
            if (i + 1 >= n || tokens_[i + 1].type != Tk::LParen) return;
            // depth keeps commas inside a nested call from advancing the column. In VALUES (1,
            // f(2, 3), '5') the text '5' therefore meets column index 2.
            int depth = 0, start = i + 2, column = 0;
            for (int k = i + 2; k < n; ++k) {
                const Tk type = tokens_[k].type;
                if (type == Tk::LParen) ++depth;
                if ((type == Tk::Comma && depth == 0) || (type == Tk::RParen && depth == 0)) {
                    // Surplus values have no column and are skipped.
                    if (column < columns.size()) mark(start, k, columns[column]);
                    ++column;
                    start = k + 1;
                    if (type == Tk::RParen) break;
                }
                if (type == Tk::RParen) --depth;
            }
        } else if (kind_ == StatementKind::Update) {
            int i = target_ + 1;
            while (i < n && !isWord(tokens_[i], "SET")) ++i;
            int depth = 0, start = i + 1;
            // k goes one past the last token so that the last assignment is finished even without
            // a WHERE. end is tested first below, which keeps tokens_[n] from being read.
            for (int k = i + 1; k <= n; ++k) {
                const bool end = k == n || (depth == 0 && isWord(tokens_[k], "WHERE"));
                if (k < n && tokens_[k].type == Tk::LParen) ++depth;
                if (k < n && tokens_[k].type == Tk::RParen) --depth;
                if (end || (depth == 0 && tokens_[k].type == Tk::Comma)) {
                    // column = value, the column perhaps qualified
                    int equals = start;
                    while (equals < k && !(tokens_[equals].type == Tk::Symbol && tokens_[equals].text == QLatin1String("=")))
                        ++equals;
                    // The token just before the first equals sign is the column, so T.Price = '3'
                    // looks up Price. Later equals signs belong to the value.
                    if (equals > start && equals < k) mark(equals + 1, k, tokens_[equals - 1].text);
                    start = k + 1;
                }
                if (end) break;
            }
        }
    }

    // Gathers the lower-cased names that a Name token may have without being a parameter: fields
    // of the sources, source names, and aliases given with AS. One set serves the whole statement,
    // subqueries included.
    void collectFieldNames()
    {
        auto add = [&](const QString& name) { fieldNames_.insert(name.toLower()); };
        for (size_t i = 0; i < tokens_.size(); ++i) {
            if (role_[i] == Role::TableSource) {
                const Table* table = shared_.catalog.table(tokens_[i].text);
                for (const Column& c : table->columns) add(c.name);
            } else if (role_[i] == Role::QuerySource) {
                for (const QString& field : shared_.catalog.savedQueryFields(tokens_[i].text)) add(field);
            } else {
                continue;
            }
            add(tokens_[i].text);
            const int after = next(static_cast<int>(i));
            if (after >= 0 && isWord(tokens_[after], "AS") && next(after) >= 0) add(tokens_[next(after)].text);
        }
        for (const Select& s : selects_)
            for (const Item& item : s.items)
                if (!item.alias.isEmpty()) add(item.alias);
    }

    // --- rendering ----------------------------------------------------------------------------

    QString join(int from, int to) const
    {
        QString result;
        bool pendingSpace = false;
        for (int i = from; i < to; ++i) {
            // The space before a cleared token carries over to the next one with text, so removing
            // a token does not run its neighbours together: DELETE * FROM T becomes DELETE FROM T.
            pendingSpace = pendingSpace || tokens_[i].spaceBefore;
            if (out_[i].isEmpty()) continue;
            if (pendingSpace && !result.isEmpty()) result += QLatin1Char(' ');
            result += out_[i];
            pendingSpace = false;
        }
        return result;
    }

    // The expression of an earlier item of the same SELECT whose alias this token names.
    std::optional<QString> aliasExpression(int i) const
    {
        const int s = selectOf_[i];
        const int item = itemOf_[i];
        if (s < 0 || item < 0) return std::nullopt;
        // A name next to a dot is qualified, one after AS is being defined, and one before a
        // parenthesis is a function; none of them refers to an alias.
        const int previous = i - 1, after = next(i);
        if (previous >= 0 && (tokens_[previous].type == Tk::Dot || isWord(tokens_[previous], "AS"))) return std::nullopt;
        if (after >= 0 && (tokens_[after].type == Tk::Dot || tokens_[after].type == Tk::LParen)) return std::nullopt;
        const std::vector<Item>& items = selects_[s].items;
        // Only items before the current one are searched, so an expression is not expanded into
        // itself. In SELECT Price*2 AS Twice, Twice+1 AS More the second item becomes (Price*2)+1;
        // the parentheses keep the precedence. Earlier texts already have their own aliases
        // expanded, so chains work.
        for (int k = 0; k < item && k < static_cast<int>(items.size()); ++k)
            if (items[k].asIndex >= 0 && items[k].alias.compare(tokens_[i].text, Qt::CaseInsensitive) == 0)
                return QLatin1Char('(') + join(items[k].start, items[k].asIndex) + QLatin1Char(')');
        return std::nullopt;
    }

    QString render(int i)
    {
        const Token& t = tokens_[i];
        const int previous = i - 1, after = next(i);
        switch (t.type) {
        case Tk::Word:
            // The role comes first, so a source whose name matches an item's alias is not replaced
            // by that item's expression.
            if (role_[i] == Role::QuerySource) return querySource(t.text);
            if (role_[i] == Role::TableSource) return t.text;
            // ISNULL is a postfix operator in SQLite, so the call form goes to jet_isnull. Neither
            // this nor jet_round below is built into SQLite; both must be registered on the
            // connection.
            if (isWord(t, "IsNull") && after >= 0 && tokens_[after].type == Tk::LParen) return QStringLiteral("jet_isnull");
            if (isWord(t, "Round") && after >= 0 && tokens_[after].type == Tk::LParen) return QStringLiteral("jet_round");
            if (auto inlined = aliasExpression(i)) return *inlined;
            return t.text;
        case Tk::Name:
            if (role_[i] == Role::QuerySource) return querySource(t.text);
            if (role_[i] == Role::TableSource) return quoteIdentifier(t.text);
            if (auto inlined = aliasExpression(i)) return *inlined;
            // A Name that is qualified, defined by AS or known as a field is an identifier. What
            // is left can only be a parameter, so a misspelt field written this way also becomes
            // one.
            if ((previous >= 0 && (tokens_[previous].type == Tk::Dot || isWord(tokens_[previous], "AS"))) ||
                (after >= 0 && tokens_[after].type == Tk::Dot) || fieldNames_.contains(t.text.toLower()))
                return quoteIdentifier(t.text);
            return parameter(i);
        case Tk::String:
            // Set by findWrittenValues: the text is written in the stored form of its column's
            // kind, or refused when it does not fit that kind.
            if (convertTo_[i]) {
                const auto stored = storage::toStored(Value(t.text), *convertTo_[i]);
                if (!stored) detail::fail(errors::kTypeMismatch);
                return storage::sqliteLiteral(*stored);
            }
            return textLiteral(t.text);
        case Tk::Date:
            return dateLiteralToIso(t.text);
        case Tk::Number:
            // SQLite reads a number beyond the largest one as infinity; no field may hold it. Both it and
            // QString read the point whatever the user's locale.
            if (!std::isfinite(t.text.toDouble())) detail::fail(errors::kTypeMismatch);
            return t.text;
        case Tk::Star:
            // DELETE * FROM and DELETE Table.* FROM name no fields in SQLite.
            if (previous == 0 && kind_ == StatementKind::Delete) return QString();
            // In DELETE T.* FROM T the star is token 3, after the name at 1 and the dot at 2. Both
            // have been rendered already, so they are cleared here.
            if (kind_ == StatementKind::Delete && previous == 2 && tokens_[1].type != Tk::Dot && tokens_[2].type == Tk::Dot) {
                out_[1].clear();
                out_[2].clear();
                return QString();
            }
            return t.text;
        default:
            return t.text;
        }
    }

    QString parameter(int i)
    {
        const int number = shared_.parameterNumber(tokens_[i].text);
        const Column* field = comparedField(i);
        // SQL numbers start at 1, while dateParameters holds positions from 0. One comparison with
        // a date field is enough to mark a parameter that is used several times.
        if (field && field->kind == ColumnKind::Date) shared_.dateParameters.insert(number - 1);
        return QLatin1Char('?') + QString::number(number);
    }

    // The field that the value at i is compared with: "field op value", "value op field",
    // "field Between value And ..." and "field Between ... And value", the field and the value
    // perhaps in parentheses; nullptr when there is none.
    const Column* comparedField(int value) const
    {
        const int n = static_cast<int>(tokens_.size());
        auto isComparison = [](const Token& t) {
            return t.type == Tk::Symbol && QStringList{QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
                                                       QStringLiteral(">="), QStringLiteral("<>")}
                                               .contains(t.text);
        };
        // Widens the range over matching parentheses around the value, so i and last end up at the
        // outermost pair.
        int i = value, last = value;
        while (i > 0 && last + 1 < n && tokens_[i - 1].type == Tk::LParen && tokens_[last + 1].type == Tk::RParen) --i, ++last;
        int before = i - 1;
        // For the upper bound, steps from And back to Between; this works when the lower bound is
        // a single token.
        if (before >= 2 && isWord(tokens_[before], "And") && isWord(tokens_[before - 2], "Between")) before -= 2;
        if (before >= 1 && (isComparison(tokens_[before]) || isWord(tokens_[before], "Between"))) {
            // In (T.Due) >= v, the operator is token 5; stripping the closing parenthesis leaves
            // end at 4, the dot at 2 gives start 1, and token 0 must be the matching opening one.
            int end = before, parentheses = 0;
            while (end > 0 && tokens_[end - 1].type == Tk::RParen) --end, ++parentheses;
            const int start = end >= 3 && tokens_[end - 2].type == Tk::Dot ? end - 3 : end - 1;
            if (start - parentheses >= 0 && enclosed(start - parentheses, start, Tk::LParen)) return field(start, end);
        }
        // The same search to the right, for a value written before the field.
        if (last + 2 < n && isComparison(tokens_[last + 1])) {
            int start = last + 2, parentheses = 0;
            while (start < n && tokens_[start].type == Tk::LParen) ++start, ++parentheses;
            const int end = start + 2 < n && tokens_[start + 1].type == Tk::Dot ? start + 3 : start + 1;
            if (end + parentheses <= n && enclosed(end, end + parentheses, Tk::RParen)) return field(start, end);
        }
        return nullptr;
    }

    // An empty range passes, which is the case of a field without parentheses.
    bool enclosed(int from, int to, Tk parenthesis) const
    {
        for (int k = from; k < to; ++k)
            if (tokens_[k].type != parenthesis) return false;
        return true;
    }

    // The field named by the tokens from start to end: "name" or "source.name", the source being
    // a table of the statement by its name or alias.
    const Column* field(int start, int end) const
    {
        if (start < 0 || !isNameToken(tokens_[end - 1])) return nullptr;
        const QString& name = tokens_[end - 1].text;
        const bool qualified = end - start == 3;
        if (qualified && !isNameToken(tokens_[start])) return nullptr;
        // An unqualified name goes to the first table, in the order of the text, that has such a
        // column. Saved queries are passed over, so a comparison with one of their fields finds
        // nothing.
        for (size_t k = 0; k < tokens_.size(); ++k) {
            if (role_[k] != Role::TableSource) continue;
            if (qualified && sourceReference(static_cast<int>(k)).compare(tokens_[start].text, Qt::CaseInsensitive) != 0) continue;
            if (const Column* c = shared_.catalog.table(tokens_[k].text)->column(name)) return c;
        }
        return nullptr;
    }

    // The name a source is called by in the statement: its alias, or its own name.
    QString sourceReference(int source) const
    {
        const int after = next(source);
        if (after >= 0) {
            if (isWord(tokens_[after], "AS") && next(after) >= 0) return tokens_[next(after)].text;
            // An alias may follow without AS, but so may a keyword: in Orders o the name is o,
            // while in Orders WHERE it stays Orders.
            if (isNameToken(tokens_[after]) && !isJoinWord(tokens_[after]) &&
                !isAnyWord(tokens_[after], {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "ON", "SET", "VALUES"}))
                return tokens_[after].text;
        }
        return tokens_[source].text;
    }

    // The kept table becomes a query of it that sums its rows per group (GroupBeforeJoin.h); the
    // WHERE, which names its fields alone, goes inside, and the grouped fields that its key
    // decides leave the GROUP BY.
    void groupBeforeJoin(const GroupBeforeJoin& g)
    {
        QStringList keys;
        for (const QString& key : g.keys) keys.append(quoteIdentifier(key));
        QStringList fields = keys;
        // The aggregate keeps its field's name, so the outer query can go on naming the field.
        // Summing Total by CustomerId selects "CustomerId" and the sum of "Total" AS "Total".
        for (const GroupBeforeJoin::Aggregate& a : g.aggregates)
            fields.append(QStringLiteral("%1(%2) AS %2").arg(a.function, quoteIdentifier(a.field)));
        QString inner = QStringLiteral("SELECT %1 FROM %2").arg(fields.join(QStringLiteral(", ")), join(g.operandStart, g.operandEnd));
        if (g.whereStart >= 0) {
            // The WHERE is copied inside before its tokens are cleared; the operand was read above
            // for the same reason.
            inner += QLatin1Char(' ') + join(g.whereStart, g.whereEnd);
            for (int i = g.whereStart; i < g.whereEnd; ++i) out_[i].clear();
        }
        inner += QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", "));
        for (int i = g.operandStart; i < g.operandEnd; ++i) out_[i].clear();
        // Drops everything from here to the statement's end, so a grouping must be reported only
        // when nothing that is still needed follows trailingGroups.
        for (int i = g.trailingGroups; i < static_cast<int>(tokens_.size()); ++i) out_[i].clear();
        // Written last, because this position lies in the range just cleared.
        out_[g.operandStart] = QStringLiteral("(%1) AS %2").arg(inner, quoteIdentifier(g.reference));
    }

    // SELECT *, alone or beside other items.
    bool listsAllFields(int select) const
    {
        if (select < 0) return false;
        // Only a bare star, an item of one token, counts; T.* has three.
        for (const Item& item : selects_[select].items)
            if (item.end - item.start == 1 && tokens_[item.start].type == Tk::Star) return true;
        return false;
    }

    void turnRightJoin(const RightJoin& r)
    {
        const int n = static_cast<int>(tokens_.size());
        int rightStart = r.keyword + 1;
        if (rightStart < n && isWord(tokens_[rightStart], "OUTER")) ++rightStart;
        // When the expected JOIN, or the ON further down, is not there, the join is left as it was
        // written.
        if (rightStart >= n || !isWord(tokens_[rightStart], "JOIN")) return;
        ++rightStart;
        const int rightEnd = operandEnd(tokens_, rightStart);
        if (rightEnd >= n || !isWord(tokens_[rightEnd], "ON")) return;
        int end = rightEnd + 1;
        // The condition ends at depth 0 before a comma, another join or the next clause, or at the
        // parenthesis that closes the group around the join.
        for (int depth = 0; end < n; ++end) {
            const Token& t = tokens_[end];
            if (t.type == Tk::LParen) ++depth;
            if (t.type == Tk::RParen && --depth < 0) break;
            if (depth == 0 && (t.type == Tk::Comma || isJoinWord(tokens_[end]) ||
                               isAnyWord(t, {"WHERE", "GROUP", "ORDER", "HAVING", "UNION"})))
                break;
        }
        // A left side that is itself a join needs parentheses, or it would group differently: A
        // INNER JOIN B ON x RIGHT JOIN C ON y becomes C LEFT JOIN (A INNER JOIN B ON x) ON y.
        const bool single = operandEnd(tokens_, r.leftStart) == r.keyword;
        const QString left = join(r.leftStart, r.keyword);
        const QString turned = join(rightStart, rightEnd) + QStringLiteral(" LEFT JOIN ") +
                               (single ? left : QLatin1Char('(') + left + QLatin1Char(')')) + QLatin1Char(' ') +
                               join(rightEnd, end);
        // The pieces were copied above, so their tokens can be emptied and the first one made to
        // hold the whole join.
        for (int i = r.leftStart; i < end; ++i) out_[i].clear();
        out_[r.leftStart] = turned;
    }

    QString querySource(const QString& name)
    {
        // A saved query is translated on first use only; later uses just name it.
        if (!shared_.hasCte(name)) {
            for (const QString& open : shared_.inProgress)
                if (open.compare(name, Qt::CaseInsensitive) == 0) detail::fail(errors::kCircularReference, name);
            shared_.inProgress.append(name);
            StatementTranslator nested(shared_, shared_.catalog.savedQuery(name).value_or(QString()));
            if (nested.kind() != StatementKind::Select) detail::fail(errors::kInvalidStatement);
            // body runs before the query is added, so the saved queries it names are already in
            // ctes. No row id is asked for, as nothing writes back through a nested query.
            QString nestedBody = nested.body(false, nullptr);
            shared_.inProgress.removeLast();
            shared_.ctes.emplace_back(name, std::move(nestedBody));
        }
        return quoteIdentifier(name);
    }

    // A plain SELECT of one table gets its row id as a last, hidden field, so that a dynaset can
    // write back to the row.
    void addRowid(QString* updatableTable)
    {
        if (selects_.empty()) return;
        // The statement starts with its outermost SELECT, so that one is first in selects_. The
        // conditions below leave only selects whose rows each stem from one row of one table.
        const Select& s = selects_.front();
        if (s.depth != 0 || s.sourceCount != 1 || s.join || s.grouped || s.distinct || s.aggregate || s.lastListToken < 0 ||
            role_[s.firstSource] != Role::TableSource)
            return;
        const int source = s.firstSource;
        // Uses the alias if there is one, since SQLite does not accept the table's own name once
        // it has been aliased.
        out_[s.lastListToken] +=
            QStringLiteral(", %1.rowid AS %2").arg(quoteIdentifier(sourceReference(source)), QLatin1String(kRowidField));
        // Taken from the catalogue, so the spelling is the table's own and not the statement's. It
        // is left unset when the result cannot be written back.
        if (updatableTable) *updatableTable = shared_.catalog.table(tokens_[source].text)->name;
    }

    Shared& shared_;
    std::vector<Token> tokens_;
    StatementKind kind_ = StatementKind::Select;
    std::vector<Select> selects_;
    std::vector<RightJoin> rightJoins_;
    std::vector<Role> role_;
    std::vector<int> selectOf_;
    std::vector<int> itemOf_;
    std::vector<std::optional<ColumnKind>> convertTo_;
    std::vector<QString> out_;
    QSet<QString> fieldNames_;
    int target_ = -1;  // the table an INSERT, UPDATE or DELETE writes
};

}  // namespace

Translation translate(const QString& jetSql, Catalog& catalog, bool withRowid, GroupBeforeJoinRewrite groupBeforeJoin)
{
    Shared shared{catalog, groupBeforeJoin, {}, {}, {}, {}};
    StatementTranslator statement(shared, jetSql);
    Translation result;
    result.kind = statement.kind();
    // Must run before shared is read: rendering is what fills in the saved queries, the parameters
    // and the date positions.
    const QString body = statement.body(withRowid, &result.updatableTable);
    if (!shared.ctes.empty()) {
        QStringList parts;
        for (const auto& [name, text] : shared.ctes) parts.append(quoteIdentifier(name) + QStringLiteral(" AS (") + text + QLatin1Char(')'));
        // SQLite accepts WITH before INSERT, UPDATE and DELETE as well as SELECT, so the statement
        // kind does not matter here.
        result.sql = QStringLiteral("WITH ") + parts.join(QStringLiteral(", ")) + QLatin1Char(' ') + body;
    } else {
        result.sql = body;
    }
    result.parameters = shared.parameters;
    // Spreads the set into one flag per parameter, in the same order: two parameters with position
    // 1 in the set give false, true.
    for (int i = 0; i < result.parameters.size(); ++i) result.dateParameters.push_back(shared.dateParameters.contains(i));
    return result;
}

}  // namespace jet::sql
