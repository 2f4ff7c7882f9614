/*
 * Fills the admitting diagnosis and chief complaints from the admission history of the global
 * patient search, and the diet name from the workspace. The stored diet code is read from
 * PATIENT_DATA..tbPatient2. A diet pick, from the button or from keys in the name box, goes
 * through care::searchDiet, which writes both the visible name and the hidden code. Save refuses a
 * blank diet name, calls STATION..Nurse_UpdatePatientHistory, copies the texts and the diet name
 * into the workspace, and then closes. Close only closes.
 */
#include "care/frmCheckData.h"

#include "care/CareCommon.h"
#include "components/PatientSearch.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmCheckData::frmCheckData()
{
    setCaption(QStringLiteral("Please Enter the Missing Information"));
    auto* layout = new QVBoxLayout(this);
    const QString frames[] = { QStringLiteral("Admitting Diagnosis"), QStringLiteral("Chief Complaints") };
    // Index 0 of txtEntry is the admitting diagnosis and index 1 the chief complaints, the same
    // order Form_Load fills and the save sends to the procedure.
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(frames[i], this);
        txtEntry[i] = new QPlainTextEdit(frame);
        txtEntry[i]->setObjectName(QStringLiteral("txtEntry_%1").arg(i));
        // Tab moves to the next control instead of being typed into the text.
        txtEntry[i]->setTabChangesFocus(true);
        txtEntry[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtEntry[i]->setMinimumSize(420, 80);
        (new QVBoxLayout(frame))->addWidget(txtEntry[i]);
        layout->addWidget(frame);
    }
    auto* dietFrame = new QGroupBox(QStringLiteral("Diet Name"), this);
    auto* dietRow = new QHBoxLayout(dietFrame);
    for (int i = 0; i < 2; ++i) {
        txtDiet[i] = new QLineEdit(dietFrame);
        txtDiet[i]->setObjectName(QStringLiteral("txtDiet_%1").arg(i));
    }
    // The code box is written only by Form_Load and by a diet pick, so typing a name by hand does
    // not change the code that is saved.
    txtDiet[1]->setReadOnly(true);
    txtDiet[1]->hide();
    // The keys on the name box run the same search as the button, which starts from the name typed
    // so far.
    care::onDietKeys(txtDiet[0], [this] { cmdDiet_Click(); });
    cmdDiet = new QToolButton(dietFrame);
    cmdDiet->setObjectName(QStringLiteral("cmdDiet"));
    cmdDiet->setText(QStringLiteral("..."));
    ui::connectGuarded(cmdDiet, &QToolButton::clicked, this, &frmCheckData::cmdDiet_Click);
    dietRow->addWidget(txtDiet[0], 1);
    dietRow->addWidget(cmdDiet);
    dietRow->addWidget(txtDiet[1]);
    layout->addWidget(dietFrame);

    const QString captions[] = { QStringLiteral("&Save"), QStringLiteral("&Close") };
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        row->addWidget(cmdOption[i]);
    }
    layout->addLayout(row);
    setCancelButton(cmdOption[1]);
}

void frmCheckData::Form_Load()
{
    ui::guard([this] {
        const services::WorkspacePatient patient = care::workspace().patient();
        // The history boxes are filled only when a patient search object exists, and they stay
        // empty otherwise. Refresh runs first, so the history that is read is the current one.
        if (const auto& search = g().PatientSearch) {
            search->Admission().Refresh();
            txtEntry[0]->setPlainText(search->Admission().History().AdmittingDiagnosis);
            txtEntry[1]->setPlainText(search->Admission().History().ChiefComplaint);
        }
        txtDiet[0]->setText(patient.diet);
        // The stored diet code, so that a save without a new pick keeps it.
        const data::Recordset rs = modGlobals::db().open(
            QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"),
            { patient.idNum.trimmed() });
        // With no patient row the code is cleared, and a save then sends an empty code unless a
        // diet is picked.
        txtDiet[1]->setText(rs.RecordCount() > 0 ? rs.text(QStringLiteral("DietID")) : QString());
    });
}

void frmCheckData::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmCheckData::cmdDiet_Click()
{
    QString code, name;
    // A cancelled or empty search leaves both boxes unchanged.
    if (!care::searchDiet(txtDiet[0]->text(), code, name))
        return;
    txtDiet[0]->setText(name);
    txtDiet[1]->setText(code);
}

void frmCheckData::cmdOption_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    // Only the visible name is checked. The hidden code is sent as it stands.
    if (txtDiet[0]->text().isEmpty()) {
        ui::MsgBox(
            QStringLiteral("Can't save a blank diet!"), ui::vbExclamation, QStringLiteral("Notification"));
        return;
    }
    services::Workspace& w = care::workspace();
    data::Connection& db = modGlobals::db();
    {
        // The workspace header is changed only after commit returns, so if the call or the commit
        // throws, the header keeps its old values.
        data::Transaction transaction(db);
        db.call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
            { w.patient().idNum, txtDiet[1]->text(), txtEntry[0]->toPlainText(),
                txtEntry[1]->toPlainText() });
        transaction.commit();
    }
    // The texts are read again from the boxes, and they are the same ones just sent.
    w.setAdmittingTexts(txtEntry[0]->toPlainText(), txtEntry[1]->toPlainText());
    w.setDiet(txtDiet[0]->text());
    Unload();
}
