/*
 * Lists the laboratory requests of one admission at this station and reprints the request form for
 * the print group of a chosen row. The admission number and patient name are set through
 * setSetIDNum and setPxName before the window loads and live in a static holder. They therefore
 * outlive the window and carry over to the next opening unless set again. Form_Load lays out the
 * twelve-column list and fills it, and a click on the list enables Reprint. Reprint runs
 * ValidateTransactionUser, rewrites the request form lines under TransactionUserID for the row's
 * print group and shows the form. While it is the program's modal window, the window takes the
 * focus back when it loses it.
 */
#include "submission/frmReprintLabForm.h"

#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/UserAccess.h"
#include "services/modGlobals.h"
#include "submission/LabRequestForm.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The window's properties: they are set before the window is loaded and
// outlive it, as the properties of a default instance do.
struct ReprintProperties
{
    QString PxName;
    QString SetIDNum;
};
ReprintProperties& properties()
{
    // A function-local static, created on first use and shared by every instance of the window.
    static ReprintProperties values;
    return values;
}

struct ListColumn
{
    const char* title;
    int width; // twips
};
// Indexed by column number in layOutList. Column 0 and columns 8 to 10 have width 0, so they hold
// values the list keeps but does not show. The table needs twelve entries to match setCols(12).
const ListColumn kColumns[] = {
    { "", 0 },
    { "Code", 800 },
    { "Description", 4000 },
    { "Request Date", 2000 },
    { "Requested By", 2000 },
    { "Section", 2000 },
    { "Type", 800 },
    { "Specimen", 1000 },
    { "", 0 },
    { "", 0 },
    { "", 0 },
    { "Remarks", 2000 },
};

} // namespace

frmReprintLabForm::frmReprintLabForm()
{
    setCaption(QStringLiteral("List of Requested Laboratory Exams"));
    mshflexLabList = new ui::FlexGrid(this);
    mshflexLabList->setObjectName(QStringLiteral("mshflexLabList"));
    mshflexLabList->setSelectionMode(ui::flexSelectionByRow);
    cmdOption[0] = new QPushButton(QStringLiteral("&Reprint"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("&Close"), this);
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    // Reprint stays disabled until a click on the list.
    cmdOption[0]->setEnabled(false);
    ui::connectGuarded(mshflexLabList, &ui::FlexGrid::Click, this, &frmReprintLabForm::mshflexLabList_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mshflexLabList, 1);
    layout->addLayout(buttons);
    // 13000 by 5000 twips, converted to pixels for this window's screen.
    resize(ui::twipsToPixels(13000, this), ui::twipsToPixels(5000, this));
}

void frmReprintLabForm::setPxName(const QString& name)
{
    properties().PxName = name;
}

void frmReprintLabForm::setSetIDNum(const QString& idNum)
{
    properties().SetIDNum = idNum;
}

void frmReprintLabForm::Form_Load()
{
    layOutList();
    loadList();
    // The caption is set after loadList, which catches its own errors, so it names the patient
    // even when the load failed.
    setCaption(QStringLiteral("List of Requested Laboratory Exams - ") + properties().PxName);
}

void frmReprintLabForm::layOutList()
{
    ui::FlexGrid& list = *mshflexLabList;
    list.Clear();
    list.setCols(12);
    // Row 0 is the header and row 1 the first data row; loadList adds one row per record.
    list.setRows(2);
    for (int col = 0; col < list.Cols(); ++col) {
        list.setColWidth(col, kColumns[col].width);
        list.setTextMatrix(0, col, QString::fromLatin1(kColumns[col].title));
    }
}

void frmReprintLabForm::loadList()
{
    try {
        // An empty print group with flag "0" fetches the list; saveGroup calls the same procedure
        // with the row's print group and "1".
        data::Recordset rows = modGlobals::db().call(QStringLiteral("STATION..Get_LaboratoryRequests"),
            { properties().SetIDNum, g().StationCode, QString(), QStringLiteral("0") });
        ui::FlexGrid& list = *mshflexLabList;
        if (rows.EOF()) {
            // With no requests the list is disabled and keeps its single empty data row.
            list.setEnabled(false);
            return;
        }
        list.setEnabled(true);
        list.setRow(1);
        // Each record is written at the current row, then a row is added and made current. The
        // list therefore always ends with an empty row: three records fill rows 1 to 3 and leave
        // row 4 empty, with Rows at 5.
        for (; !rows.EOF(); rows.MoveNext()) {
            const int row = list.Row();
            const auto put = [&](int col, const QString& text) { list.setTextMatrix(row, col, text); };
            const auto field
                = [&rows](const char* name) { return vb::CStr(rows.field(QString::fromLatin1(name))); };
            put(ColCode, field("Code"));
            put(ColDescription, field("Description"));
            put(ColRequestDate, field("Requestdate"));
            put(ColRequestedBy, field("RequestedBy"));
            put(ColSection, field("Section"));
            // Only the Type column is turned into wording; the other columns show the fields as
            // text.
            put(ColType, submission::PriorityWording(rows.text(QStringLiteral("Type"))));
            put(ColSpecimen, field("Specimen"));
            put(ColRequestNum, field("REQUESTNUM"));
            put(ColPrintGroup, field("PrintGroup"));
            put(ColChargeSlip, field("Chargeslip"));
            put(ColRemarks, field("Remarks"));
            list.setRows(list.Rows() + 1);
            list.setRow(row + 1);
        }
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmReprintLabForm::mshflexLabList_Click()
{
    // Any click enables Reprint, even on the trailing empty row, where reprint then finds no code
    // and shows its message.
    cmdOption[0]->setEnabled(true);
}

void frmReprintLabForm::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    reprint();
}

void frmReprintLabForm::reprint()
{
    const ui::FlexGrid& list = *mshflexLabList;
    const int row = list.Row();
    // The current row is whichever row the list last selected; an empty code means the trailing
    // empty row or a list that never loaded.
    if (list.TextMatrix(row, ColCode).isEmpty()) {
        ui::MsgBox(QStringLiteral("No laboratory exams was selected."), ui::vbInformation,
            QStringLiteral("Notification"));
        return;
    }
    // An empty result stops the reprint before any form line is cleaned up or saved.
    if (userAccess::ValidateTransactionUser().isEmpty())
        return;
    try {
        // Print group and charge slip are trimmed before they reach the query and the form.
        saveGroup(
            list.TextMatrix(row, ColPrintGroup).trimmed(), list.TextMatrix(row, ColChargeSlip).trimmed());
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmReprintLabForm::saveGroup(const QString& printGroup, const QString& chargeSlip)
{
    using namespace submission;
    const GlobalState& v = g();
    data::Recordset rows = modGlobals::db().call(QStringLiteral("STATION..Get_LaboratoryRequests"),
        { properties().SetIDNum, v.StationCode, printGroup, QStringLiteral("1") });
    // A print group with no rows saves and prints nothing.
    if (rows.EOF())
        return;

    // The lines are saved and printed under the global TransactionUserID, not the logged-in
    // employee's code.
    const QString user = v.TransactionUserID;
    CleanUpRequestForm(user);
    const QString type = rows.text(QStringLiteral("Type"));
    SetTransplantType(rows.text(QStringLiteral("TRANSPLANT")));
    SetDialysisType(rows.text(QStringLiteral("DIALYSIS")));
    const QString accountNum = PatientAccountNumber();
    const QString doctorCode = AttendingDoctorCode();
    QString section;
    for (; !rows.EOF(); rows.MoveNext()) {
        FormLine line;
        line.ExamID = rows.text(QStringLiteral("Code"));
        line.SpecimenID = rows.text(QStringLiteral("SpecimenID"));
        line.UserID = user;
        line.SectionID = rows.text(QStringLiteral("SectionID"));
        line.RequestedBy = rows.text(QStringLiteral("ProcessBy"));
        // The line keeps the raw Type, while the printed priority and the list's Type column use
        // its wording.
        line.Priority = type;
        line.AccountNum = accountNum;
        line.RequestNum = rows.text(QStringLiteral("REQUESTNUM"));
        line.DoctorCode = doctorCode;
        line.RequestDate = vb::dbDateTime(rows.date(QStringLiteral("Requestdate")));
        line.EncodedBy = user;
        SaveRequestFormLine(line);
        // The section printed is that of the last row, in the order the procedure returns them.
        section = line.SectionID;
    }
    // The charge slip takes the place that the reference number has on the other reprint form.
    print(type, section, chargeSlip);
}

void frmReprintLabForm::print(const QString& type, const QString& section, const QString& chargeSlip)
{
    using namespace submission;
    QVariantList values;
    try {
        const GlobalState& v = g();
        // Age, sex and room (5 to 7) have no source in this window: they stay empty.
        values = { v.HospitalAddress, v.HospitalPhone, v.HospNum, properties().SetIDNum, properties().PxName,
            QString(), QString(), QString(), RoomAccommodation(), chargeSlip, QString(),
            PriorityWording(type), v.TransplantType, v.DialysisType, v.RequestingDoctorName,
            QStringLiteral("In-Patient"), v.TransactionUserID, section, QStringLiteral("D") };
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    ShowLabRequestForm(values, QStringLiteral("REPRINT LABORATORY REQUEST FORM"), false);
}

void frmReprintLabForm::changeEvent(QEvent* event)
{
    ui::Dialog::changeEvent(event);
    // Acts only when the window has just lost activation while it is still shown.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // The window keeps the focus while it is the program's modal window; a
    // dialog it opens itself (the validation) takes it as usual.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && QApplication::activeModalWidget() == this && !isActiveWindow())
            activateWindow();
    });
}
