// The receivable patient: the discharged patient or out-patient whose account
// the receivable update posts late charges to. It is kept apart from the
// workspace's current patient: picking and loading a receivable patient never
// changes the workspace's patient variables.
#pragma once

#include <QString>

namespace receivables {

struct ReceivablePatient
{
    QString HospNum; // ReceivableHospNum
    QString IDNum; // ReceivableIDNum: admission or visit number
    QString CompanyName; // ReceivableCompanyName: company of the account, or "PERSONAL"
    QString Membership; // ReceivableMembership
    QString AdmType; // ReceivableAdmType

    void clear() { *this = {}; }
    bool picked() const { return !HospNum.isEmpty() && !IDNum.isEmpty(); }
};

// The module's receivable patient.
ReceivablePatient& receivablePatient();

} // namespace receivables
