/*
 * Sets up the route window from the wide layout with column 4 headed "Route", its own caption and
 * opening prompt, and a STAT cell that keeps typed text after a wrong entry.
 */
#include "requests/frmPHEntrywithRouting.h"

using namespace requests;

namespace {

RequestEntryLayout routeLayout()
{
    RequestEntryLayout l = frmPHEntrywithDosage::wideLayout(QStringLiteral("Route"));
    l.caption = QStringLiteral("Pharmacy Request Entry");
    l.openingPrompt
        = QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>.");
    l.statKeepsTypedText = true;
    return l;
}

} // namespace

frmPHEntrywithRouting::frmPHEntrywithRouting()
    : frmPHEntrywithDosage(routeLayout())
{
    setObjectName(QStringLiteral("frmPHEntrywithRouting"));
}

RequestLine frmPHEntrywithRouting::lineAt(int row) const
{
    RequestLine line = frmPHEntrywithDosage::lineAt(row);
    // The dosage window sends column 4 as the frequency; dropping it here keeps the typed route
    // out of the request.
    line.frequency.reset();
    return line;
}
