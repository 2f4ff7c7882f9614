// The oxygen pressure-reading picker ("OXYGEN PSI READING"): the nurse enters
// the tank number and the tank's initial and last pressure readings of one
// oxygen line. The tank's most recent record proposes its last reading as the
// new initial one. Save writes the readings into columns 12 to 14 of the
// caller's grid row and gives back the consumed pressure; Close drops the
// readings (column 11 "0"); the Exit picture leaves the row as it was.
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

class frmPSIReading : public ui::Dialog
{
    Q_OBJECT

public:
    frmPSIReading();

    // Shows the picker modal for `row` of `grid`; the consumed pressure,
    // rounded half to even (0 when nothing was saved).
    static int AskFor(ui::FlexGrid& grid, int row, const QString& code, const QString& description);

    // ---- public members ----
    ui::FlexGrid* Grid = nullptr;
    int SelectedRow = 0;
    QString Code;
    QString Description;
    int ConsumedPSI = 0;

    // ---- controls ----
    QLabel* lblCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLineEdit* txtTank = nullptr;
    QLineEdit* txtInitialReading = nullptr;
    QLineEdit* txtLastReading = nullptr;
    QLabel* lblConsumed = nullptr;
    std::array<QPushButton*, 2> lblExit {}; // 0 "Close", 1 "Save"
    QToolButton* imgLegend = nullptr; // "Exit"

    void Prepare();
    void LookUpTank();
    void EnterInitialReading();
    void EnterLastReading();
    void Save();
    void CloseWithoutReadings();

    void Form_KeyPress(int& KeyAscii) override;

private:
    void openReadings(QLineEdit* focus);
    void refuse(const QString& message, QLineEdit* box);
};
