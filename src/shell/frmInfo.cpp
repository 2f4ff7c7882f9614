/*
 * Builds a fixed-size patient information dialog: a shaded band with the patient heading, a
 * divider, and four caption/value rows. The constructor only creates the widgets. Form_Load then
 * fills them from row g().SearchRow of the patient list through shell::hooks(). It reads the row
 * once and takes one value from each of its first four columns.
 */
#include "shell/frmInfo.h"

#include "platform/vb/Format.h"
#include "shell/ShellHooks.h"
#include "shell/ShellVariables.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

frmInfo::frmInfo()
{
    setCaption(QStringLiteral("Patient Information"));
    setObjectName(QStringLiteral("frmInfo"));

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { background: #dfe8f5; border: 1px solid #9fb4d2; }"));
    lblPatient = new QLabel(Shape1);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    lblPatient->setFont(QFont(QStringLiteral("Courier New"), 12, QFont::Bold));
    lblPatient->setMinimumWidth(380);
    auto* band = new QVBoxLayout(Shape1);
    band->setContentsMargins(12, 10, 12, 10);
    band->addWidget(lblPatient);

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    const QString captions[] = { QStringLiteral("Hospital Number"), QStringLiteral("Admission Number"),
        QStringLiteral("Admission Date "), QStringLiteral("Room Number") };
    QFont valueFont(QStringLiteral("Arial"));
    valueFont.setPointSizeF(9.75);
    valueFont.setBold(true);
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(16);
    // Index i ties each caption to its value in grid row i, so the caption order must match the
    // order in which Form_Load fills lblInfo.
    for (int i = 0; i < 4; ++i) {
        lblHopital[i] = new QLabel(captions[i], this);
        lblHopital[i]->setObjectName(QStringLiteral("lblHopital_%1").arg(i));
        lblInfo[i] = new QLabel(this);
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo_%1").arg(i));
        lblInfo[i]->setFont(valueFont);
        lblInfo[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addWidget(lblHopital[i], i, 0);
        rows->addWidget(lblInfo[i], i, 1);
    }
    rows->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Shape1);
    layout->addWidget(Line1);
    layout->addLayout(rows);
    // The dialog takes its layout's size hint and cannot be resized, so a long patient name widens
    // the whole box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmInfo::Form_Load()
{
    // Asking loads the patient list when it is not loaded.
    const bool inPatients = shell::hooks().PatientListShowsInPatients();
    // The lambda captures SearchRow once, so all four reads come from the same row: columns 1 and
    // 2 feed the first two values, column 3 the heading, and column 4 the date.
    const auto text = [row = g().SearchRow](int col) { return shell::hooks().PatientListText(row, col); };
    lblInfo[0]->setText(text(1));
    lblInfo[1]->setText(text(2));
    lblPatient->setText(text(3));
    lblInfo[2]->setText(vb::Format(text(4), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    // Only in-patients have their room asked for; every other patient shows the fixed text
    // "ER/OPD".
    if (inPatients)
        lblInfo[3]->setText(shell::hooks().AdmissionRoom());
    else
        lblInfo[3]->setText(QStringLiteral("ER/OPD"));
}
