// The Recovery Room stay window: when the patient of admission IDNum entered
// the Recovery Room and, once known, left it. STATION..TBRRSTAY keeps one
// current record per admission (Previous 0, not cancelled); every save
// retires the uncancelled records and writes a new current one in one
// transaction, and "Reset" cancels them all. The window has no caption of its
// own: its heading says "Stay Time - " and the patient's name.
//
// Opening it, the main window's side:
//   frmRRStay::setIDNum(idNum);
//   frmRRStay& w = ui::forms().get<frmRRStay>();   // the first touch loads it
//   w.lblHeading[0]->setText("Stay Time - " + name);
//   w.ShowModal();
#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <array>

class QCheckBox;
class QDateEdit;
class QDateTime;
class QLabel;
class QTimeEdit;

class frmRRStay : public ui::Dialog
{
    Q_OBJECT

public:
    frmRRStay();

    // The admission whose stay the window shows and saves; set before the
    // window loads.
    static void setIDNum(const QString& idNum);
    // Opens the window modal for an admission with its heading.
    static void Open(const QString& idNum, const QString& heading);

    // True when the admission has a current stay record.
    bool CheckPreviousRRStay(const QString& idNum);

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void chkEnded_Click();
    void DTPicker1_Change(int Index);
    void lblHeading_Click(int Index);

    // The date and time of entry and exit as the pickers hold them.
    QDateTime entryValue() const;
    QDateTime exitValue() const;

    QCheckBox* chkEnded = nullptr; // "Exited Recovery Room?"
    // 0 entry date, 1 entry time, 2 exit date, 3 exit time.
    QDateEdit* dtpEntryDate = nullptr;
    QTimeEdit* dtpEntryTime = nullptr;
    QDateEdit* dtpExitDate = nullptr;
    QTimeEdit* dtpExitTime = nullptr;
    // 0 heading, 1 and 4 captions, 2 "Save", 3 "Close", 5 "Reset" (buttons).
    std::array<QLabel*, 6> lblHeading {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCurrentStay(const QString& idNum);
    void setExitDefaults();
    void save();
    void reset();
    static QString& idNumState();
};
