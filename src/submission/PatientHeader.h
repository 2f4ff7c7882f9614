// The patient header texts that a send of the orders cart and its laboratory
// request form work with: the workspace's boxes as they stand (untrimmed),
// read once when the send starts.
#pragma once

#include <QString>

namespace services {
class Workspace;
}

namespace submission {

struct PatientHeader
{
    QString HospNum; // txtPno
    QString IDNum; // txtId
    QString PatientName; // txtPatient
    QString Age; // txtAge
    QString Sex; // txtSex
    QString Room; // txtRoom
    bool operator==(const PatientHeader&) const = default;
};

PatientHeader HeaderOf(const services::Workspace& workspace);

} // namespace submission
