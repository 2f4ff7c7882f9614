// The remarks and specimen dialog ("Remarks and Lab Specimen") of an exam
// line of the clinical-department assessment: the remarks to send with the
// line and, for a laboratory exam, its specimen (the exam's only one, or one
// picked from the exam's list when it has several).
#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ui {
class FlexGrid;
}

class frmClinicalAssessmentRemarks : public ui::Dialog
{
    Q_OBJECT

public:
    struct Answer
    {
        QString remarks; // AssessRemarks: apostrophes and line breaks replaced
        QString specimenId; // AssessSpecimenID
    };
    // Shows the dialog modal for exam `examId` of department `deptId`. The
    // dialog has no cancel: closing it gives what it holds.
    static Answer AskFor(const QString& examId, const QString& deptId);

    frmClinicalAssessmentRemarks();

    QString ExamID;
    QString DeptID;

    QPlainTextEdit* txtRemarks = nullptr;
    QGroupBox* fraSpecimen = nullptr;
    QLabel* lblSpecimenName = nullptr; // lblSpecimen(1): the chosen specimen
    QPushButton* cmdSpecimen = nullptr; // "..."
    QWidget* Picture1 = nullptr; // the specimen list and its heading
    ui::FlexGrid* mshflexSpecimen = nullptr;
    QPushButton* cmdOption = nullptr; // "&Ok"

    void Prepare();
    void LookUpSpecimens();
    void mshflexSpecimen_Click();
    void cmdOption_Click();

private:
    Answer m_answer;
};
