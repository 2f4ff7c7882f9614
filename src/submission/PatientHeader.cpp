#include "submission/PatientHeader.h"

#include "workspace/frmFinal.h"

#include <QLineEdit>

namespace submission {

PatientHeader HeaderOf(const frmFinal& workspace)
{
    PatientHeader header;
    header.HospNum = workspace.txtPno->text();
    header.IDNum = workspace.txtId->text();
    header.PatientName = workspace.txtPatient->text();
    header.Age = workspace.txtAge->text();
    header.Sex = workspace.txtSex->text();
    header.Room = workspace.txtRoom->text();
    return header;
}

} // namespace submission
