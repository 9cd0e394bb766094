/*
 * Tests whether a grouped SELECT over an outer join can have the kept table grouped before the
 * join, and records the token positions and fields needed for it. The clauses are located first,
 * then FROM names the two tables, which the reading of fields depends on. GROUP BY then gives the
 * keys that the select list is judged by. The tokens are only read, and the first thing outside
 * the rule ends the search with nullopt.
 */
#include "platform/jet/GroupBeforeJoin.h"

namespace jet::sql {

namespace {

// The reference is what qualifies the table's fields in the statement: its alias, or its own name
// when it has none.
struct Source {
    const Table* table = nullptr;
    QString reference;
};

// Kept is the table whose rows the outer join retains even without a match. None is a token that
// names no field of either table, such as an operator, and is passed over; Unknown looks like a
// field but cannot be placed, and refuses the statement.
enum class Side { None, Kept, Other, Unknown };

// A field named at some token: which source it belongs to, its name, and how many tokens name it.
struct Reference {
    Side side = Side::None;
    QString field;
    int length = 0;
};

struct Clauses {
    int from = -1;
    int where = -1;
    int group = -1;
};

// The positions of the statement's clauses; nullopt when it has a clause or a subquery that the
// rule does not take.
std::optional<Clauses> clausesOf(const std::vector<Token>& tokens)
{
    const int n = static_cast<int>(tokens.size());
    if (n < 2 || !isWord(tokens[0], "SELECT") || isAnyWord(tokens[1], {"DISTINCT", "DISTINCTROW", "TOP", "ALL"})) return std::nullopt;
    Clauses c;
    int depth = 0;
    for (int i = 1; i < n; ++i) {
        const Token& t = tokens[i];
        if (t.type == Tk::LParen) {
            // A subquery is refused at any depth, before its own FROM or WHERE could be taken for
            // the statement's.
            if (i + 1 < n && isWord(tokens[i + 1], "SELECT")) return std::nullopt;
            ++depth;
        } else if (t.type == Tk::RParen) {
            --depth;
        } else if (depth == 0) {
            // Looked for outside parentheses only, as are the clause words below.
            if (isAnyWord(t, {"HAVING", "ORDER", "UNION", "INTO"})) return std::nullopt;
            if (isWord(t, "FROM") && c.from < 0) c.from = i;
            else if (isWord(t, "WHERE") && c.where < 0) c.where = i;
            else if (isWord(t, "GROUP") && c.group < 0 && i + 1 < n && isWord(tokens[i + 1], "BY")) c.group = i;
        }
    }
    // A missing GROUP BY is caught by the same comparison as a misplaced one: with from = 4 and
    // group = -1, group < from.
    if (c.from < 0 || c.group < c.from || (c.where >= 0 && (c.where < c.from || c.where > c.group))) return std::nullopt;
    return c;
}

// A table named alone, with or without its alias.
std::optional<Source> tableOperand(const std::vector<Token>& tokens, int start, int end, Catalog& catalog)
{
    // One to three tokens cover "Orders", "Orders o" and "Orders AS o"; in each the last token is
    // the reference.
    if (end - start < 1 || end - start > 3 || !isNameToken(tokens[start])) return std::nullopt;
    Source source;
    source.table = catalog.table(tokens[start].text);
    if (!source.table) return std::nullopt;
    source.reference = tokens[end - 1].text;
    return source;
}

class Rule {
public:
    Rule(const std::vector<Token>& tokens, Catalog& catalog) : tokens_(tokens), catalog_(catalog) {}

    std::optional<GroupBeforeJoin> find()
    {
        const auto clauses = clausesOf(tokens_);
        if (!clauses) return std::nullopt;
        const int fromEnd = clauses->where >= 0 ? clauses->where : clauses->group;
        const auto joinField = readFrom(clauses->from + 1, fromEnd);
        if (!joinField) return std::nullopt;
        if (clauses->where >= 0) {
            result_.whereStart = clauses->where;
            result_.whereEnd = clauses->group;
            // A condition on the other table's fields can be judged only after the join, too late
            // for rows that are already grouped.
            if (!onlyKeptFields(clauses->where + 1, clauses->group)) return std::nullopt;
        }
        // The order matters: readGroups fills the keys that the next two tests use. The join field
        // must be among them, or one group could hold rows that join to different rows of the
        // other table.
        if (!readGroups(clauses->group + 2, static_cast<int>(tokens_.size())) || !result_.keys.contains(*joinField, Qt::CaseInsensitive) ||
            !readList(1, clauses->from))
            return std::nullopt;
        return result_;
    }

private:
    // Needs kept_ and other_ set by readFrom. "a.x" has length 3 and "x" has length 1, and callers
    // step over that many tokens, so that the x of a.x is not read again on its own. The field
    // comes back in the table's own spelling.
    Reference referenceAt(int i) const
    {
        const int n = static_cast<int>(tokens_.size());
        const Token& t = tokens_[i];
        // A name after AS is a name given to a result, not a field that is read.
        if (!isNameToken(t) || (i > 0 && isWord(tokens_[i - 1], "AS"))) return {};
        if (i + 1 < n && tokens_[i + 1].type == Tk::Dot) {
            if (i + 2 >= n || !isNameToken(tokens_[i + 2])) return {Side::Unknown, QString(), 2};
            const QString& field = tokens_[i + 2].text;
            for (const auto& [side, source] : {std::pair{Side::Kept, &kept_}, std::pair{Side::Other, &other_}})
                if (source->reference.compare(t.text, Qt::CaseInsensitive) == 0) {
                    const Column* column = source->table->column(field);
                    return column ? Reference{side, column->name, 3} : Reference{Side::Unknown, QString(), 3};
                }
            return {Side::Unknown, QString(), 3};
        }
        if (i + 1 < n && tokens_[i + 1].type == Tk::LParen) return {};
        const Column* inKept = kept_.table->column(t.text);
        const Column* inOther = other_.table->column(t.text);
        // A bare name that both tables have cannot be placed, so it refuses the statement.
        if (inKept && inOther) return {Side::Unknown, QString(), 1};
        if (inKept) return {Side::Kept, inKept->name, 1};
        if (inOther) return {Side::Other, inOther->name, 1};
        return {};
    }

    // FROM first LEFT JOIN second ON a.x = b.y, or FROM first RIGHT JOIN second ON ...; gives the
    // kept table's join field when the other table is joined on its key.
    std::optional<QString> readFrom(int start, int end)
    {
        const int firstEnd = operandEnd(tokens_, start);
        if (firstEnd >= end) return std::nullopt;
        const auto first = tableOperand(tokens_, start, firstEnd, catalog_);
        int i = firstEnd;
        const bool right = isWord(tokens_[i], "RIGHT");
        if (!right && !isWord(tokens_[i], "LEFT")) return std::nullopt;
        if (++i < end && isWord(tokens_[i], "OUTER")) ++i;
        if (i >= end || !isWord(tokens_[i], "JOIN")) return std::nullopt;
        const int secondStart = ++i;
        const int secondEnd = operandEnd(tokens_, secondStart);
        if (secondEnd >= end || !isWord(tokens_[secondEnd], "ON")) return std::nullopt;
        const auto second = tableOperand(tokens_, secondStart, secondEnd, catalog_);
        if (!first || !second || first->reference.compare(second->reference, Qt::CaseInsensitive) == 0) return std::nullopt;
        // A RIGHT JOIN keeps the second table, so the roles and the operand's positions swap.
        kept_ = right ? *second : *first;
        other_ = right ? *first : *second;
        result_.operandStart = right ? secondStart : start;
        result_.operandEnd = right ? secondEnd : firstEnd;
        result_.reference = kept_.reference;

        // Outer parentheses are peeled off from both ends, so that ((a.x = b.y)) is read like a.x
        // = b.y.
        int a = secondEnd + 1, b = end;
        while (b - a > 2 && tokens_[a].type == Tk::LParen && tokens_[b - 1].type == Tk::RParen) ++a, --b;
        // Two qualified fields and the sign make 3 + 1 + 3 = 7 tokens, so a further condition
        // joined by AND is refused.
        if (b - a != 7 || tokens_[a + 3].type != Tk::Symbol || tokens_[a + 3].text != QLatin1String("=")) return std::nullopt;
        const Reference left = referenceAt(a), rightSide = referenceAt(a + 4);
        if (left.length != 3 || rightSide.length != 3) return std::nullopt;
        const Reference& keptField = left.side == Side::Kept ? left : rightSide;
        const Reference& key = left.side == Side::Kept ? rightSide : left;
        // Two fields of the same table fail here, whichever way they were assigned above. With the
        // other table joined on its key, a row of the kept table meets at most one row there, so
        // the join does not repeat rows and swell a sum.
        if (keptField.side != Side::Kept || key.side != Side::Other || !other_.table->column(key.field)->autoKey) return std::nullopt;
        return keptField.field;
    }

    bool onlyKeptFields(int start, int end) const
    {
        for (int i = start; i < end; ++i) {
            const Reference r = referenceAt(i);
            if (r.side != Side::None && r.side != Side::Kept) return false;
            // The loop adds the last step itself: after a.x at 10, i becomes 12 and then 13.
            if (r.length > 0) i += r.length - 1;
        }
        return true;
    }

    // GROUP BY: fields only, those of the kept table being its keys.
    bool readGroups(int start, int end)
    {
        result_.trailingGroups = end;
        for (int i = start; i < end;) {
            const Reference r = referenceAt(i);
            if (r.side != Side::Kept && r.side != Side::Other) return false;
            if (r.side == Side::Kept) {
                if (!result_.keys.contains(r.field, Qt::CaseInsensitive)) result_.keys.append(r.field);
                // Ends up just past the last field of the kept table. With a.x at 20 to 22, a
                // comma at 23 and b.y from 24, it is 23, and what follows names fields of the
                // other table alone.
                result_.trailingGroups = i + r.length;
            }
            i += r.length;
            // A field must be followed by a comma or the end, which refuses an expression such as
            // x + 1.
            if (i < end && tokens_[i].type != Tk::Comma) return false;
            ++i;
        }
        return true;
    }

    // The fields of the kept table: a key anywhere, any other field inside Sum, Min or Max alone.
    bool readList(int start, int end)
    {
        for (int i = start; i < end; ++i) {
            // * or T.* would name the fields of the query put in the kept table's place.
            if (tokens_[i].type == Tk::Star && (i == start || tokens_[i - 1].type == Tk::Comma || tokens_[i - 1].type == Tk::Dot))
                return false;
            if (isAggregateName(tokens_[i]) && i + 1 < end && tokens_[i + 1].type == Tk::LParen) {
                // A sum of sums, a least of leasts and a greatest of greatests come out the same
                // after the earlier grouping. A count or an average would see one row where there
                // had been several.
                if (!isAnyWord(tokens_[i], {"SUM", "MIN", "MAX"})) return false;
                const Reference r = referenceAt(i + 2);
                // For Sum(a.x) at 3 the field starts at 5 and the closing parenthesis must be at
                // 8. Sum(x * 2) has another token there and is refused.
                const int close = i + 2 + r.length;
                if (r.side != Side::Kept || close >= end || tokens_[close].type != Tk::RParen || !addAggregate(tokens_[i].text, r.field))
                    return false;
                i = close;
                continue;
            }
            const Reference r = referenceAt(i);
            // Fields of the other table pass here, as do kept fields that are keys. Any other kept
            // field has no single value within a group.
            if (r.side == Side::Unknown || (r.side == Side::Kept && !result_.keys.contains(r.field, Qt::CaseInsensitive))) return false;
            if (r.length > 0) i += r.length - 1;
        }
        return true;
    }

    bool addAggregate(const QString& function, const QString& field)
    {
        // A key inside an aggregate is refused, so that a field is either a key or an aggregate,
        // not both.
        if (result_.keys.contains(field, Qt::CaseInsensitive)) return false;
        // A field is recorded once, with one function: a second Sum(x) is accepted without a new
        // entry, while Max(x) beside Sum(x) refuses the statement.
        for (const GroupBeforeJoin::Aggregate& a : result_.aggregates)
            if (a.field.compare(field, Qt::CaseInsensitive) == 0) return a.function.compare(function, Qt::CaseInsensitive) == 0;
        result_.aggregates.push_back({function, field});
        return true;
    }

    const std::vector<Token>& tokens_;
    Catalog& catalog_;
    Source kept_;
    Source other_;
    GroupBeforeJoin result_;
};

}  // namespace

std::optional<GroupBeforeJoin> findGroupBeforeJoin(const std::vector<Token>& tokens, Catalog& catalog)
{
    // Each call makes a new Rule, since find() gathers its result in members that it does not
    // clear.
    return Rule(tokens, catalog).find();
}

}  // namespace jet::sql
