// "Clear Patient": one discharge notice with its patient; the nurse clears
// the patient for discharge on the Recovery Room's behalf, with remarks. A
// notice already cleared is shown read-only, and so is a number without a
// notice (nothing to clear). Set IDNum before showing the window.
#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmClearPatient : public ui::Dialog
{
    Q_OBJECT

public:
    frmClearPatient();

    // Loads the notice of this admission or visit number (as written).
    void setIDNum(const QString& idNum);

    void Form_KeyPress(int& KeyAscii) override;
    void cmdSave_Click();
    void cmdIgnore_Click();

    // True when the number's notice was found and shown.
    bool NoticeLoaded() const { return m_loaded; }

    static constexpr int kRemarksLength = 30;

    QLabel* lblHeading = nullptr;
    QLineEdit* txtHospNo = nullptr;
    QLineEdit* txtAdmNo = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoomNo = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QLineEdit* txtSname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QLineEdit* txtNoticeDate = nullptr;
    QLineEdit* txtOrderDate = nullptr;
    QLineEdit* txtDischargeNurse = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QLineEdit* txtClearDate = nullptr;
    QLineEdit* txtClearedBy = nullptr;
    QPlainTextEdit* txtClearRemarks = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;

private:
    void buildControls();
    void load(const QString& idNum);
    void limitRemarks();

    bool m_loaded = false;
};
