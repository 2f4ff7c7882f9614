// Reprint and revoke on the list of assessments entered of an assessment
// window. The list's columns as the status procedures return them: 1 the
// line's ID, 5 its description, 6 the assessment number, 9 the date and time,
// 11 the status ("REVOKED" revoked, "Given" processed by the cashier, any
// other value open; compared trimmed and exactly).
#pragma once

#include "charges/ChargeSlipPrint.h"
#include "platform/ui/MsgBox.h"

#include <QString>
#include <functional>

class QWidget;

namespace ui {
class FlexGrid;
}

namespace assessments {

enum class LineStatus
{
    Open,
    Processed,
    Revoked
};
LineStatus lineStatus(const QString& statusCell);

// The messages, worded as each window words them (the cash assessment's by default).
struct AssessmentListTexts
{
    QString reprintRevoked
        = QStringLiteral("You can't print this assessment. This assessment is already REVOKED.");
    QString revokeRevoked = QStringLiteral("Can't revoke this assessment! It is already been REVOKED.");
    QString revokeProcessed
        = QStringLiteral("Can't revoke this assessment! It is already been PROCESSED by the CASHIER.");
    QString revokeRetry = QStringLiteral(
        "Selected Assessment(s) will not be cancelled! \r\nAre you sure you want to revoke this assessment?");
    QString noRight = QStringLiteral("Sorry, you don't have access right to revoke assessments.");
    int revokeIcon = ui::vbQuestion; // the revoke question's icon
    bool reloadOnNo = false; // No to the revoke question reloads the list
};

struct AssessmentListWindow
{
    ui::FlexGrid* list = nullptr; // mshflexList: its current row is acted on
    charges::ChargeHeader header;
    QWidget* revokeButton = nullptr; // cmdOption[1]: disabled after a revoke
    std::function<void()> reload; // Get_Charges
    AssessmentListTexts texts;
    // The slip's last parameter for the reprint of the current row ("" when none).
    std::function<QString(int row)> slipRemarks;
};

// "Reprint": a revoked line is refused; the user is re-validated; with
// IsPrintChargeSlip the print buffer is refilled for the line's number and
// the slip shown as "REPRINTED COPY" under the caption "Reprint Assessment
// Slip". Errors show the error box.
void reprintAssessment(AssessmentListWindow& window);

// "Revoke" and a double-click on the list: a revoked or processed line is
// refused; after the question the user is re-validated in cancel mode and
// must hold right "22"; then STATION..sp_Nurse_Revoke_Assessment. True when
// the line was revoked (the list reloaded). Errors show the error box.
bool revokeAssessment(AssessmentListWindow& window);

} // namespace assessments
