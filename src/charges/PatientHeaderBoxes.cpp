/*
 * Creates the sixteen read-only header boxes of a charge window and moves text into and out of
 * them. rows() lists each box's member slot, object name and caption in display order. Both
 * builders walk that table to make one caption label and one QLineEdit per entry, and store the
 * new box through the slot pointer: build() uses a grid layout and placeIn() uses fixed twip
 * positions. One builder must run before copy(), clearBoxes(), chargeHeader() or patient(),
 * because those dereference the members, which start as nullptr.
 */
#include "charges/PatientHeaderBoxes.h"

#include "charges/TwipsLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace charges {

// Four rows of four captioned boxes, row by row.
PatientHeaderBoxes::Rows PatientHeaderBoxes::rows()
{
    // Each Box holds the address of its member pointer, so the builders can write the created
    // QLineEdit straight into the member. The table is rebuilt on each call, so the addresses
    // always refer to this object.
    return { {
        { { { &txtPatient, "txtPatient", "Patient Name" }, { &txtDoctor1, "txtDoctor1", "Admitting Dr.:" },
            { &txtDateAdmitted, "txtDateAdmitted", "ADM. Date" }, { &txtAge, "txtAge", "Age" } } },
        { { { &txtId, "txtId", "Admission#" }, { &txtDoctor2, "txtDoctor2", "Attending Dr.:" },
            { &txtDateDischarged, "txtDateDischarged", "DCR. Date" }, { &txtSex, "txtSex", "Sex" } } },
        { { { &txtPno, "txtPno", "Hospital#" }, { &txtDoctor3, "txtDoctor3", "Attending Dr.:" },
            { &txtDob, "txtDob", "Birthdate" }, { &txtBloodType, "txtBloodType", "B.T." } } },
        { { { &txtRoom, "txtRoom", "Room #" }, { &txtDiagnosis, "txtDiagnosis", "Diag." },
            { &txtAdiet, "txtAdiet", "Diet" }, { &txtStatus, "txtStatus", "Status" } } },
    } };
}

QGroupBox* PatientHeaderBoxes::build(QWidget* parent)
{
    // The group box parents the layout, labels and boxes, so they are destroyed with it.
    auto* frame = new QGroupBox(parent);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    const Rows boxes = rows();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Box& b = boxes[r][c];
            *b.box = new QLineEdit(frame);
            (*b.box)->setObjectName(QLatin1String(b.name));
            (*b.box)->setReadOnly(true);
            // Each logical column c takes two grid columns, the caption in 2c and the box in 2c+1.
            // For example, c = 2 puts "ADM. Date" in grid column 4 and its box in 5.
            grid->addWidget(new QLabel(QLatin1String(b.caption), frame), r, c * 2);
            grid->addWidget(*b.box, r, c * 2 + 1);
        }
    }
    // The names and doctors get the room; age, sex, type and status little.
    const int stretch[] = { 3, 4, 2, 1 };
    // Only the box columns stretch, and caption columns keep their natural width. With weights 3,
    // 4, 2 and 1, the doctors' boxes in grid column 3 get 4/10 of the spare width.
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c * 2 + 1, stretch[c]);
    return frame;
}

void PatientHeaderBoxes::placeIn(QWidget* frame)
{
    // Each caption fits beside its box and no box reaches the next caption.
    // Names and doctors get the room; age, sex, type and status are short.
    const int lefts[] = { 60, 4120, 8940, 12320 };
    const int labels[] = { 1300, 1400, 1000, 700 };
    const int widths[] = { 2700, 3360, 2320, 1220 };
    const Rows boxes = rows();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Box& b = boxes[r][c];
            // Rows are 330 twips apart from 200, so row 3 starts at 1190 and its 300-twip box ends
            // at 1490, inside frmCharge's 1600-twip header frame.
            const int top = 200 + r * 330;
            auto* caption = new QLabel(QLatin1String(b.caption), frame);
            // The caption sits 30 twips lower and is 45 twips shorter than its box.
            place(caption, lefts[c], top + 30, labels[c], 255);
            *b.box = new QLineEdit(frame);
            (*b.box)->setObjectName(QLatin1String(b.name));
            (*b.box)->setReadOnly(true);
            // Each box starts where its caption's width ends. Column 0's box spans 1360 to 4060,
            // just left of column 1's caption at 4120. Column 3 ends at 12320 + 700 + 1220 =
            // 14240.
            place(*b.box, lefts[c] + labels[c], top, widths[c], 300);
        }
    }
}

void PatientHeaderBoxes::copy(const services::HeaderCopy& h)
{
    // The pairs follow header field order, not display order, and each box takes the HeaderCopy
    // field of the same name.
    const std::pair<QLineEdit*, QString> boxes[] = { { txtPatient, h.txtPatient },
        { txtDoctor1, h.txtDoctor1 }, { txtDoctor2, h.txtDoctor2 }, { txtDoctor3, h.txtDoctor3 },
        { txtId, h.txtId }, { txtPno, h.txtPno }, { txtDateAdmitted, h.txtDateAdmitted },
        { txtDateDischarged, h.txtDateDischarged }, { txtDob, h.txtDob }, { txtRoom, h.txtRoom },
        { txtAge, h.txtAge }, { txtSex, h.txtSex }, { txtBloodType, h.txtBloodType },
        { txtStatus, h.txtStatus }, { txtAdiet, h.txtAdiet }, { txtDiagnosis, h.txtDiagnosis } };
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        box->setCursorPosition(0); // a long name shows its beginning
    }
}

void PatientHeaderBoxes::clearBoxes()
{
    // Walking rows() reaches every box the builders created.
    for (const auto& row : rows()) {
        for (const Box& b : row)
            (*b.box)->clear();
    }
}

ChargeHeader PatientHeaderBoxes::chargeHeader(const QString& stationCode) const
{
    // The order follows ChargeHeader's initialisation. Of the three doctor boxes only txtDoctor2
    // is read, and the dates, blood type, diet, status and diagnosis are not read.
    return { txtPno->text(), txtId->text(), txtPatient->text(), txtRoom->text(), txtAge->text(),
        txtSex->text(), txtDoctor2->text(), stationCode };
}

ChargePatient PatientHeaderBoxes::patient() const
{
    // Only the admission number and room are read for pricing.
    return { txtId->text(), txtRoom->text() };
}

} // namespace charges
