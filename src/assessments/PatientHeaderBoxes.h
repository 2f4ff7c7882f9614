// The patient header of an assessment window: sixteen read-only boxes, named
// as the workspace's header boxes, that receive the workspace's header when
// the window is opened, in four rows under their captions.
#pragma once

#include "charges/ChargeSlipPrint.h"
#include "workspace/WorkspaceHooks.h"

class QGroupBox;
class QLineEdit;
class QWidget;

namespace assessments {

struct PatientHeaderBoxes
{
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtDoctor3 = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtDateDischarged = nullptr;
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtBloodType = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtAdiet = nullptr;
    QLineEdit* txtDiagnosis = nullptr;

    // The frame holding the boxes, laid out in a grid.
    QGroupBox* build(QWidget* parent);
    void copy(const workspace::HeaderCopy& header);
    // The boxes as the slip and the saves read them; `stationCode` the window's.
    charges::ChargeHeader chargeHeader(const QString& stationCode) const;
};

} // namespace assessments
