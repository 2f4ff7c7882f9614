// The transcription of medicine orders ("PHARMACY TRANSCRIPTION NOTES"): the
// nurse copies a doctor's written medicine orders for the workspace's
// patient into the pharmacy's transcription notes, one grid line each, all
// lines of one save under one assessment number ("AS" and the billing
// counter). Its grid: 0 line number, 1 Code, 2 Item Description, 3 Dosage,
// 4 Quantity, 5 Amount (hidden), 6 Remarks, 7 generic flag, 8 unit price.
//
// Nothing in the program opens it: the request menu keeps its button hidden.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

class frmTranscription : public ui::Form
{
    Q_OBJECT

public:
    frmTranscription();

    enum Column
    {
        colLineNo = 0,
        colCode = 1,
        colDescription = 2,
        colDosage = 3,
        colQuantity = 4,
        colAmount = 5,
        colRemarks = 6,
        colGeneric = 7,
        colUnitPrice = 8,
    };

    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtAssessment = nullptr;
    ui::FlexGrid* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    ui::GridLineEditor* entry = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QPushButton*, 3> cmdMedOption {}; // 0 "&Save", 1 "&Close", 2 "&Delete"
    QPushButton* cmdListTranscription = nullptr;

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    bool CompleteRow(int row) const;
    bool QualifiedRow(int row) const;
    void PutTextBox(int col, int row);

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdMedOption_Click(int Index);
    // "2 unsaved transcription lines" while lines are entered and not saved.
    QString unsavedWork() const override;
    // The admission or visit in the header: the lines are that patient's.
    QString patientKey() const override;

private:
    void buildControls();
    void configureEditor();
    void copyHeader();
    ui::EnterResult enterCode(ui::CellEntry& cell);
    ui::EnterResult enterDosage(ui::CellEntry& cell);
    ui::EnterResult enterQuantity(ui::CellEntry& cell);
    bool fillBrand(ui::CellEntry& cell, bool byName);
    void fillGeneric(ui::CellEntry& cell);
    void save();
    void deleteLine();
    void DeleteRow(int row);
};
