/*
 * Helpers for the kept-room dialogs. They look up the kept room with a stored procedure, make
 * framed value labels, add an option button paired with "&Exit", and fill a patient header frame
 * from the global patient-search state. The header's admission number is read back from its label,
 * so it shows whatever the last fill() wrote.
 */
#include "discharge/MaintainedRoom.h"

#include "platform/data/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace discharge {

std::optional<MaintainedRoomRecord> checkMaintainedRoom(const QString& idNum)
{
    const data::Recordset rs
        = modGlobals::db().call(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), { idNum });
    // No row means the patient has no kept room; otherwise only the first row is read.
    if (rs.EOF())
        return std::nullopt;
    return MaintainedRoomRecord { rs.text(QStringLiteral("OldRoomID")), rs.text(QStringLiteral("Station")),
        rs.number(QStringLiteral("RoomRate")) };
}

// A sunken panel frame that sets value labels apart from their headings.
QLabel* valuePanel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

std::array<QPushButton*, 2> addOptionButtons(
    QDialog* dialog, QBoxLayout* root, const QString& caption, const std::function<void(int)>& click)
{
    // Index 0 is the caption button and index 1 is "&Exit"; the click callback receives that
    // index.
    std::array<QPushButton*, 2> cmdOption { new QPushButton(caption, dialog),
        new QPushButton(QStringLiteral("&Exit"), dialog) };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption%1").arg(i));
        buttons->addWidget(cmdOption[i]);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, dialog, [click, i] { click(i); });
    }
    root->addLayout(buttons);
    // A plain QDialog gets no cancel button; only a ui::Dialog has "&Exit" set as one.
    if (auto* form = dynamic_cast<ui::Dialog*>(dialog))
        form->setCancelButton(cmdOption[1]);
    return cmdOption;
}

PatientHeaderFrame::PatientHeaderFrame(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraPatient"));
    auto* grid = new QGridLayout(this);
    const QStringList headings { QStringLiteral("PATIENT NAME"), QStringLiteral("ADM DATE"),
        QStringLiteral("HOSP. #"), QStringLiteral("ADM. #") };
    // Labels 0 to 3 hold the headings in row 0, and labels 4 to 7 hold the values under them in
    // the same columns.
    for (int i = 0; i < 4; ++i) {
        lblInfo[i] = new QLabel(headings[i], this);
        lblInfo[i + 4] = valuePanel(this, QString());
        QFont bold = lblInfo[i + 4]->font();
        bold.setBold(true);
        lblInfo[i + 4]->setFont(bold);
        lblInfo[i + 4]->setMinimumHeight(lblInfo[i + 4]->sizeHint().height() + 6);
        grid->addWidget(lblInfo[i], 0, i);
        grid->addWidget(lblInfo[i + 4], 1, i);
    }
    // Names are assigned after both rows exist, which replaces the empty name valuePanel() was
    // given.
    for (int i = 0; i < 8; ++i)
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo%1").arg(i));
    // The name gets the room it needs; the numbers fit their values.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

void PatientHeaderFrame::fill()
{
    // The name is always set. Without a patient-search component, the other three values keep
    // their earlier text.
    lblInfo[4]->setText(g().PatientName);
    if (!g().PatientSearch)
        return;
    const auto& admission = g().PatientSearch->Admission();
    const QDateTime admitted = admission.AdmissionDate();
    // An invalid admission date leaves the box empty.
    lblInfo[5]->setText(
        admitted.isValid() ? vb::Format(admitted, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) : QString());
    lblInfo[6]->setText(admission.HospitalNumber());
    lblInfo[7]->setText(admission.IDNumber());
}

QString PatientHeaderFrame::admissionNumber() const
{
    return vb::Trim(lblInfo[7]->text());
}

} // namespace discharge
