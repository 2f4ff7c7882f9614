/*
 * Builds the read-only patient header grid and moves text from the workspace's header copy into
 * its sixteen boxes and from the boxes into a charge header. build must run first: it creates each
 * box and stores its pointer into the matching member, and copy and chargeHeader dereference those
 * members. The boxes and their captions are created with the frame as parent, so the frame's
 * widget tree owns them.
 */
#include "assessments/PatientHeaderBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace assessments {

QGroupBox* PatientHeaderBoxes::build(QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    struct Box
    {
        // The address of the member pointer that build fills with the new box.
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    // Four rows of four captioned boxes, row by row.
    const Box boxes[4][4] = {
        { { &txtPatient, "txtPatient", "Patient Name" }, { &txtDoctor1, "txtDoctor1", "Admitting Dr.:" },
            { &txtDateAdmitted, "txtDateAdmitted", "ADM. Date" }, { &txtAge, "txtAge", "Age" } },
        { { &txtId, "txtId", "Admission#" }, { &txtDoctor2, "txtDoctor2", "Attending Dr.:" },
            { &txtDateDischarged, "txtDateDischarged", "DCR. Date" }, { &txtSex, "txtSex", "Sex" } },
        { { &txtPno, "txtPno", "Hospital#" }, { &txtDoctor3, "txtDoctor3", "Attending Dr.:" },
            { &txtDob, "txtDob", "Birthdate" }, { &txtBloodType, "txtBloodType", "B.T." } },
        { { &txtRoom, "txtRoom", "Room #" }, { &txtDiagnosis, "txtDiagnosis", "Diag." },
            { &txtAdiet, "txtAdiet", "Diet" }, { &txtStatus, "txtStatus", "Status" } },
    };
    // Each box sits in grid column c*2+1 with its caption in column c*2: the fourth box of a row,
    // c = 3, takes caption column 6 and box column 7.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Box& b = boxes[r][c];
            *b.box = new QLineEdit(frame);
            (*b.box)->setObjectName(QLatin1String(b.name));
            (*b.box)->setReadOnly(true);
            grid->addWidget(new QLabel(QLatin1String(b.caption), frame), r, c * 2);
            grid->addWidget(*b.box, r, c * 2 + 1);
        }
    }
    // The names and doctors get the room; age, sex, type and status little.
    const int stretch[] = { 3, 4, 2, 1 };
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c * 2 + 1, stretch[c]);
    return frame;
}

void PatientHeaderBoxes::copy(const workspace::HeaderCopy& h)
{
    const std::pair<QLineEdit*, QString> boxes[] = { { txtPatient, h.txtPatient },
        { txtDoctor1, h.txtDoctor1 }, { txtDoctor2, h.txtDoctor2 }, { txtDoctor3, h.txtDoctor3 },
        { txtId, h.txtId }, { txtPno, h.txtPno }, { txtDateAdmitted, h.txtDateAdmitted },
        { txtDateDischarged, h.txtDateDischarged }, { txtDob, h.txtDob }, { txtRoom, h.txtRoom },
        { txtAge, h.txtAge }, { txtSex, h.txtSex }, { txtBloodType, h.txtBloodType },
        { txtStatus, h.txtStatus }, { txtAdiet, h.txtAdiet }, { txtDiagnosis, h.txtDiagnosis } };
    for (const auto& [box, text] : boxes) {
        // The cursor goes to 0 so a text longer than its box shows from its start.
        box->setText(text);
        box->setCursorPosition(0);
    }
}

charges::ChargeHeader PatientHeaderBoxes::chargeHeader(const QString& stationCode) const
{
    // Brace-initialised by position, so the order follows ChargeHeader's members; of the three
    // doctor boxes only txtDoctor2 is passed, and the station code comes from the caller.
    return { txtPno->text(), txtId->text(), txtPatient->text(), txtRoom->text(), txtAge->text(),
        txtSex->text(), txtDoctor2->text(), stationCode };
}

} // namespace assessments
