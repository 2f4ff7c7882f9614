// The requesting-doctor picker ("Enter Requesting Doctor"): asks, just before
// a save, for the doctor on whose order requests are sent or charges
// assessed. Proposes the attending doctor (AttendingDoctorCode), checks a
// typed code against the doctor master through the code search (kind 1) and
// also takes a doctor outside the master: code "0" with a typed name.
//
// Callers show it modal and read RequestingDoctorCode and RequestingDoctorName
// afterwards; both are "" unless OK closed the dialog. Errors of the code
// search during the load go to the caller.
#pragma once

#include "platform/ui/Form.h"

#include <QPointer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmRequestingDoctor : public ui::Dialog
{
    Q_OBJECT

public:
    frmRequestingDoctor();

    QLabel* Label1 = nullptr; // "Requesting Doctor :"
    // 1 the code box (short), 0 the name box (wide, to its right)
    std::array<QLineEdit*, 2> txtRequestingDoctor {};
    QToolButton* cmdReqDoc = nullptr;
    QPushButton* cmdOption = nullptr; // "OK"

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    // The check of the code box; true when the focus may move on.
    bool CheckCode();
    void cmdReqDoc_Click();
    void cmdOption_Click();

private:
    QLineEdit* codeBox() const { return txtRequestingDoctor[1]; }
    QLineEdit* nameBox() const { return txtRequestingDoctor[0]; }
    bool searchDoctor(const QString& code);
    void focusChanged(QWidget* from, QWidget* to);
    void keepFocusIn(QLineEdit* box);

    bool m_checking = false;
    // The code of the doctor the boxes show, as the last search found it.
    QString m_shownCode;
    // The control a refused move of the focus was heading for: its click is
    // dropped, as the move never happened.
    QPointer<QWidget> m_refusedTarget;
};
