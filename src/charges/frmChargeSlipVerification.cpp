/*
 * Lets a user see and set the station's charge slip counter, held in the single row read from
 * STATION..tbRRChargeSlip. Form_Activate fills the box from that row and shows the current
 * station. Users whose station is ALL may pick another station with imgSearch_Click, which only
 * relabels the window and then reads the counter again. FindNextFreeSlip sits behind Save, the
 * station search and any key the box rejects: it walks up from the typed number, writing the
 * counter at each step, until the reference C + number + R is unused, then reports that number.
 */
#include "charges/frmChargeSlipVerification.h"

#include "components/ComponentUi.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The query has no station filter. Callers use only whether a first row exists and that row's
// Chargeslip field.
const QString CounterRow = QStringLiteral("Select * from STATION..tbRRChargeSlip ");

// A sunken framed label that serves as a read-only field for the station code and name. 900 twips
// is its minimum width, and the name label is widened after this call.
QLabel* boxedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(ui::twipsToPixels(900, parent));
    return label;
}

// Shows the warning and returns false, so a check in FindNextFreeSlip can refuse and return in one
// statement.
bool refuse(const QString& text)
{
    ui::MsgBox(text, ui::vbExclamation, QStringLiteral("Notification"));
    return false;
}

} // namespace

frmChargeSlipVerification::frmChargeSlipVerification()
{
    setCaption(QStringLiteral("Charge Slip Sequence Number"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
}

void frmChargeSlipVerification::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Charge Slip Sequence Number"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Nurse Station"), this), 0, 0);
    lblStation[0] = boxedLabel(this);
    lblStation[0]->setObjectName(QStringLiteral("lblStation0"));
    lblStation[1] = boxedLabel(this);
    lblStation[1]->setObjectName(QStringLiteral("lblStation1"));
    lblStation[1]->setMinimumWidth(ui::twipsToPixels(2600, this));
    imgSearch = new QToolButton(this);
    imgSearch->setObjectName(QStringLiteral("imgSearch"));
    imgSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    imgSearch->setToolTip(QStringLiteral("Search"));
    grid->addWidget(lblStation[0], 0, 1);
    grid->addWidget(lblStation[1], 0, 2);
    grid->addWidget(imgSearch, 0, 3);

    grid->addWidget(new QLabel(QStringLiteral("Charge Slip #"), this), 1, 0);
    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    txtChargeSlip->setMaxLength(8);
    grid->addWidget(txtChargeSlip, 1, 1, 1, 2);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    imgLegend = new QToolButton(this);
    imgLegend->setObjectName(QStringLiteral("imgLegend"));
    imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    imgLegend->setToolTip(QStringLiteral("Exit"));
    buttons->addWidget(imgLegend);
    buttons->addStretch();
    const std::array<QString, 2> captions { QStringLiteral("Close"), QStringLiteral("Save") };
    // Close is added first so that Save sits rightmost, while index 0 stays Close and index 1
    // stays Save for lblExit_Click.
    for (int i : { 1, 0 }) {
        lblExit[i] = new QPushButton(captions[i], this);
        lblExit[i]->setObjectName(QStringLiteral("lblExit%1").arg(i));
        lblExit[i]->setAutoDefault(false);
        lblExit[i]->setMinimumWidth(ui::twipsToPixels(1200, this));
        buttons->addWidget(lblExit[i]);
    }
    layout->addLayout(buttons);

    ui::connectGuarded(imgSearch, &QToolButton::clicked, this, [this] { imgSearch_Click(); });
    ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });

    // Backspace, ".", "/" and the digits are typed; any other key is not and
    // looks for a free number instead.
    ui::onKeyPress(txtChargeSlip, [this](int& KeyAscii) {
        // Enter and letters are outside this set, so pressing them runs the search for a free
        // number. Setting KeyAscii to 0 keeps that key out of the box.
        const bool typed
            = KeyAscii == 8 || KeyAscii == '.' || KeyAscii == '/' || (KeyAscii >= '0' && KeyAscii <= '9');
        if (typed)
            return;
        KeyAscii = 0;
        ui::guard([this] { FindNextFreeSlip(); });
    });
}

void frmChargeSlipVerification::showCounter()
{
    // When the table has no row, the box keeps whatever it already shows.
    const data::Recordset rs = modGlobals::db().open(CounterRow);
    if (!rs.EOF())
        txtChargeSlip->setText(vb::Trim(rs.text(QStringLiteral("Chargeslip"))));
}

void frmChargeSlipVerification::Form_Activate()
{
    ui::guard([this] {
        showCounter();
        lblStation[0]->setText(g().StationCode);
        lblStation[1]->setText(g().StationName);
        const QString station = g().CurrentUser ? g().CurrentUser->Station() : QString();
        // The station is trimmed and compared without case. With no current user it is empty, so
        // the search button stays disabled.
        imgSearch->setEnabled(vb::Trim(station).compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0);
    });
}

void frmChargeSlipVerification::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

bool frmChargeSlipVerification::FindNextFreeSlip()
{
    data::Connection& db = modGlobals::db();
    // The counter is a whole number: a box that holds none changes nothing.
    if (vb::Trim(txtChargeSlip->text()).isEmpty()
        || !modGlobals::IsAllDigits(vb::Trim(txtChargeSlip->text())))
        return refuse(QStringLiteral("Please enter the charge slip number (digits only)."));
    // A missing counter row is refused before the loop, because the Update statements below would
    // change no row while a number was still reported.
    if (db.open(CounterRow).EOF())
        return refuse(QStringLiteral(
            "The station has no charge slip counter to set. Please notify your IT department."));
    // The loop ends only on an unused reference. Example: the box holds 1200 and C1200R and C1201R
    // are used; the counter is written as 1201, then 1202, and 1202 is reported.
    for (;;) {
        const QString typed = vb::Trim(txtChargeSlip->text());
        // The reference uses the trimmed text as typed, so leading zeros count: 0012 checks
        // C0012R. After one step the box holds 13, with no zeros.
        if (!modGlobals::RefNumExists(QStringLiteral("C") + typed + QStringLiteral("R"))) {
            // Val turns the digits into the stored number, so 0012 stores 12 while the message
            // shows 0012.
            db.execute(QStringLiteral("Update Station..tbRRChargeSlip Set ChargeSlip =?;"),
                { qint64(vb::Val(typed)) });
            ui::MsgBox(QStringLiteral("Available Charge Slip Number : ") + typed, ui::vbInformation,
                QStringLiteral("Message"));
            return true;
        }
        // Used: the counter moves one past it at once, and the next value is tried.
        const qint64 next = qint64(vb::Val(typed)) + 1;
        // The counter is written before the next number is tried, so it already sits past every
        // used number checked so far.
        db.execute(QStringLiteral("Update Station..tbRRChargeSlip Set ChargeSlip =?;"), { next });
        // The loop reads its next candidate back from the box, so the box shows each number as it
        // is tried.
        txtChargeSlip->setText(QString::number(next));
    }
}

void frmChargeSlipVerification::imgSearch_Click()
{
    // The station pick list; the choice only relabels the window, the
    // counter is read again (the one row, whatever station) and a free
    // number is looked for.
    components::PickRequest request;
    request.parent = this;
    request.caption = QStringLiteral("Nurse Station");
    request.heading = g().HospitalName;
    request.columns = { QStringLiteral("Code"), QStringLiteral("Station") };
    for (data::Recordset rs = modGlobals::db().open(
             QStringLiteral("Select StationID, Station from BUILD_FILE..tbCoStation Order By StationID"));
         !rs.EOF(); rs.MoveNext())
        request.rows.append(
            { vb::Trim(rs.text(QStringLiteral("StationID"))), vb::Trim(rs.text(QStringLiteral("Station"))) });
    // With no choice the labels and the counter stay as they were.
    const std::optional<int> chosen = components::qtComponentUi().pick(request);
    if (!chosen)
        return;
    // The rows were appended in list order, so the chosen index gives that row's code and name.
    lblStation[0]->setText(request.rows.at(*chosen).value(0));
    lblStation[1]->setText(request.rows.at(*chosen).value(1));
    showCounter();
    // The result is not needed here, because a refusal has already shown its message.
    FindNextFreeSlip();
}

void frmChargeSlipVerification::lblExit_Click(int index)
{
    // Save closes the window only after a free number was found and stored; a refusal keeps it
    // open. Close (index 0) unloads with no check.
    if (index == 1 && !FindNextFreeSlip())
        return;
    Unload();
}

namespace charges {

void ShowChargeSlipSetting()
{
    ui::forms().showModal<frmChargeSlipVerification>();
}

} // namespace charges
