/*
 * Builds and runs the nursing profile page of the open admission or visit. The constructor lays
 * out two tabs: Admitting Information, with four read-only admission boxes, the brief history and
 * four checkbox groups, and Physical Examination, with ten text boxes. It also wires the buttons
 * and the box toggles. LoadNursingProfile clears the page and fills it from tbMasterAllergies by
 * hospital number, from tbNurseProfile by hospital and ID number and, for admissions only, from
 * tbPatientHistory. Edit unlocks the boxes and records m_editIdNum. Save validates the user and
 * writes all three tables in one transaction, then ends the edit and asks the workspace to reload.
 * The allergy, past and family groups are capped by their click handlers, and every group is
 * stored as a fixed number of code slots.
 */
#include "clinical/NursingProfile.h"

#include "platform/data/Connection.h"
#include "platform/reports/ReportProcedures.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "services/UserAccess.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace clinical {

namespace {

// The captions in box order. Caption i goes with AllergyCodes() entry i, so both lists must keep
// the same order and the same twelve entries.
const char* const AllergyCaptions[] = { "Fish (tuna)", "Eggs", "Shrimps", "Crabs", "Chicken", "Salted Fish",
    "Anchovy Sauce", "Penicillin", "Aspirin", "Urobison (IVP)", "Pollens", "House Dust" };
// Eighteen boxes, stored as their position numbers "1" to "18".
const char* const PastCaptions[] = { "Measles", "Whooping Cough", "Mumps", "Chicken Pox", "Tonsilitis",
    "Scarlet Fever", "Diptheria", "Rheumatic Fever", "Typhoid Fever", "Malaria", "Pleurisy", "Asthma",
    "Influenza", "Arthritis", "Amoebiasis", "HIV", "Gonorrhea", "Syphilis" };
// Eight boxes, stored as "1" to "8".
const char* const FamilyCaptions[] = { "Cancer", "Tuberculosis", "Kidney Disease", "Heart Disease",
    "Diabetes", "Henophilia", "Arthritis", "Nervous" };
// Three boxes in one column, stored as "1" to "3" in three slots.
const char* const SocialCaptions[] = { "Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs" };

// The code of box `index` of a numbered group: "1" upwards.
QString numberCode(int index)
{
    return QString::number(index + 1);
}

// The codes of the ticked boxes in index order, in `slots` slots (free slots "").
template <size_t N> QStringList codeSlots(const std::array<QCheckBox*, N>& group, int slotCount, bool allergy)
{
    // Ticks past the slot count are dropped, in index order. For example, past boxes at indexes 2
    // and 5 ticked with four slots give "3", "6", "", "".
    QStringList codes;
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked() && codes.size() < slotCount)
            codes << (allergy ? AllergyCodes().at(int(i)) : numberCode(int(i)));
    // Pads with empty codes, so the procedures always get the same number of parameters.
    while (codes.size() < slotCount)
        codes << QString();
    return codes;
}

// Ticks the box of each code (exact text) that the group knows.
template <size_t N>
void tickCodes(const std::array<QCheckBox*, N>& group, const QStringList& codes, bool allergy)
{
    // Codes must match exactly, and empty slots match no box. This only ticks boxes and never
    // unticks them, so LoadNursingProfile clears every group first.
    for (const QString& code : codes)
        for (size_t i = 0; i < N; ++i)
            if (code == (allergy ? AllergyCodes().at(int(i)) : numberCode(int(i))))
                group[i]->setChecked(true);
}

template <size_t N>
QGroupBox* checkGroup(const QString& title, std::array<QCheckBox*, N>& group,
    const char* const (&captions)[N], int columns, QWidget* parent, QWidget* below = nullptr)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    // Tight lines leave room for the brief history.
    grid->setVerticalSpacing(2); // tight lines leave the room to the brief history
    // rows is N divided by columns, rounded up. Boxes fill each column downwards, so twelve
    // allergies in three columns give four rows, and index 5 lands at row 1, column 1.
    const int rows = int((N + columns - 1) / columns);
    for (size_t i = 0; i < N; ++i) {
        group[i] = new QCheckBox(QLatin1String(captions[i]), box);
        grid->addWidget(group[i], int(i) % rows, int(i) / rows);
    }
    if (below != nullptr) {
        // The optional Others box is moved into the group and spans every column under the
        // checkboxes.
        below->setParent(box);
        grid->addWidget(below, rows, 0, 1, columns);
    }
    return box;
}

// What an admission box holds until the patient's load fills it.
const QString Blank = QStringLiteral(" ");

// A read-only admission box of "Admitting Information".
QLineEdit* admissionBox(QWidget* parent, const char* name)
{
    // Read-only from the start. Edit later unlocks only the diagnosis and chief-complaint boxes.
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

QPlainTextEdit* textBox(QWidget* parent, const char* name, int lines = 3)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setTabChangesFocus(true);
    // The height is capped at `lines` line spacings of the box's font plus 12, three lines by
    // default.
    box->setMaximumHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

} // namespace

const QStringList& AllergyCodes()
{
    // A function-local static built on first use. Position i is the code of allergy box i and of
    // AllergyCaptions[i].
    static const QStringList codes { QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
        QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"), QStringLiteral("F7"),
        QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("O1"),
        QStringLiteral("O2") };
    return codes;
}

NursingProfilePage::NursingProfilePage(services::Workspace& workspace, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("NursingProfilePage"));
    tabPatientProfile = new QTabWidget(this);

    // ---- "Admitting Information" ----
    auto* admitting = new QWidget;
    auto* admittingBox = new QGroupBox(admitting);
    auto* admittingForm = new QGridLayout(admittingBox);
    txtChiefComplaints = admissionBox(admittingBox, "txtChiefComplaints");
    txtADMDiagnosis = admissionBox(admittingBox, "txtADMDiagnosis");
    txtMannerOfAdmission = admissionBox(admittingBox, "txtMannerOfAdmission");
    txtImpression = admissionBox(admittingBox, "txtImpression");
    // Until the workspace's load fills them the boxes hold a blank; the
    // impression stays empty.
    showAdmission({ Blank, Blank, QString(), Blank });
    const std::pair<const char*, QLineEdit*> admittingRows[]
        = { { "Chief Complaints:", txtChiefComplaints }, { "Admitting Diagnosis:", txtADMDiagnosis },
              { "Manner of Admission:", txtMannerOfAdmission }, { "Impression:", txtImpression } };
    int row = 0;
    for (const auto& [label, box] : admittingRows) {
        admittingForm->addWidget(new QLabel(QLatin1String(label), admittingBox), row, 0);
        admittingForm->addWidget(box, row++, 1);
    }
    // The brief history takes the height the page has to spare.
    txtBriefHistory = textBox(admitting, "txtBriefHistory", 2);
    // The two-line cap becomes the minimum height and the cap is then lifted, so the row stretch
    // can grow the box.
    txtBriefHistory->setMinimumHeight(txtBriefHistory->maximumHeight());
    txtBriefHistory->setMaximumHeight(QWIDGETSIZE_MAX);
    // Read-only until Edit unlocks the profile boxes.
    txtBriefHistory->setReadOnly(true);
    admittingForm->addWidget(
        new QLabel(QStringLiteral("Brief History:"), admittingBox), row, 0, Qt::AlignTop);
    admittingForm->addWidget(txtBriefHistory, row, 1);
    // The brief history's row takes the spare height of the admitting form.
    admittingForm->setRowStretch(row, 1);

    // Created on the admitting page, then moved by checkGroup under the allergy boxes; the next
    // one goes under the family boxes.
    txtAllergyOthers = textBox(admitting, "txtAllergyOthers", 2);
    txtFMOthers = textBox(admitting, "txtFMOthers", 2);
    QGroupBox* allergies = checkGroup(
        QStringLiteral("Allergies:"), chkAllergy, AllergyCaptions, 3, admitting, txtAllergyOthers);
    QGroupBox* past = checkGroup(QStringLiteral("Past History:"), chkPH, PastCaptions, 3, admitting);
    QGroupBox* family
        = checkGroup(QStringLiteral("Family History:"), chkFH, FamilyCaptions, 2, admitting, txtFMOthers);
    QGroupBox* social
        = checkGroup(QStringLiteral("Personal && Social History"), chkPSH, SocialCaptions, 1, admitting);

    auto* admittingLayout = new QGridLayout(admitting);
    admittingLayout->addWidget(admittingBox, 0, 0, 1, 2);
    // The allergy group keeps its natural height at the top of its cell.
    admittingLayout->addWidget(allergies, 0, 2, 1, 2, Qt::AlignTop);
    admittingLayout->addWidget(past, 1, 0, 1, 2);
    admittingLayout->addWidget(family, 1, 2);
    admittingLayout->addWidget(social, 1, 3);
    admittingLayout->setColumnStretch(1, 1);
    admittingLayout->setRowStretch(0, 1);
    tabPatientProfile->addTab(admitting, QStringLiteral("Admitting Information"));

    // ---- "Physical Examination" ----
    auto* exam = new QWidget;
    auto* examLayout = new QGridLayout(exam);
    txtSkin = textBox(exam, "txtSkin");
    txtHeadNeck = textBox(exam, "txtHeadNeck");
    txtThorax = textBox(exam, "txtThorax");
    txtAbdomen = textBox(exam, "txtAbdomen");
    txtExtremeties = textBox(exam, "txtExtremeties");
    txtLympNodes = textBox(exam, "txtLympNodes");
    txtGenitalia = textBox(exam, "txtGenitalia");
    txtRectal = textBox(exam, "txtRectal");
    txtNeurological = textBox(exam, "txtNeurological");
    txtOtherPE = textBox(exam, "txtOtherPE", 4);
    const std::pair<const char*, QPlainTextEdit*> examRows[] = { { "Skin", txtSkin },
        { "Head/ Neck", txtHeadNeck }, { "Thorax", txtThorax }, { "Abdo- men", txtAbdomen },
        { "Extre- meties", txtExtremeties }, { "Lymp Nodes", txtLympNodes }, { "Genitalia", txtGenitalia },
        { "Rectal", txtRectal }, { "Neuro Exam", txtNeurological } };
    int index = 0;
    for (const auto& [label, box] : examRows) {
        // Nine boxes in two label-and-box column pairs, five rows down the first pair. For
        // example, index 6 (Lymp Nodes) goes to row 1, columns 2 and 3.
        const int r = index % 5;
        const int c = (index / 5) * 2;
        examLayout->addWidget(new QLabel(QLatin1String(label), exam), r, c, Qt::AlignTop);
        examLayout->addWidget(box, r, c + 1);
        ++index;
    }
    // The label and the other-examination box span both column pairs under the grid.
    examLayout->addWidget(new QLabel(QStringLiteral("Other Physical Examination Data"), exam), 5, 0, 1, 4);
    examLayout->addWidget(txtOtherPE, 6, 0, 1, 4);
    examLayout->setColumnStretch(1, 1);
    examLayout->setColumnStretch(3, 1);
    // An empty stretching row keeps the boxes at the top of the tab.
    examLayout->setRowStretch(7, 1);
    tabPatientProfile->addTab(exam, QStringLiteral("Physical Examination"));

    // ---- buttons ----
    cmdViewSummary = new QPushButton(QStringLiteral("View Clinical Summary"), this);
    cmdEXitProfile = new QPushButton(QStringLiteral("Exit"), this);
    cmdUpdate = new QPushButton(QStringLiteral("&Edit"), this);
    cmdSaveprofile = new QPushButton(QStringLiteral("&Save"), this);
    // Save stays off until Edit is clicked.
    cmdSaveprofile->setEnabled(false);
    cmdProfileRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdViewSummary);
    buttons->addStretch(1);
    for (QPushButton* button : { cmdUpdate, cmdSaveprofile, cmdProfileRefresh, cmdEXitProfile })
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabPatientProfile, 1);
    layout->addLayout(buttons);

    // toggled also fires when code ticks a box, for example tickCodes during a load, so the limit
    // check runs then too.
    for (int i = 0; i < int(chkAllergy.size()); ++i)
        ui::connectGuarded(chkAllergy[i], &QCheckBox::toggled, this, [this, i] { chkAllergy_Click(i); });
    for (int i = 0; i < int(chkPH.size()); ++i)
        ui::connectGuarded(chkPH[i], &QCheckBox::toggled, this, [this, i] { chkPH_Click(i); });
    for (int i = 0; i < int(chkFH.size()); ++i)
        ui::connectGuarded(chkFH[i], &QCheckBox::toggled, this, [this, i] { chkFH_Click(i); });
    ui::connectGuarded(cmdUpdate, &QPushButton::clicked, this, &NursingProfilePage::cmdUpdate_Click);
    ui::connectGuarded(
        cmdSaveprofile, &QPushButton::clicked, this, &NursingProfilePage::cmdSaveprofile_Click);
    ui::connectGuarded(
        cmdProfileRefresh, &QPushButton::clicked, this, &NursingProfilePage::cmdProfileRefresh_Click);
    ui::connectGuarded(
        cmdEXitProfile, &QPushButton::clicked, this, &NursingProfilePage::cmdEXitProfile_Click);
    ui::connectGuarded(
        cmdViewSummary, &QPushButton::clicked, this, &NursingProfilePage::cmdViewSummary_Click);
    // Enter in the lymph-nodes box moves on as Tab does; no line break enters it.
    ui::onKeyPress(txtLympNodes, [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) {
            KeyAscii = 0;
            // Focus moves on as if Tab were pressed.
            txtGenitalia->setFocus(Qt::TabFocusReason);
        }
    });
}

void NursingProfilePage::showAdmission(const services::AdmissionTexts& texts)
{
    txtADMDiagnosis->setText(texts.admDiagnosis);
    txtChiefComplaints->setText(texts.chiefComplaints);
    txtImpression->setText(texts.impression);
    txtMannerOfAdmission->setText(texts.mannerOfAdmission);
}

services::AdmissionTexts NursingProfilePage::admission() const
{
    return { txtADMDiagnosis->text(), txtChiefComplaints->text(), txtImpression->text(),
        txtMannerOfAdmission->text() };
}

std::vector<QPlainTextEdit*> NursingProfilePage::profileBoxes() const
{
    // The thirteen free-text boxes that Load clears, Edit unlocks and endEdit locks. The admission
    // line edits are not among them.
    return { txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes,
        txtGenitalia, txtRectal, txtNeurological, txtAllergyOthers, txtOtherPE, txtFMOthers };
}

bool NursingProfilePage::editInProgress() const
{
    // An edit counts only while the workspace still shows the patient it was opened for; after the
    // workspace changes patient, a leftover m_editIdNum reports nothing.
    return !m_editIdNum.isEmpty() && m_editIdNum == m_workspace.patient().idNum;
}

QString NursingProfilePage::unsavedWork() const
{
    return editInProgress() ? QStringLiteral("an edit of the patient profile") : QString();
}

void NursingProfilePage::endEdit()
{
    m_editIdNum.clear();
    cmdSaveprofile->setEnabled(false);
    lockBoxes(true);
    // Locks again the two admission boxes that Edit may have unlocked.
    txtADMDiagnosis->setReadOnly(true);
    txtChiefComplaints->setReadOnly(true);
}

// Reloading ends an edit in progress: the page shows what is stored.
void NursingProfilePage::LoadNursingProfile()
{
    // The edit ends before the boxes are overwritten, so what was typed is dropped without asking.
    if (!m_editIdNum.isEmpty())
        endEdit();
    // Loading always returns to the Admitting Information tab.
    tabPatientProfile->setCurrentIndex(0);
    for (auto* box : chkAllergy)
        box->setChecked(false);
    for (QPlainTextEdit* box : profileBoxes())
        box->clear();
    const QString hospNum = m_workspace.patient().hospNum;
    const QString idNum = m_workspace.patient().idNum;
    data::Connection& db = modGlobals::db();

    data::Recordset allergy = db.open(
        QStringLiteral("Select * from PATIENT_DATA..tbMasterAllergies Where Hospnum = ?"), { hospNum });
    QStringList allergySlots;
    // With no allergy row, allergySlots stays empty, no allergy box is ticked and the Others box
    // stays clear.
    if (!allergy.EOF()) {
        // Five slots, AllergyID1 to AllergyID5, which is also the cap of the allergy click
        // handler.
        for (int i = 1; i <= 5; ++i)
            allergySlots << allergy.text(QStringLiteral("AllergyID%1").arg(i));
        txtAllergyOthers->setPlainText(allergy.text(QStringLiteral("Others")));
    }
    tickCodes(chkAllergy, allergySlots, true);

    for (auto* box : chkPH)
        box->setChecked(false);
    for (auto* box : chkFH)
        box->setChecked(false);
    for (auto* box : chkPSH)
        box->setChecked(false);
    QStringList pastSlots, familySlots, socialSlots;
    data::Recordset profile
        = db.open(QStringLiteral("Select * from STATION..tbNurseProfile where Hospnum = ? and IDNum = ?"),
            { hospNum, idNum });
    // With no profile row the groups stay unticked and the text boxes empty, apart from the
    // history below.
    if (!profile.EOF()) {
        for (int i = 1; i <= 4; ++i) {
            pastSlots << profile.text(QStringLiteral("PH%1").arg(i));
            familySlots << profile.text(QStringLiteral("FH%1").arg(i));
        }
        for (int i = 1; i <= 3; ++i)
            socialSlots << profile.text(QStringLiteral("PSH%1").arg(i));
        // Here "Others" fills the family-history Others box; the allergy Others box was filled
        // from tbMasterAllergies.
        const std::pair<const char*, QPlainTextEdit*> texts[] = { { "BriefHistory", txtBriefHistory },
            { "PEskin", txtSkin }, { "PEheadneck", txtHeadNeck }, { "PEthorax", txtThorax },
            { "PEabdomen", txtAbdomen }, { "PEextremeties", txtExtremeties }, { "PElympnodes", txtLympNodes },
            { "PEgenitalia", txtGenitalia }, { "PErectal", txtRectal }, { "PEneurological", txtNeurological },
            { "PEOthers", txtOtherPE }, { "Others", txtFMOthers } };
        for (const auto& [field, box] : texts)
            box->setPlainText(profile.text(QLatin1String(field)));
    }
    // For admissions only, a history row overwrites what the profile gave the brief history and
    // the other-examination box. Isnull turns a missing value into an empty string.
    if (!m_workspace.patient().isVisit()) {
        data::Recordset history
            = db.open(QStringLiteral("Select Isnull(BriefHistory,'') As BriefHistory, "
                                     "Isnull(PhysicalExamination,'') As PhysicalExamination "
                                     "From PATIENT_DATA..tbPatientHistory Where IDNum = ?"),
                { vb::Trim(idNum) });
        if (!history.EOF()) {
            txtBriefHistory->setPlainText(history.text(QStringLiteral("BriefHistory")));
            txtOtherPE->setPlainText(history.text(QStringLiteral("PhysicalExamination")));
        }
    }
    // Ticking comes after all the text is filled; each tick fires toggled and the group's limit
    // check.
    tickCodes(chkPH, pastSlots, false);
    tickCodes(chkFH, familySlots, false);
    tickCodes(chkPSH, socialSlots, false);
}

void NursingProfilePage::limitGroup(
    QCheckBox* changed, const QList<QCheckBox*>& group, int limit, const QString& message)
{
    // The count is taken after the change. Unticking can never exceed the limit.
    int ticked = 0;
    for (QCheckBox* box : group)
        ticked += box->isChecked() ? 1 : 0;
    if (ticked <= limit)
        return;
    ui::MsgBox(message, ui::vbInformation, QStringLiteral("Notification"));
    // The box just ticked is unticked again; for example, a sixth allergy gives 6 > 5. This fires
    // toggled once more, and the recount is then within the limit.
    changed->setChecked(false);
}

void NursingProfilePage::chkAllergy_Click(int index)
{
    limitGroup(chkAllergy[index], QList<QCheckBox*>(chkAllergy.begin(), chkAllergy.end()), 5,
        QStringLiteral("You may only choose five(5) allergies."));
}

void NursingProfilePage::chkPH_Click(int index)
{
    limitGroup(chkPH[index], QList<QCheckBox*>(chkPH.begin(), chkPH.end()), 4,
        QStringLiteral("You may only choose four(4) items."));
}

void NursingProfilePage::chkFH_Click(int index)
{
    limitGroup(chkFH[index], QList<QCheckBox*>(chkFH.begin(), chkFH.end()), 4,
        QStringLiteral("You may only choose four(4) items."));
}

void NursingProfilePage::lockBoxes(bool locked)
{
    for (QPlainTextEdit* box : profileBoxes())
        box->setReadOnly(locked);
}

void NursingProfilePage::cmdUpdate_Click()
{
    lockBoxes(false);
    // Diagnosis and chief complaints become editable only for an admission whose client code is
    // not "TARNE".
    const bool admitting = !m_workspace.patient().isVisit() && g().ClientCode != QLatin1String("TARNE");
    txtADMDiagnosis->setReadOnly(!admitting);
    txtChiefComplaints->setReadOnly(!admitting);
    cmdSaveprofile->setEnabled(true);
    // Ties the edit to this patient's ID number; editInProgress compares it with the workspace.
    m_editIdNum = m_workspace.patient().idNum;
}

void NursingProfilePage::cmdSaveprofile_Click()
{
    // The codes are gathered before the user is asked; ticks past a group's slot count are not
    // saved.
    const QStringList allergies = codeSlots(chkAllergy, 5, true);
    const QStringList past = codeSlots(chkPH, 4, false);
    const QStringList family = codeSlots(chkFH, 4, false);
    const QStringList social = codeSlots(chkPSH, 3, false);
    if (!userAccess::ValidateTransactionUserOrGiveUp(QStringLiteral("Unable to continue this transaction! ")
                + QStringLiteral("\r\n")
                + QStringLiteral("Are you sure you want to update the Patient Profile?"),
            QStringLiteral("Message")))
        return;
    GlobalState& v = g();
    modGlobals::LoadServerDate();
    // A copy of the workspace patient, used inside the save lambda.
    const services::WorkspacePatient w = m_workspace.patient();
    data::Connection& db = modGlobals::db();
    const bool saved = modGlobals::SaveWatch::run([&] {
        data::Transaction transaction(db);
        // Nurse_Save_Allergy gets the hospital number, five allergy codes and the allergy Others
        // text.
        QVariantList a { w.hospNum };
        for (const QString& code : allergies)
            a << code;
        a << txtAllergyOthers->toPlainText();
        db.call(QStringLiteral("STATION..Nurse_Save_Allergy"), a);

        // Nurse_Save_Profile order: hospital and ID numbers, the ten boxes from brief history to
        // neurological, then past, social and family codes (four, three, four), the server time,
        // the user's employee code, family Others and other examination.
        QVariantList b { w.hospNum, w.idNum };
        for (QPlainTextEdit* box : { txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen,
                 txtExtremeties, txtLympNodes, txtGenitalia, txtRectal, txtNeurological })
            b << box->toPlainText();
        for (const QStringList* codes : { &past, &social, &family })
            for (const QString& code : *codes)
                b << code;
        b << vb::Format(v.ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))
          << v.CurrentUser->EmployeeCode() << txtFMOthers->toPlainText() << txtOtherPE->toPlainText();
        db.call(QStringLiteral("STATION..Nurse_Save_Profile"), b);

        // Visits skip tbPatientHistory, as the load reads it only for admissions.
        if (!w.isVisit()) {
            db.execute(QStringLiteral(
                           "Update PATIENT_DATA..tbPatientHistory Set ADMDiagnosis = ?, ChiefComplaint = ?, "
                           "BriefHistory = ?, PhysicalExamination = ? Where IDNum = ?"),
                { vb::Trim(txtADMDiagnosis->text()), vb::Trim(txtChiefComplaints->text()),
                    vb::Trim(txtBriefHistory->toPlainText()), vb::Trim(txtOtherPE->toPlainText()), w.idNum });
        }
        // The commit is the last step, so the three writes count as saved only when all of them
        // return.
        transaction.commit();
    });
    // Only a stored profile is reported and locked; a failure above keeps
    // the boxes open and Save enabled for another try.
    if (!saved)
        return;
    // Locks the page and clears m_editIdNum before the message and the reload.
    endEdit();
    ui::MsgBox(QStringLiteral("Patient Profile Successfully Updated!"), ui::vbInformation,
        QStringLiteral("Message"));
    // The workspace reloads the record after the profile is stored.
    m_workspace.reloadRecord();
}

void NursingProfilePage::cmdProfileRefresh_Click()
{
    // Drops an edit in progress without asking, because LoadNursingProfile ends it.
    LoadNursingProfile();
}

void NursingProfilePage::cmdEXitProfile_Click()
{
    // Leaves the workspace only while it holds a patient.
    if (m_workspace.patient().hasPatient())
        m_workspace.leave();
}

void NursingProfilePage::cmdViewSummary_Click()
{
    // The clinical summary report gets the trimmed ID number and the hospital address.
    reports::OpenReport(modGlobals::AppPath() + QStringLiteral("\\Reports\\Clinical_Summary.RPT"),
        { vb::Trim(m_workspace.patient().idNum), g().HospitalAddress });
    reports::ShowReport(false, QStringLiteral("Clinical Summary"), false, false);
}

} // namespace clinical
