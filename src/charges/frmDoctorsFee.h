// The doctor's fee picker: lists the active professional fees of one doctor
// (BUILD_FILE..tbCoDoctorBill rows with Status 1 and an amount above 0, in
// the order of their descriptions) and hands the chosen amount back. A
// double-click or Enter on the list picks; closing the window picks nothing.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <optional>

class QGroupBox;
class QLabel;

namespace ui {
class FlexGrid;
}

class frmDoctorsFee : public ui::Dialog
{
    Q_OBJECT

public:
    frmDoctorsFee();

    // The doctor (trimmed code) has an active fee.
    static bool SearchRecord(const QString& doctorCode);
    // Shows the picker modal for the doctor; the fee picked, none when the
    // picker was closed without a pick.
    static std::optional<double> AskFor(const QString& doctorCode, const QString& doctorName);

    QLabel* lblDoctor = nullptr; // "List of Professional Fees of " + the name
    ui::FlexGrid* mshFlexDoctorsFee = nullptr; // hidden key, description, amount
    QGroupBox* fraMessage = nullptr; // "Important Message"

    void LoadFees(const QString& doctorCode, const QString& doctorName);
    // Picks the list's current row.
    void PickCurrent();
    std::optional<double> SelectedDoctorFee() const { return m_fee; }

    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    std::optional<double> m_fee;
};
