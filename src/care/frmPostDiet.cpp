/*
 * Shows the current diet name from the workspace and loads the stored diet code and remarks from
 * PATIENT_DATA..tbPatient2, keeping the loaded remarks for the log. A diet search, from the button
 * or from keys in the new-diet box, fills the name, the hidden code and the diet's remarks
 * together. If no code is held, Save opens the search instead. Otherwise it checks the user,
 * refreshes the server date, posts the diet together with a log line that pairs the old and new
 * names and remarks, updates the workspace diet name and closes.
 */
#include "care/frmPostDiet.h"

#include "care/CareCommon.h"
#include "platform/data/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Format.h"
#include "services/Workspace.h"
#include "services/modGlobals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmPostDiet::frmPostDiet()
{
    setCaption(QStringLiteral("Post New Diet"));

    txtOldDiet = new QLineEdit(this);
    txtOldDiet->setObjectName(QStringLiteral("txtOldDiet"));
    txtOldDiet->setReadOnly(true);
    txtNewDiet = new QLineEdit(this);
    txtNewDiet->setObjectName(QStringLiteral("txtNewDiet"));
    txtNewDiet->setMinimumWidth(300);
    // Keys on the new-diet box search from the typed text, while the button searches from an empty
    // text.
    care::onDietKeys(txtNewDiet, [this] { searchDiet(txtNewDiet->text()); });
    cmdSearchDiet = new QToolButton(this);
    cmdSearchDiet->setObjectName(QStringLiteral("cmdSearchDiet"));
    cmdSearchDiet->setText(QStringLiteral("..."));
    ui::connectGuarded(cmdSearchDiet, &QToolButton::clicked, this, &frmPostDiet::cmdSearchDiet_Click);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setMinimumHeight(90);
    chkExtraMeal = new QCheckBox(QStringLiteral("Extra Meal"), this);
    chkExtraMeal->setObjectName(QStringLiteral("chkExtraMeal"));
    txtDietCode = new QLineEdit(this);
    txtDietCode->setObjectName(QStringLiteral("txtDietCode"));
    txtDietCode->setReadOnly(true);
    // The code is filled by Load with the stored code, so until a diet is picked the current diet
    // is the one posted.
    txtDietCode->hide();

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Old Diet"), this), 0, 0);
    grid->addWidget(txtOldDiet, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("New Diet"), this), 1, 0);
    grid->addWidget(txtNewDiet, 1, 1);
    grid->addWidget(cmdSearchDiet, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Remarks"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(txtRemarks, 2, 1, 1, 2);
    grid->addWidget(chkExtraMeal, 3, 1);

    const QString captions[] = { QStringLiteral("Save New diet"), QStringLiteral("Cancel") };
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        row->addWidget(Command1[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(row);
    setCancelButton(Command1[1]);
}

void frmPostDiet::Form_Load()
{
    ui::guard([this] { LoadCurrentDiet(); });
}

void frmPostDiet::LoadCurrentDiet()
{
    const services::WorkspacePatient patient = care::workspace().patient();
    txtOldDiet->setText(patient.diet);
    const data::Recordset rs = modGlobals::db().open(
        QStringLiteral("Select DietID,DietRemarks from PATIENT_DATA..tbPatient2 where idnum = ?"),
        { patient.idNum.trimmed() });
    // With no row for the admission, the code and the remarks are cleared, so a save first opens
    // the diet search.
    if (rs.RecordCount() > 0) {
        txtDietCode->setText(rs.text(QStringLiteral("DietID")));
        txtRemarks->setPlainText(rs.text(QStringLiteral("DietRemarks")));
    } else {
        txtDietCode->clear();
        txtRemarks->clear();
    }
    // This is taken after the box is set, so the log's old remarks are exactly what was shown on
    // opening.
    OldDietRemarks = txtRemarks->toPlainText();
}

void frmPostDiet::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmPostDiet::cmdSearchDiet_Click()
{
    searchDiet(QString());
}

void frmPostDiet::searchDiet(const QString& text)
{
    QString code, name, remarks;
    // A cancelled search leaves the name, code and remarks as they were. A pick replaces the
    // remarks box with the remarks the search returns, overwriting anything typed.
    if (!care::searchDiet(text, code, name, &remarks))
        return;
    txtNewDiet->setText(name);
    txtDietCode->setText(code);
    txtRemarks->setPlainText(remarks);
}

void frmPostDiet::Command1_Click(int Index)
{
    if (Index == 1) {
        Unload();
        return;
    }
    save();
}

void frmPostDiet::save()
{
    // With no code to post, the search opens instead, and the user must press save again after
    // picking.
    if (txtDietCode->text().isEmpty()) {
        cmdSearchDiet_Click();
        return;
    }
    // The extra-meal flag is sent as "Y" when the box is checked and as an empty text otherwise.
    const QString extraMeal = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
    // A user of only spaces counts as none after trimming, and the save stops before anything is
    // read or written.
    if (care::validateUser().trimmed().isEmpty())
        return;
    GlobalState& v = g();
    // The server date is loaded here because it is formatted into the posting date below.
    modGlobals::LoadServerDate();
    services::Workspace& w = care::workspace();
    const services::WorkspacePatient patient = w.patient();
    const QString remarks = txtRemarks->toPlainText();
    // The log keeps the names and remarks as they stand; apostrophes are sent
    // as values, so they need no replacing there.
    const QString logText = QStringLiteral("OLDDIET:") + txtOldDiet->text() + QStringLiteral(" OLDREMARKS:")
        + OldDietRemarks + QStringLiteral(" NEWDIET:") + txtNewDiet->text() + QStringLiteral(" NEWREMARKS:")
        + remarks;
    data::Connection& db = modGlobals::db();
    {
        data::Transaction transaction(db);
        // The posted remarks have their apostrophes turned into backquotes, while the log keeps
        // them. For example, "no pt's salt" is posted as "no pt`s salt". NEWDIET in the log is the
        // text of the new-diet box, which is empty when the loaded code is posted without a pick.
        db.call(QStringLiteral("STATION..Nurse_AppendDiet"),
            { patient.idNum, patient.hospNum, txtDietCode->text(),
                vb::Format(v.ServerDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")),
                QString(remarks).replace(QLatin1Char('\''), QLatin1Char('`')), v.TransactionUserName,
                extraMeal });
        // The log row uses the trimmed id, while the posting row uses the id as held.
        db.call(QStringLiteral("STATION..sp_Save_Station_Logs"),
            { patient.idNum.trimmed(), logText, v.TransactionUserID, v.StationCode });
        transaction.commit();
    }
    // The workspace takes the text of the new-diet box. If that box was typed in without a pick,
    // this text need not be the name of the posted code.
    w.setDiet(txtNewDiet->text());
    ui::MsgBox(QStringLiteral("Successfully updated patient's diet."), ui::vbInformation,
        QStringLiteral("Notification"));
    Unload();
}
