/*
 * Copies the six patient texts from the workspace into a PatientHeader field by field, reading
 * workspace.patient() only once so all six come from the same record.
 */
#include "submission/PatientHeader.h"

#include "services/Workspace.h"

namespace submission {

PatientHeader HeaderOf(const services::Workspace& workspace)
{
    const services::WorkspacePatient patient = workspace.patient();
    PatientHeader header;
    header.HospNum = patient.hospNum;
    header.IDNum = patient.idNum;
    header.PatientName = patient.name;
    header.Age = patient.age;
    header.Sex = patient.sex;
    header.Room = patient.room;
    return header;
}

} // namespace submission
