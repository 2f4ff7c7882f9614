// The ProgIDs of the suite's outside components, as the program creates them.
#pragma once

#include <QString>
#include <QStringList>

namespace components::progid {

// Each text is passed exactly as written when the matching component is created, so any change to
// the spelling changes which component is asked for.
inline const QString CurrentUser = QStringLiteral("Halcyra_User.clsCurrentuser");
inline const QString ListGeneric = QStringLiteral("Quenlow.clsListGeneric");
inline const QString ListDrugs = QStringLiteral("Tessivar.clsListDrugs");
// The patient-search component passes this ProgID to its base when it is constructed.
inline const QString PatientSearch = QStringLiteral("Corvane.clsPatientSearch");
inline const QString Drug = QStringLiteral("Omberlin.clsDrug");
inline const QString LabResultViewer = QStringLiteral("Farrowel.Labresultviewer");
inline const QString KeyPress = QStringLiteral("Brindavo.KeyPress");
inline const QString CodeSearch = QStringLiteral("Zemmick.clsCodeSearch");
inline const QString IcdCodeSearch = QStringLiteral("Nosolar.ICDCodeSearch");
inline const QString NurseRequest = QStringLiteral("Wendimar.clsRequest");
inline const QString NurseResults = QStringLiteral("Wendimar.clsResults");
inline const QString NurseConfinementResults = QStringLiteral("Wendimar.clsConfinementResults");
inline const QString NurseConfinement = QStringLiteral("Wendimar.clsConfinement");
inline const QString ChargeSlip = QStringLiteral("Ferrosk.clsChargeSlip");
inline const QString IssuedMedicines = QStringLiteral("Galdine.clsIssuedMedicines");
inline const QString Patient = QStringLiteral("Hubrel.Patient");

// Every ProgID the program creates (sixteen: Brindavo.KeyPress and
// Tessivar.clsListDrugs serve two components each).
inline QStringList all()
{
    // There is one entry for each of the sixteen constants above, in the order they are declared,
    // and no text appears twice. The list is built anew on each call.
    return { CurrentUser, ListGeneric, ListDrugs, PatientSearch, Drug, LabResultViewer, KeyPress, CodeSearch,
        IcdCodeSearch, NurseRequest, NurseResults, NurseConfinementResults, NurseConfinement, ChargeSlip,
        IssuedMedicines, Patient };
}

} // namespace components::progid
