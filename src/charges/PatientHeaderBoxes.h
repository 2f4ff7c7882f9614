// The patient header of a line entry window: sixteen read-only boxes, named
// as the workspace's header boxes, that receive the workspace's header when
// the window is opened, in four rows of four captioned boxes.
#pragma once

#include "charges/ChargePricing.h"
#include "charges/ChargeSlipPrint.h"
#include "services/Workspace.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace charges {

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
    // The boxes placed by position inside `frame` (the charge entry's layout).
    void placeIn(QWidget* frame);
    void copy(const services::HeaderCopy& header);
    // Every box emptied.
    void clearBoxes();
    // The boxes as the slip and the saves read them; `stationCode` the window's.
    ChargeHeader chargeHeader(const QString& stationCode) const;
    // The patient the lines are priced for.
    ChargePatient patient() const;

private:
    struct Box
    {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    using Rows = std::array<std::array<Box, 4>, 4>;
    Rows rows();
};

} // namespace charges
