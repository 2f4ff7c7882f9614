// The clinical-department assessment ("Assessment Entry For Clinical
// Department"): the cash assessment window's layout and line editor for the
// exams and items of the clinical departments whose charges are on a cash
// basis. It differs in its departments (given by the workspace), its list
// (the patient's clinical assessment lines), its item look-up (services,
// laboratory, x-ray and ultrasound exams with the remarks and specimen
// dialog, stock items, doctors priced by hand), its quantity rules (the
// laboratory's maximum per exam) and its save (the requesting doctor, the
// remarks and specimen of each line, "RR" + AssessNum always).
#pragma once

#include "assessments/frmCashAssessment.h"

class frmAssessmentClinical : public frmCashAssessment
{
    Q_OBJECT

public:
    frmAssessmentClinical();

    static void ShowPrepared(const services::PreparedWindow& prepared);

    bool CompleteRow(int row) const override;
    void Form_Load() override;

protected:
    WindowTexts windowTexts() const override;
    data::Recordset listRows() const override;
    std::vector<int> listWidths() const override;
    assessments::AssessmentListWindow listWindow() override;
    QString prompt(int col) const override;
    void saveAssessment() override;
    ui::EnterResult enterItem(ui::CellEntry& cell) override;
    ui::EnterResult enterQuantity(ui::CellEntry& cell) override;
    ui::EnterResult enterUnitPrice(ui::CellEntry& cell) override;

private:
    ui::EnterResult enterClinicalStockItem(ui::CellEntry& cell);
    ui::EnterResult enterServiceOrExam(ui::CellEntry& cell);
    ui::EnterResult enterUnlocatedStockItem(ui::CellEntry& cell);
    ui::EnterResult completeLine(ui::CellEntry& cell);
    ui::EnterResult refuse(ui::CellEntry& cell, const QString& message);
    void applyStat(int row);
    bool outPatient() const;
    QString rateLetter() const;

    bool m_statYes = false; // the last stat/holiday answer of this window
};
