// The cash assessment window: for a patient whose Recovery Room charges are
// on a cash basis the nurse enters lines of department, item, quantity, unit
// price and amount, saved together under one assessment number for the
// cashier to collect; nothing is posted and no stock moves. It shows the
// patient header (a copy of the workspace's boxes), the departments that may
// be assessed, the entry grid with its floating editor (the line entry
// engine, configured here), the prompt of the current column, the patient's
// cash assessments with Reprint and Revoke, and the buttons.
//
// The workspace opens it modeless (caption "Cash Assessment Entry"). The line
// entry is the shared engine (charges/LineEntryWindow.h) with the assessment's
// own stock item, service price, quantity and unit price steps in
// frmCashAssessmentEntry.cpp.
#pragma once

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "charges/LineEntryWindow.h"
#include "services/Workspace.h"

#include <QString>
#include <array>
#include <vector>

class QGroupBox;
class QPushButton;
class QStackedWidget;

namespace data {
class Recordset;
}

class frmCashAssessment : public charges::LineEntryWindow
{
    Q_OBJECT

public:
    frmCashAssessment();
    ~frmCashAssessment() override;

    // The workspace's opening: departments, station, caption and header, modeless.
    static void ShowPrepared(const services::PreparedWindow& prepared);
    // The departments, station, caption ("" keeps the window's own) and
    // header; then shown and the list loaded.
    void applyPrepared(const services::PreparedWindow& prepared);

    // ---- controls ----
    QStackedWidget* listPages = nullptr; // the list, or txtMessage when it is empty
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "&Refresh", 4 "&Delete"
    std::array<QPushButton*, 5> Command1 {};

    QGroupBox* fraList = nullptr; // "List of Cash Assessment Entered"

    // ---- routines ----
    void Get_Charges() override;
    void DeleteRow(int row) override;

    // ---- handlers ----
    void Command1_Click(int Index) override;
    void cmdOption_Click(int Index) override;
    void Form_Load() override;
    void Form_Activate() override;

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
    charges::LineEntryRules rules() const override;
    QString entryFormat() const override;
    int lineEndColumn() const override;
    bool rowMayComplete(int row) const override;
    // The patient's assessments for the list, and the list's column widths.
    virtual data::Recordset listRows() const;
    virtual std::vector<int> listWidths() const;
    virtual assessments::AssessmentListWindow listWindow();
    assessments::AssessmentContext saveContext(const charges::ChargeHeader& header) const;
    void finishSave(const charges::ChargeHeader& header, const QString& number, const QString& slipNote);
    virtual void saveAssessment();
    bool passesGridChecks(
        std::vector<charges::ChargeLine>& lines, const QString& blankGrid, const QString& blankData);

    void buildControls();
    void ignoreAll();

    // ---- the line entry (frmCashAssessmentEntry.cpp) ----
    ui::EnterResult enterStockItem(ui::CellEntry& cell) override;
    void priceService(int row, const components::OtherRevenueItem& service, const QString& dept) override;
    ui::EnterResult enterQuantity(ui::CellEntry& cell) override;
    ui::EnterResult enterUnitPrice(ui::CellEntry& cell) override;
    ui::EnterResult enterOxygenQuantity(ui::CellEntry& cell);
    // A stock item's unit price: a package's rate, else the in- or
    // out-patient selling price.
    QString stockItemPrice(const components::DrugItem& item, int row, bool outPrice) const;
    bool priceMissing(int row);
};
