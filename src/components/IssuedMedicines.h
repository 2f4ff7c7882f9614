// Galdine.clsIssuedMedicines (the program's `IssuedMedicines`): lists of the
// items issued to a patient.
#pragma once

#include "components/Component.h"

#include <QString>

class QWidget;

namespace components {

class IIssuedMedicines : public IComponent
{
public:
    // Start-up hand-over: True when the string names the program's open database.
    virtual bool InitConnection(const QString& connectionString) = 0;
    // True lists medicines (the default), False supplies.
    virtual void setDrugsORCSR(bool medicines) = 0;
    virtual bool DrugsORCSR() const = 0;

    // Shows every item issued to the patient (medicines or supplies by
    // DrugsORCSR), one row per charge slip and item with what is left of the
    // issue after earlier returns, under `caption`; the chosen code, "" when
    // nothing is chosen. Afterwards Chargeslip() and IssuedQuantity() answer
    // for the chosen row.
    virtual QString ListIssuedbyDrugs(const QString& patient, const QString& caption) = 0;
    // The same list narrowed to one charge slip; `nameLabel` (the window's
    // patient-name label) gives the list its heading. Afterwards
    // IssuedQuantity() answers for the chosen row.
    virtual QString ShowList(const QString& patient, const QString& chargeSlip, QWidget* nameLabel) = 0;
    // The charge slip and quantity of the last chosen row ("" and 0 after a
    // list closed without a choice).
    virtual QString Chargeslip() const = 0;
    virtual double IssuedQuantity() const = 0;
};

} // namespace components
