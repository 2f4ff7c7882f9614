// The return entry window "Post Returned Medicines" / "Post Returned
// Supplies": the patient header, a 30-line entry grid of items chosen from
// those issued to the patient, the quantity returned on each line, and the
// posting of the complete lines under one credit memo number with its slip.
//
// The caller sets isCSRMode, PatientID and ReturnOrAdjustment, then shows the
// window modal (ShowFor does all of it). Lines are filled only from the
// issued lists (the Code column refuses typing); a returned quantity above
// the quantity left of the issue is refused at Enter and again, against the
// stock card, when the lines are posted. A posting writes every line or none,
// so Post after an error posts each line once.
//
// Files: frmReturn.cpp (layout, load, grid rules, look-up, buttons),
// ReturnPosting.cpp (the posting and the slip).
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>
#include <optional>
#include <stdexcept>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
class GridLineEditor;
struct CellEntry;
enum class EnterResult;
} // namespace ui

class frmReturn : public ui::Dialog
{
    Q_OBJECT

public:
    frmReturn();
    ~frmReturn() override;

    // Opens the window modal for the admission or visit, in supplies mode
    // (`supplies`) or medicines mode, as a return.
    static void ShowFor(bool supplies, const QString& patientId);

    // ---- public properties ----
    void setIsCSRMode(bool on) { m_isCSRMode = on; }
    QString PatientID() const { return m_patientId; }
    void setPatientID(const QString& id) { m_patientId = id; }
    qint16 ReturnOrAdjustment() const { return m_returnOrAdjustment; }
    void setReturnOrAdjustment(qint16 value) { m_returnOrAdjustment = value; }

    // ---- window events ----
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // "2 unsaved return lines": the complete lines not yet posted.
    QString unsavedWork() const override;
    // The admission or visit the window was opened for.
    QString patientKey() const override { return m_patientId.trimmed(); }

    // ---- handlers ----
    void cmdEntry_Click(); // the item look-up of the current line
    void cmdClearRow_Click();
    void cmdClose_Click();
    void cmdPosted_Click();
    void cmdPrintSave_Click(); // "&Post"
    // The quantity spinner beside the editor on the Qty. Returned column: it
    // changes the editor's text only; Enter stores it.
    void UpDown_UpClick();
    void UpDown_DownClick();

    // ---- row rules (rows 1-30) ----
    bool CompleteRow(int row) const;
    bool HasCompleteRow() const;
    bool IsBlankRow(int row) const;
    QString TotalReturnAmount() const;

    enum Column : int
    {
        colChargeSlip = 0,
        colCode = 1,
        colDescription = 2,
        colIssued = 3,
        colReturned = 4,
        colStock = 5,
        colAmount = 6,
        colRemarks = 7,
        colSellingPrice = 8,
        colUnitAmount = 10,
    };
    static constexpr int kLines = 30;

    // ---- controls ----
    QGroupBox* fraPatInfo = nullptr;
    std::array<QLabel*, 13> Label1 {}; // 0-7, 10, 12 exist
    std::array<QLabel*, 10> lblPatInfo {};
    QGroupBox* Frame1 = nullptr;
    ui::FlexGrid* flexMSEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    QToolButton* cmdEntry = nullptr;
    QWidget* UpDown = nullptr;
    QToolButton* UpDownUp = nullptr;
    QToolButton* UpDownDown = nullptr;
    QPushButton* cmdPosted = nullptr;
    QPushButton* cmdClearRow = nullptr;
    QPushButton* cmdPrintSave = nullptr;
    QPushButton* cmdClose = nullptr;
    ui::GridLineEditor* entry = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void configureEditor();
    void resetGrid();
    void refreshButtons();
    void setCreditMemoCaption(const QString& caption);
    QString cell(int row, int col) const;
    QString numberToShow() const;
    QString quantityRefusal(int row, const QString& typed) const;
    QString lineAmount(int row, double returned) const;
    bool enterPendingQuantity();
    void reportSlipNotPrinted(const std::exception& error, const QString& creditMemo) const;
    ui::EnterResult enterCode(ui::CellEntry& c);
    ui::EnterResult enterReturned(ui::CellEntry& c);
    ui::EnterResult enterRemarks(ui::CellEntry& c);
    bool lookUpLine(int row, const QString& typed);
    QString GetActualAmount(const QString& chargeSlip, const QString& code) const;
    int FindReturnLine(const QString& code, const QString& chargeSlip) const;
    void placeSideControls(int col);

    // What ShowFor hands to the load of a fresh window.
    struct Pending
    {
        bool supplies = false;
        QString patientId;
    };
    static inline std::optional<Pending> s_pending;

    bool m_isCSRMode = false;
    QString m_patientId;
    qint16 m_returnOrAdjustment = 1;
    bool m_postFinished = false;
};
