// The cash assessment window: for a patient whose Recovery Room charges are
// on a cash basis the nurse enters lines of department, item, quantity, unit
// price and amount, saved together under one assessment number for the
// cashier to collect; nothing is posted and no stock moves. It shows the
// patient header (a copy of the workspace's boxes), the departments that may
// be assessed, the entry grid with its floating editor (the shared grid line
// editor, configured here), the prompt of the current column, the patient's
// cash assessments with Reprint and Revoke, and the buttons.
//
// The workspace opens it modeless (caption "Cash Assessment Entry"). The line
// entry (what Enter does in each column, with the item look-up and pricing)
// is frmCashAssessmentEntry.cpp.
#pragma once

#include "assessments/PatientHeaderBoxes.h"
#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "platform/ui/Form.h"
#include "workspace/WorkspaceHooks.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

class frmCashAssessment : public ui::Form, public assessments::PatientHeaderBoxes
{
    Q_OBJECT

public:
    frmCashAssessment();
    ~frmCashAssessment() override;

    // The workspace's opening: departments, station, caption and header, modeless.
    static void ShowPrepared(const workspace::PreparedWindow& prepared);

    charges::ChargePatient patient() const;

    // ---- controls ----
    QLabel* lblDeptCode = nullptr;
    QTreeWidget* lvwDepartments = nullptr; // "Code", "Department"
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr; // the grid line editor over mshflexEntry
    QLabel* lblMessage = nullptr;
    QStackedWidget* listPages = nullptr; // the list, or txtMessage when it is empty
    ui::FlexGrid* mshflexList = nullptr; // the assessments entered
    QLineEdit* txtMessage = nullptr; // "No Assessment Entered"
    QLabel* lblNote = nullptr;
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "&Refresh", 4 "&Delete"
    std::array<QPushButton*, 5> Command1 {};
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Reprint", 1 "Revoke"
    QPushButton* cmdCDF = nullptr;

    // ---- routines ----
    void ResetEntryGrid();
    void Get_Charges();
    void PutTextBox(int col, int row);
    bool ExcemptCol(int row, int col) const;
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    bool Check_Code(const QString& code) const;
    bool DepartmentExists(const QString& code) const;
    void DeleteRow(int row);

    // ---- handlers ----
    void Command1_Click(int Index);
    void cmdOption_Click(int Index);
    void mshflexList_Click();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void buildControls();
    void configureEditor();
    void showPrompt(int col);
    void saveAssessment();
    void ignoreAll();
    void deleteLine();
    void renumber();

    // ---- the line entry (frmCashAssessmentEntry.cpp) ----
    ui::EnterResult enterDepartment(ui::CellEntry& cell);
    ui::EnterResult enterItem(ui::CellEntry& cell);
    ui::EnterResult enterStockItem(ui::CellEntry& cell);
    ui::EnterResult enterDoctor(ui::CellEntry& cell);
    ui::EnterResult enterService(ui::CellEntry& cell);
    ui::EnterResult enterQuantity(ui::CellEntry& cell);
    ui::EnterResult enterOxygenQuantity(ui::CellEntry& cell);
    ui::EnterResult enterUnitPrice(ui::CellEntry& cell);
    ui::EnterResult refuseQuantity(ui::CellEntry& cell, const QString& message);
    bool priceMissing(int row);
    void askStatHoliday(int row);
    bool zeroPriceRefused(ui::CellEntry& cell);
    void restartLine(ui::CellEntry& cell);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
};
