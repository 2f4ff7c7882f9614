// Rewrites the SQL the program shares with SQL Server into SQLite's dialect.
//
// Only these forms change; everything else passes through byte for byte:
//   DB..obj, DB.dbo.obj, "DB.. obj" (any case)      -> DB.obj
//   isnull(a, b) (any case)                          -> ifnull(a, b) COLLATE SUITE
//       (SQL Server compares every text with the database collation; SQLite
//        would compare a function result as plain bytes)
//   SELECT [DISTINCT] TOP n ... / TOP (n)            -> SELECT [DISTINCT] ... LIMIT n
//       at the end of that SELECT's level (its parentheses or statement); a TOP
//       select followed by UNION/EXCEPT/INTERSECT is wrapped as a subquery so
//       that the limit stays its own
//   DELETE name ... (no FROM) at a statement's start -> DELETE FROM name ...
// String literals, quoted identifiers ("x", [x], `x`) and comments are never
// touched, so a value such as 'a..b' or 'TOP 1' stays as written.
//
// TOP needs a literal count: TOP ?, TOP n PERCENT and WITH TIES raise
// data::Error, as they have no SQLite form.
#pragma once

#include <QString>

namespace data {

QString rewriteForSqlite(const QString& sql);

} // namespace data
