/*
 * Lists the workspace patient's transcription notes with their status and lets the user revoke
 * one. Each time the dialog is shown, LoadList refills the grid from the station procedure. The
 * Revoke button and a double click on the grid both run Revoke, which reads the selected row's
 * status, code and assessment columns, asks for confirmation, calls the revoke procedure and
 * reloads the list. Close unloads the dialog and is also its cancel button.
 */
#include "requests/frmTranscriptionStatus.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "requests/RequestSave.h"
#include "services/modGlobals.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Grid columns Revoke reads, in the layout of the format string in LoadList: 3 CODE, 5 ASSESS #
// and 7 STATUS.
constexpr int kCode = 3;
constexpr int kAssessment = 5;
constexpr int kStatus = 7;
} // namespace

frmTranscriptionStatus::frmTranscriptionStatus()
{
    setObjectName(QStringLiteral("frmTranscriptionStatus"));
    setCaption(QStringLiteral("Transcription Status"));
    setFixedSize(ui::twipsToPixels(11400, this), ui::twipsToPixels(5400, this));
    MSHFlexAssess = new ui::FlexGrid(this);
    MSHFlexAssess->setObjectName(QStringLiteral("MSHFlexAssess"));
    MSHFlexAssess->setSelectionMode(ui::flexSelectionByRow);
    ui::placeTwips(MSHFlexAssess, 120, 120, 11160, 4300);
    lblMessage = new QLabel(QStringLiteral("Double click the request to cancel/revoke."), this);
    ui::placeTwips(lblMessage, 120, 4600, 6000, 300);
    const char* captions[] = { "&Revoke", "&Close" };
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        ui::placeTwips(cmdOption[i], 8700 + i * 1320, 4560, 1260, 480);
    }
    setCancelButton(cmdOption[1]);
    ui::connectGuarded(cmdOption[0], &QPushButton::clicked, this, [this] { Revoke(); });
    ui::connectGuarded(cmdOption[1], &QPushButton::clicked, this, [this] { Unload(); });
    ui::connectGuarded(MSHFlexAssess, &ui::FlexGrid::DblClick, this, [this] { Revoke(); });
}

void frmTranscriptionStatus::showEvent(QShowEvent* event)
{
    // The list is reloaded on every show, so a note's new status appears when the dialog opens
    // again. The load runs under ui::guard before the base show handler.
    ui::guard([this] { LoadList(); });
    ui::Dialog::showEvent(event);
}

void frmTranscriptionStatus::LoadList()
{
    ui::FlexGrid* grid = MSHFlexAssess;
    const QString format
        = QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS");
    // The grid gets its 8 columns, a header row and one blank row and its format before the query,
    // so an empty result still shows the headings.
    grid->Clear();
    grid->setCols(8);
    grid->setRows(2);
    grid->setFormatString(format);
    const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"),
        { requests::workspacePatient().idNum.trimmed() });
    const bool rows = !rs.EOF();
    if (rows) {
        grid->setFromRecordset(rs);
        // The format is set again after the recordset fills the grid, so the captions and
        // alignments of `format` are the ones displayed.
        grid->setFormatString(format);
    }
    // A width of 1 keeps column 0 and the AMOUNT column 6 all but hidden.
    const int widths[] = { 1, 1000, 3000, 600, 2650, 1000, 1, 2000 };
    for (int col = 0; col < 8; ++col)
        grid->setColWidth(col, widths[col]);
    // With no notes, both the grid and Revoke are disabled; row 1 is then the blank row from
    // setRows(2).
    grid->setEnabled(rows);
    cmdOption[0]->setEnabled(rows);
}

void frmTranscriptionStatus::Revoke()
{
    const int row = MSHFlexAssess->Row();
    // Row 0 is the header, so nothing happens without a data row.
    if (row < 1)
        return;
    const QString status = MSHFlexAssess->TextMatrix(row, kStatus).trimmed();
    // Revoking is refused for a REVOKED note and for any status starting with "OR". The message
    // for the second case says the pharmacy has processed it.
    if (status == QLatin1String("REVOKED") || status.startsWith(QLatin1String("OR"))) {
        ui::MsgBox(status == QLatin1String("REVOKED")
                ? QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED.")
                : QStringLiteral(
                    "Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY."),
            ui::vbExclamation, QStringLiteral("Notification"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to revoke this transcription?"), ui::vbQuestion | ui::vbYesNo,
            QStringLiteral("Confirmation"))
        != ui::vbYes)
        return;
    // The note is identified by the patient's id number, the row's code and the row's assessment
    // number, all trimmed.
    modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"),
        { requests::workspacePatient().idNum.trimmed(), MSHFlexAssess->TextMatrix(row, kCode).trimmed(),
            MSHFlexAssess->TextMatrix(row, kAssessment).trimmed() });
    // The reload shows the row's new status.
    LoadList();
}
