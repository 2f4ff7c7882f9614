// The charge entry window: the nurse or clerk enters charge lines for the
// current patient in the charge entry grid and posts them under one charge
// slip number. It shows the patient header (a copy of the workspace's boxes),
// the department codes that may be charged, the entry grid with its floating
// editor (the shared grid line editor, configured here), the prompt of the
// current column, the patient's posted charges and the buttons.
//
// The workspace opens it modeless with its header (caption "POST CHARGES");
// the main window's toolbar opens it modal with the workspace's header when a
// patient is open there. Without a patient in the header nothing is posted.
//
// The line entry (what Enter does in each column) is frmChargeEntry.cpp, the
// package routines frmChargePackages.cpp.
#pragma once

#include "charges/ChargeGrid.h"
#include "charges/ChargePricing.h"
#include "platform/ui/Form.h"
#include "workspace/WorkspaceHooks.h"

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

namespace charges {
struct ChargeHeader;
}

class frmCharge : public ui::Form
{
    Q_OBJECT

public:
    frmCharge();
    ~frmCharge() override;

    // The workspace's opening: departments, station, caption and header, modeless.
    static void ShowPrepared(const workspace::PreparedWindow& prepared);
    // The toolbar's opening: departments and, when the workspace has a
    // patient, its header; modal.
    static void ShowFromToolbar(const workspace::DepartmentList& departments);

    void addDepartments(const workspace::DepartmentList& departments);
    void copyHeader(const workspace::HeaderCopy& header);
    charges::ChargeHeader header() const;
    charges::ChargePatient patient() const;

    // ---- controls ----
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
    QLabel* lblDeptCode = nullptr;
    QTreeWidget* lvwDepartments = nullptr; // "Code", "Department"
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr; // the grid line editor over mshflexEntry
    QLabel* lblMessage = nullptr;
    ui::FlexGrid* mshflexList = nullptr; // posted charges
    QLineEdit* txtMessage = nullptr; // "No Charges Entered"
    QLabel* lblNote = nullptr;
    ui::FlexGrid* mshflexPackageItems = nullptr; // hidden: items of the packages picked
    // 0 "&Save", 1 "&View RR Packages", 2 "&Close", 3 "&Refresh", 4 "&Delete", 5 "&Ignore All"
    std::array<QPushButton*, 6> Command1 {};
    std::array<QPushButton*, 2> cmdOption {}; // 0 "Reprint", 1 "Revoke"
    QPushButton* cmdCDF = nullptr;

    // ---- form variables ----
    std::array<qint16, 8> LockedColumns {}; // entries 0 to 5 consulted

    // ---- routines ----
    void LoadSequence();
    void ResetEntryGrid();
    void Get_Charges();
    void PutTextBox(int col, int row);
    bool ExcemptCol(int col) const;
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    bool Check_Code(const QString& code) const;
    bool DepartmentExists(const QString& code) const;
    void AddRow(int row);
    void DeleteRow(int row);
    int lineEndColumn() const;

    // ---- packages (frmChargePackages.cpp) ----
    bool IsPackageRow(int row) const;
    bool HasPackageRows() const;
    void MarkPackageRows();
    void HidePackagePrices();
    void SaveUnusedPackageItems(const QString& chargeSlip);

    // ---- handlers ----
    void Command1_Click(int Index);
    void cmdOption_Click(int Index);
    void mshflexList_Click();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void buildHeader(QWidget* frame);
    void buildControls();
    void configureEditor();
    void refreshLockedColumns(int row);
    void showPrompt(int col);
    bool editorBlocked(int row) const;
    void saveCharges();
    void viewPackages();
    void deleteLine();
    void ignoreAll();
    void closeWindow();

    // ---- the line entry (frmChargeEntry.cpp) ----
    ui::EnterResult enterDepartment(ui::CellEntry& cell);
    ui::EnterResult enterItem(ui::CellEntry& cell);
    ui::EnterResult enterStockItem(ui::CellEntry& cell);
    ui::EnterResult enterDoctor(ui::CellEntry& cell);
    ui::EnterResult enterService(ui::CellEntry& cell);
    ui::EnterResult enterQuantityOf(ui::CellEntry& cell); // oxygen or any other line
    ui::EnterResult enterQuantity(ui::CellEntry& cell);
    ui::EnterResult enterOxygenQuantity(ui::CellEntry& cell);
    ui::EnterResult enterUnitPrice(ui::CellEntry& cell);
    void askStatHoliday(int row);
    bool zeroPriceRefused(ui::CellEntry& cell);
    bool postedToday(const QString& itemCode, int row) const;
    void clearLine(int row, int firstCol, int lastCol);
    void restartLine(ui::CellEntry& cell);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);

    QString m_patientType; // set by the revoke
};
