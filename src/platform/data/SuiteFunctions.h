// What the embedded suite database adds to SQLite so that statements written
// for SQL Server behave the same:
//   collation SUITE  text equality and order without regard to case (Unicode
//                    case folding) and ignoring trailing blanks ('RR ' = 'rr');
//                    every text column of the schema is declared with it
//   LIKE             case-folded; '%', '_' and ESCAPE; blanks at the end of the
//                    pattern count, blanks at the end of the value may be left
//                    over ('abc  ' LIKE 'abc' is true, 'abc' LIKE 'abc ' is not)
//   like_prefix(p)   the text of a LIKE pattern before its first '%' or '_':
//                    every value the pattern matches sorts from that text up
//                    to that text || char(1114111), a range an index serves
//                    (the LIKE itself cannot use one under this collation)
//   GETDATE()        the suite clock as 'YYYY-MM-DD HH:MM:SS' (suite::clock())
//   HOST_NAME()      the workstation name (suite::workstationName())
//   todate(text)     a date text in any form the program sends (DateText.h)
//                    -> 'YYYY-MM-DD HH:MM:SS'; NULL or blank text -> NULL; a
//                    text that is no date raises an error (nothing is stored
//                    silently wrong)
#pragma once

struct sqlite3;

namespace suite {

// Registers the collation and functions on one connection; false on failure.
bool registerSqlFunctions(sqlite3* db);

// The SUITE collation on UTF-8 texts: <0, 0, >0.
int compareSuiteText(const char* a, int lengthA, const char* b, int lengthB);

} // namespace suite
