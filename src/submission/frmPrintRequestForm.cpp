/*
 * Reprints the laboratory request form for the exams already posted to the open workspace's
 * patient under the stored laboratory reference. The window shows four instructions beside an
 * information icon, with two buttons. REPRINT runs SaveLabRequestForm, which reads the posted
 * exams and writes one form line per exam for the logged-in user. It then hands the priority, the
 * last section and the reference to PrintLabRequestForm, which builds the form's values from the
 * workspace patient and global state. Either button closes the window, after the reprint or after
 * its error box. An open workspace and a logged-in user are needed; without them the helpers throw
 * data::Error.
 */
#include "submission/frmPrintRequestForm.h"

#include "components/CurrentUser.h"
#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"
#include "submission/LabRequestForm.h"
#include "submission/SubmissionVariables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The patient in the open workspace's header.
services::WorkspacePatient workspacePatient()
{
    // Throws rather than returning an empty patient, so both callers run it inside a try whose
    // catch shows the error box.
    const services::Workspace* workspace = services::openWorkspace();
    if (workspace == nullptr)
        throw data::Error(QStringLiteral("The patient workspace is not open."));
    return workspace->patient();
}

QString employeeCode()
{
    // Throws when no user is logged in; inside PrintLabRequestForm this ends at the error box and
    // no form is shown.
    const auto& user = g().CurrentUser;
    if (!user)
        throw data::Error(QStringLiteral("No user is logged in."));
    return user->EmployeeCode();
}

} // namespace

frmPrintRequestForm::frmPrintRequestForm()
{
    setCaption(QStringLiteral("Printing of Request Form"));

    const char* messages[] = {
        "Make sure that the printer is properly connected to the computer and is turned-on before you click "
        "the "
        "REPRINT button.",
        "If the request form did not print, click REPRINT.",
        "If the request form is printed, click OK.",
        "Printing of request form is now being sent to the printer. Depending on the speed of your printer, "
        "it may "
        "take a minute or two before the request form is printed.",
    };
    // The loop runs over lblMessage's four slots, so messages must keep exactly one entry per
    // label.
    for (int i = 0; i < int(lblMessage.size()); ++i) {
        lblMessage[i] = new QLabel(QString::fromLatin1(messages[i]), this);
        lblMessage[i]->setObjectName(QStringLiteral("lblMessage_%1").arg(i));
        lblMessage[i]->setWordWrap(true);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

    cmdOption[0] = new QPushButton(QStringLiteral("OK"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("REPRINT"), this);
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    auto* text = new QVBoxLayout;
    for (QLabel* label : lblMessage)
        text->addWidget(label);
    auto* body = new QHBoxLayout;
    body->addWidget(Image1, 0, Qt::AlignTop);
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // REPRINT is added before OK, so it sits to the left of OK at the right end of the button row.
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdOption[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

void frmPrintRequestForm::cmdOption_Click(int Index)
{
    // Only REPRINT (index 1) prints; a failure shows the error box, and Unload below runs in every
    // case, so the window never stays open for a second attempt.
    if (Index == 1) {
        try {
            SaveLabRequestForm();
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    }
    Unload();
}

void frmPrintRequestForm::SaveLabRequestForm()
{
    using namespace submission;
    const services::WorkspacePatient patient = workspacePatient();
    const GlobalState& v = g();
    // The trimmed reference is both the query filter and the reference number printed on the form.
    const QString reference = g().LabRequestReferenceNum.trimmed();
    data::Recordset exams
        = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
            { patient.idNum, v.StationCode, reference, QStringLiteral("1") });
    if (exams.EOF())
        return;

    // Type, TRANSPLANT and DIALYSIS are read from the first row only and apply to the whole form.
    const QString type = exams.text(QStringLiteral("Type"));
    SetTransplantType(exams.text(QStringLiteral("TRANSPLANT")));
    SetDialysisType(exams.text(QStringLiteral("DIALYSIS")));
    const QString user = employeeCode();
    // Runs once for the user, only after at least one exam is known to exist, and before any line
    // is saved.
    CleanUpRequestForm(user);
    const QString accountNum = PatientAccountNumber();
    const QString doctorCode = AttendingDoctorCode();
    QString section;
    for (; !exams.EOF(); exams.MoveNext()) {
        FormLine line;
        line.ExamID = exams.text(QStringLiteral("Code"));
        line.SpecimenID = exams.text(QStringLiteral("Specimen"));
        line.UserID = user;
        line.SectionID = exams.text(QStringLiteral("Section"));
        line.RequestedBy = exams.text(QStringLiteral("NURSE"));
        line.Priority = PriorityWording(type);
        line.AccountNum = accountNum;
        line.RequestNum = exams.text(QStringLiteral("REQUESTNUM"));
        line.DoctorCode = doctorCode;
        // The exam's charge date becomes the line's request date.
        line.RequestDate = vb::dbDateTime(exams.date(QStringLiteral("CHARGE DATE")));
        line.EncodedBy = user;
        SaveRequestFormLine(line);
        // Each row overwrites section, so the form carries the last exam's section: exams from
        // sections A then B print with B.
        section = line.SectionID;
    }
    PrintLabRequestForm(type, section, reference);
}

void frmPrintRequestForm::PrintLabRequestForm(
    const QString& priority, const QString& section, const QString& referenceNum)
{
    using namespace submission;
    QVariantList values;
    try {
        const services::WorkspacePatient patient = workspacePatient();
        const GlobalState& v = g();
        // The doctor printed is doctor2 from the workspace header; slot 10 stays empty and the
        // reference fills slot 9.
        values = { v.HospitalAddress, v.HospitalPhone, patient.hospNum, patient.idNum, patient.name,
            patient.age, patient.sex, patient.room, RoomAccommodation(), referenceNum, QString(),
            PriorityWording(priority), v.TransplantType, v.DialysisType, patient.doctor2,
            QStringLiteral("In-Patient"), employeeCode(), section };
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
        return;
    }
    ShowLabRequestForm(values, QStringLiteral("REPRINT LABORATORY REQUEST FORM"), true);
}
