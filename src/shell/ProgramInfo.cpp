/*
 * Builds the version text and the main window's caption from the version constants.
 */
#include "shell/ProgramInfo.h"

namespace shell {

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

QString MainCaption(bool changeNamePACU)
{
    // With true and version 1.0.0 the caption reads "Halcyra - PACU 1.0.0"; the prefix's trailing
    // space separates the version.
    const QString prefix
        = changeNamePACU ? QStringLiteral("Halcyra - PACU ") : QStringLiteral("Halcyra - Recovery Room ");
    return prefix + VersionText();
}

QString ApplicationName()
{
    return QStringLiteral("Halcyra - Recovery Room");
}

} // namespace shell
