/*
 * Runs the remarks and specimen dialog for one exam line. AskFor sets the exam and department,
 * Prepare resets the dialog, the dialog shows modally, and Ok hides it once the answer is
 * complete. m_answer is the state every method shares: Prepare seeds its specimen ID from the
 * exam's lab specimen, a click in the specimen list replaces it, and Ok writes the cleaned
 * remarks. The specimen frame is shown only for the "LB" department. The list under it is shown
 * only when the MultipleSpecimens setting is on.
 */
#include "assessments/frmClinicalAssessmentRemarks.h"

#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The form comes from the forms registry, so ExamID and DeptID must be set before Prepare reads
// them. m_answer is copied into a local before Unload, so the returned value does not depend on
// the form after it is unloaded.
frmClinicalAssessmentRemarks::Answer frmClinicalAssessmentRemarks::AskFor(
    const QString& examId, const QString& deptId)
{
    frmClinicalAssessmentRemarks& dialog = ui::forms().get<frmClinicalAssessmentRemarks>();
    dialog.ExamID = examId;
    dialog.DeptID = deptId;
    dialog.Prepare();
    dialog.ShowModal();
    const Answer answer = dialog.m_answer;
    dialog.Unload();
    return answer;
}

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks()
{
    setCaption(QStringLiteral("Remarks and Lab Specimen"));
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(QStringLiteral("Remarks"), this));
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setFixedHeight(70);
    // At most 100 characters.
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtRemarks->toPlainText();
        if (text.size() > 100)
            txtRemarks->setPlainText(text.left(100));
    });
    page->addWidget(txtRemarks);

    fraSpecimen = new QGroupBox(this);
    auto* specimenRow = new QHBoxLayout(fraSpecimen);
    specimenRow->addWidget(new QLabel(QStringLiteral("Specimen"), fraSpecimen));
    lblSpecimenName = new QLabel(fraSpecimen);
    lblSpecimenName->setObjectName(QStringLiteral("lblSpecimen_1"));
    lblSpecimenName->setFrameShape(QFrame::StyledPanel);
    specimenRow->addWidget(lblSpecimenName, 1);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), fraSpecimen);
    cmdSpecimen->setObjectName(QStringLiteral("cmdSpecimen"));
    cmdSpecimen->setAutoDefault(false);
    specimenRow->addWidget(cmdSpecimen);
    page->addWidget(fraSpecimen);

    // Picture1 holds the specimen list and its heading. It stays hidden until LookUpSpecimens
    // finds the MultipleSpecimens setting on.
    Picture1 = new QWidget(this);
    auto* pictureBox = new QVBoxLayout(Picture1);
    pictureBox->setContentsMargins(0, 0, 0, 0);
    pictureBox->addWidget(new QLabel(QStringLiteral("Click on the list to Select a Specimen"), Picture1));
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    mshflexSpecimen->setObjectName(QStringLiteral("mshflexSpecimen"));
    mshflexSpecimen->setSelectionMode(ui::flexSelectionByRow);
    mshflexSpecimen->setMinimumHeight(120);
    pictureBox->addWidget(mshflexSpecimen);
    page->addWidget(Picture1);
    Picture1->hide();

    cmdOption = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));
    page->addWidget(cmdOption, 0, Qt::AlignRight);
    setMinimumWidth(360);

    ui::connectGuarded(cmdSpecimen, &QPushButton::clicked, this, [this] { LookUpSpecimens(); });
    ui::connectGuarded(mshflexSpecimen, &ui::FlexGrid::Click, this, [this] { mshflexSpecimen_Click(); });
    ui::connectGuarded(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
}

void frmClinicalAssessmentRemarks::Prepare()
{
    // Clearing the answer keeps a reused form from carrying the previous exam's remarks or
    // specimen.
    m_answer = {};
    txtRemarks->clear();
    lblSpecimenName->clear();
    Picture1->hide();
    // For any department other than "LB" the specimen frame is hidden and the answer's specimen ID
    // stays empty.
    const bool laboratory = DeptID == QLatin1String("LB");
    fraSpecimen->setVisible(laboratory);
    if (!laboratory)
        return;
    QString code;
    // GetLabSpecimen returns the specimen name and fills `code` through its out-parameter. That
    // code becomes the answer's specimen ID, so an exam with a single specimen needs no click in
    // the list.
    lblSpecimenName->setText(modGlobals::GetLabSpecimen(ExamID.trimmed(), code));
    m_answer.specimenId = code;
    LookUpSpecimens();
}

void frmClinicalAssessmentRemarks::LookUpSpecimens()
{
    ui::FlexGrid* list = mshflexSpecimen;
    list->Clear();
    // The grid has a heading row and one empty data row. It has three columns: column 0 and column
    // 1 (the hidden code) are zero-width, so only the description in column 2 shows.
    list->setRows(2);
    list->setCols(3);
    list->setColWidth(0, 0);
    list->setColWidth(1, 0);
    list->setColWidth(2, 3000);
    list->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
    // Without MultipleSpecimens the list is left empty and hidden, and the specimen chosen in
    // Prepare stands.
    if (!g().MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    data::Recordset rs = modGlobals::db().call(
        QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), { ExamID.trimmed() });
    // The first record fills row 1 while that row's code cell is still empty, and each later
    // record adds a row. With three records that carry codes, they land in rows 1 to 3 and Rows()
    // ends at 4.
    for (; !rs.EOF(); rs.MoveNext()) {
        int row = 1;
        if (!list->TextMatrix(1, 1).isEmpty()) {
            list->setRows(list->Rows() + 1);
            row = list->Rows() - 1;
        }
        list->setTextMatrix(row, 1, rs.text(QStringLiteral("Code")));
        list->setTextMatrix(row, 2, rs.text(QStringLiteral("Description")));
    }
    Picture1->show();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click()
{
    // The clicked row's hidden code becomes the answer's specimen ID, and its description becomes
    // the shown name.
    const int row = mshflexSpecimen->Row();
    m_answer.specimenId = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimenName->setText(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->hide();
}

void frmClinicalAssessmentRemarks::cmdOption_Click()
{
    // A laboratory exam needs both a specimen ID and a shown name. Otherwise the list is queried
    // and shown again, and the dialog stays open.
    if (DeptID == QLatin1String("LB")
        && (m_answer.specimenId.isEmpty() || lblSpecimenName->text().isEmpty())) {
        ui::MsgBox(
            QStringLiteral("Please select specimen!"), ui::vbExclamation, QStringLiteral("Notification"));
        LookUpSpecimens();
        return;
    }
    const QString remarks = txtRemarks->toPlainText().trimmed();
    // Trimming runs first, so leading and trailing breaks vanish. Apostrophes then become
    // backticks and each CR or LF becomes a space, so "it's\r\nok" becomes "it`s  ok" with two
    // spaces.
    m_answer.remarks = QString(remarks)
                           .replace(QLatin1Char('\''), QLatin1Char('`'))
                           .replace(QLatin1Char('\r'), QLatin1Char(' '))
                           .replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Hiding rather than unloading leaves m_answer in place for AskFor to read.
    Hide();
}
