// The program's name, version and the texts built from them.
#pragma once

#include <QString>

namespace shell {

// Major, minor and revision of the program's version.
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 0;

// "1.0.0": the three numbers, each a plain integer, joined by ".".
QString VersionText();

// The main window's caption: "Halcyra - Recovery Room " or, when the station
// goes by the name PACU, "Halcyra - PACU ", followed by the version. Built
// afresh on every call from its base text.
QString MainCaption(bool changeNamePACU);

// The application's name (the title of boxes that carry none of their own).
QString ApplicationName();

} // namespace shell
