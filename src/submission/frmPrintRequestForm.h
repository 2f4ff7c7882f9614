// "Printing of Request Form": prints the laboratory request form again for
// the laboratory exams already posted for the workspace's patient under the
// laboratory reference of the last send (LabRequestReferenceNum), straight
// to the printer. "REPRINT" saves the form lines of those exams for the
// logged-in user and prints them; "OK" closes the window without printing.
// No window or command of the program opens it; show it modal.
#pragma once

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

class frmPrintRequestForm : public ui::Dialog
{
    Q_OBJECT

public:
    frmPrintRequestForm();

    // 0 "OK", 1 "REPRINT"
    std::array<QPushButton*, 2> cmdOption {};
    std::array<QLabel*, 4> lblMessage {};
    QLabel* Image1 = nullptr;

    // Index 1 reprints; every index then closes the window.
    void cmdOption_Click(int Index);
    // The form of the posted exams: nothing is cleaned, saved or printed when
    // there are none. Database errors go to the caller.
    void SaveLabRequestForm();
    // Prints the form of the logged-in user with the priority ("Y" prints
    // STAT), section and reference number given. Errors show the error box.
    void PrintLabRequestForm(const QString& priority, const QString& section, const QString& referenceNum);
};
