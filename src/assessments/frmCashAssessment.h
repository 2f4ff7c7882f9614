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

#include "assessments/AssessmentList.h"
#include "assessments/PatientHeaderBoxes.h"
#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "platform/ui/Form.h"
#include "workspace/WorkspaceHooks.h"

#include <QString>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace data {
class Recordset;
}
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
    // The departments, station, caption ("" keeps the window's own) and
    // header; then shown and the list loaded.
    void applyPrepared(const workspace::PreparedWindow& prepared);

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

    QGroupBox* fraList = nullptr; // "List of Cash Assessment Entered"

    // ---- routines ----
    void ResetEntryGrid();
    void Get_Charges();
    void PutTextBox(int col, int row);
    bool ExcemptCol(int row, int col) const;
    virtual bool CompleteRow(int row) const;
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

protected:
    // What the clinical-department assessment words or does differently.
    struct WindowTexts
    {
        QString exitQuestion; // "" leaves without a question
        QString nothingToDelete;
        QString deleteQuestion;
        QString deleteTitle;
    };
    virtual WindowTexts windowTexts() const;
    // The patient's assessments for the list, and the list's column widths.
    virtual data::Recordset listRows() const;
    virtual std::vector<int> listWidths() const;
    virtual assessments::AssessmentListWindow listWindow();
    // The prompt of a column ("" for none).
    virtual QString prompt(int col) const;
    void showPrompt(int col);
    void finishSave(const charges::ChargeHeader& header, const QString& number, const QString& slipNote);
    virtual void saveAssessment();
    virtual ui::EnterResult enterItem(ui::CellEntry& cell);
    virtual ui::EnterResult enterQuantity(ui::CellEntry& cell);
    virtual ui::EnterResult enterUnitPrice(ui::CellEntry& cell);
    bool passesGridChecks(
        std::vector<charges::ChargeLine>& lines, const QString& blankGrid, const QString& blankData);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    void restartLine(ui::CellEntry& cell);

    void buildControls();
    void configureEditor();
    void ignoreAll();
    void deleteLine();
    void renumber();

    // ---- the line entry (frmCashAssessmentEntry.cpp) ----
    ui::EnterResult enterDepartment(ui::CellEntry& cell);
    ui::EnterResult enterStockItem(ui::CellEntry& cell);
    ui::EnterResult enterDoctor(ui::CellEntry& cell);
    ui::EnterResult enterService(ui::CellEntry& cell);
    ui::EnterResult enterOxygenQuantity(ui::CellEntry& cell);
    ui::EnterResult refuseQuantity(ui::CellEntry& cell, const QString& message);
    bool priceMissing(int row);
    void askStatHoliday(int row);
    bool zeroPriceRefused(ui::CellEntry& cell);
};
