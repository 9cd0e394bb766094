#pragma once
// Totals of one table kept by an outer join to the table its key field points to, such as the
// stock sums of entries or exits per product with the product's code, name and weight:
//
//   SELECT M.k, O.a, Sum(M.x) AS s FROM O RIGHT JOIN M ON O.key = M.k WHERE <M only> GROUP BY M.k, O.a
//
// SQLite would join every row of M to O and then sort the joined rows by all the grouped fields.
// Each row of M meets at most one row of O (O.key is O's own key), and M.k is grouped, so the
// groups are those of M's grouped fields alone: M's rows may be summed first, then joined. The
// translation puts in M's place a query of M that does so, named as M was and giving each summed
// field under its own name, so the rest of the statement reads as written:
//
//   FROM O RIGHT JOIN (SELECT k, Sum(x) AS x FROM M WHERE <M only> GROUP BY k) AS M ON ...
//
// The outer Sum, Min or Max then meets one value per group, which gives that value. The grouped
// fields of O after the last of M's leave the GROUP BY: M's fields decide them, and the groups
// come out in the same order. Only that shape is taken: no other aggregate (Count would count 1),
// no field of M outside the grouped ones but inside Sum, Min or Max alone, no WHERE on O, no
// HAVING, ORDER BY or subquery. Internal to the layer.
#include "platform/jet/JetSql.h"
#include "platform/jet/SqlTokens.h"

namespace jet::sql {

struct GroupBeforeJoin {
    struct Aggregate {
        QString function;  // as written: Sum, Min or Max
        QString field;
    };
    int operandStart = 0;  // M as written in FROM, with its alias
    int operandEnd = 0;
    QString reference;     // the name the statement calls M by
    int whereStart = -1;   // the WHERE keyword, -1 when there is none
    int whereEnd = -1;     // the GROUP keyword after it
    QStringList keys;      // M's grouped fields, the join field among them
    int trailingGroups = -1;  // the grouped fields of O after the last of M's: to the end
    std::vector<Aggregate> aggregates;
};

std::optional<GroupBeforeJoin> findGroupBeforeJoin(const std::vector<Token>& tokens, Catalog& catalog);

}  // namespace jet::sql
