/*
 * Asks for a report date range and hands it back through the global ReportDateFrom and
 * ReportDateTo texts. Form_Load clears both and caps both pickers at the server's date. View
 * checks the order of the dates and then writes both as text. Close leaves both empty, and a
 * refused range keeps the dialog open with both empty, so callers take empty as cancelled. Both
 * buttons go through cmdOption_Click by index.
 */
#include "services/frmReport.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmReport::frmReport()
{
    setCaption(QStringLiteral("ENTER Report Date"));

    fraFrom = new QGroupBox(this);
    fraFrom->setObjectName(QStringLiteral("fraFrom"));
    lblFrom = new QLabel(QStringLiteral("FROM"), fraFrom);
    lblTo = new QLabel(QStringLiteral("TO"), fraFrom);
    dtpFrom = new ui::DatePicker(fraFrom);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new ui::DatePicker(fraFrom);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    lblFrom->setBuddy(dtpFrom);
    lblTo->setBuddy(dtpTo);

    auto* grid = new QGridLayout(fraFrom);
    grid->addWidget(lblFrom, 0, 0);
    grid->addWidget(lblTo, 0, 1);
    grid->addWidget(dtpFrom, 1, 0);
    grid->addWidget(dtpTo, 1, 1);

    const QString captions[] = { QStringLiteral("&View"), QStringLiteral("&Close") };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < int(cmdOption.size()); ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFrom);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs From, To, View, Close, the order in which they are laid out.
    setTabOrder(dtpFrom, dtpTo);
    setTabOrder(dtpTo, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
}

void frmReport::Form_Load()
{
    // Cleared at load, so a value left by an earlier report cannot be read as this answer.
    g().ReportDateFrom.clear();
    g().ReportDateTo.clear();

    // The server's today, without its time: no later day can be picked.
    const QDate today = g().ServerDate.date();
    for (QDateEdit* picker : { dtpFrom, dtpTo }) {
        // An invalid server date leaves both pickers on their own defaults and with no maximum.
        if (today.isValid()) {
            picker->setMaximumDate(today);
            picker->setDate(today);
        }
    }
}

void frmReport::cmdOption_Click(int Index)
{
    // Cleared on every click, so Close and a refused range both end with empty texts.
    g().ReportDateFrom.clear();
    g().ReportDateTo.clear();
    if (Index == 0) {
        // Equal dates pass as a one-day range. A From date one day after the To date is refused,
        // and the dialog stays open.
        if (dtpFrom->date() > dtpTo->date()) {
            ui::MsgBox(QStringLiteral("Invalid dates."), ui::vbInformation | ui::vbOKOnly,
                QStringLiteral("Notification"));
            return;
        }
        // Both texts are written only after the check passes, so they are either both set or both
        // empty.
        g().ReportDateFrom = vb::CStr(dtpFrom->date());
        g().ReportDateTo = vb::CStr(dtpTo->date());
    }
    Unload();
}
