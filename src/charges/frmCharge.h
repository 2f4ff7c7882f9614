// The charge entry window: the nurse or clerk enters charge lines for the
// current patient in the charge entry grid and posts them under one charge
// slip number. It shows the patient header (a copy of the workspace's boxes),
// the department codes that may be charged, the entry grid with its floating
// editor (the line entry engine, configured here), the prompt of the current
// column, the patient's posted charges and the buttons.
//
// The workspace opens it modeless with its header (caption "POST CHARGES");
// the main window's toolbar opens it modal with the workspace's header when a
// patient is open there. Without a patient in the header nothing is posted.
//
// The line entry is the shared engine (charges/LineEntryWindow.h) with the
// charge's own stock item, quantity and unit price steps in frmChargeEntry.cpp;
// the package routines are frmChargePackages.cpp.
#pragma once

#include "charges/ChargeRevoke.h"
#include "charges/LineEntryWindow.h"
#include "services/Workspace.h"

#include <QString>
#include <array>

class QPushButton;

namespace charges {
struct ChargeHeader;
}

class frmCharge : public charges::LineEntryWindow
{
    Q_OBJECT

public:
    frmCharge();
    ~frmCharge() override;

    // The workspace's opening: departments, station, caption and header, modeless.
    static void ShowPrepared(const services::PreparedWindow& prepared);
    // The toolbar's opening: departments and, when the workspace has a
    // patient, its header; modal.
    static void ShowFromToolbar(const services::DepartmentList& departments);

    charges::ChargeHeader header() const;

    // ---- controls ----
    ui::FlexGrid* mshflexPackageItems = nullptr; // hidden: items of the packages picked
    // 0 "&Save", 1 "&View RR Packages", 2 "&Close", 3 "&Refresh", 4 "&Delete", 5 "&Ignore All"
    std::array<QPushButton*, 6> Command1 {};

    // ---- routines ----
    void LoadSequence();
    void Get_Charges() override;
    void AddRow(int row);
    void DeleteRow(int row) override;

    // ---- packages (frmChargePackages.cpp) ----
    bool IsPackageRow(int row) const;
    bool HasPackageRows() const;
    void MarkPackageRows();
    void HidePackagePrices();
    void SaveUnusedPackageItems(const QString& chargeSlip);

    // ---- handlers ----
    void Command1_Click(int Index) override;
    void cmdOption_Click(int Index) override;
    void Form_Load() override;
    void Form_Activate() override;

protected:
    charges::LineEntryRules rules() const override;
    // What the revoke of a posted line words and sends.
    virtual charges::RevokeRules revokeRules() const;
    // The viewer's caption of a reprinted slip.
    virtual QString reprintCaption() const;
    QString entryFormat() const override;
    void adjustEntryGrid() override;
    int lineEndColumn() const override;
    bool editorBlocked(int row) const override;
    bool deleteRefused(int row) const override;

private:
    void buildControls();
    void saveCharges();
    void viewPackages();
    void ignoreAll();
    void closeWindow();

    // ---- the line entry (frmChargeEntry.cpp) ----
    ui::EnterResult enterStockItem(ui::CellEntry& cell) override;
    void priceService(int row, const components::OtherRevenueItem& service, const QString& dept) override;
    ui::EnterResult enterQuantity(ui::CellEntry& cell) override;
    ui::EnterResult enterOxygenQuantity(ui::CellEntry& cell);
    ui::EnterResult enterUnitPrice(ui::CellEntry& cell) override;
    bool postedToday(const QString& itemCode, int row) const override;

    QString m_patientType; // set by the revoke
};
