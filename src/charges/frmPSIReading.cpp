/*
 * Runs the modal oxygen reading dialog for one charge row. AskFor loads the form with the grid,
 * row and item, and Prepare resets the boxes so that only the tank number can be typed. Enter in
 * each box then walks the nurse from LookUpTank to EnterInitialReading to EnterLastReading.
 * LookUpTank reads the tank's latest stored record and either opens both reading boxes or proposes
 * the stored last reading as the new initial one. Save checks the pair again, writes the three
 * texts into the grid row and leaves the rounded consumption in ConsumedPSI for AskFor to return;
 * CloseWithoutReadings instead clears the row's PSI flag and blanks its reading columns.
 */
#include "charges/frmPSIReading.h"

#include "charges/TwipsLayout.h"

#include "charges/ChargeGrid.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "services/modGlobals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

using charges::place;

namespace {

const QString kNotification = QStringLiteral("Notification");

// Every reading check below converts the box's text through vb::Val here, so the checks compare
// numbers and not the raw text.
double valueOf(const QLineEdit* box)
{
    return vb::Val(box->text());
}

} // namespace

frmPSIReading::frmPSIReading()
{
    setCaption(QStringLiteral("OXYGEN PSI READING"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Sizes are in twips and are converted for this widget's screen: 5400 by 3300 twips is 3.75 by
    // about 2.29 inches at 1440 twips per inch.
    setFixedSize(ui::twipsToPixels(5400, this), ui::twipsToPixels(3300, this));

    // Each caption sits 30 twips below its row's top, so "Code" at 180 lands at 210, the same top
    // as the lblCode value to its right.
    auto label = [this](const QString& text, int top) {
        auto* l = new QLabel(text, this);
        place(l, 240, top + 30, 1500, 285);
    };
    label(QStringLiteral("Code"), 180);
    label(QStringLiteral("Description"), 510);
    label(QStringLiteral("Tank #"), 900);
    label(QStringLiteral("Initial Reading"), 1260);
    label(QStringLiteral("Last Reading"), 1620);
    label(QStringLiteral("Qty. Consumed"), 1980);
    lblCode = new QLabel(this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    place(lblCode, 1800, 210, 3360, 285);
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    place(lblDescription, 1800, 540, 3360, 285);
    txtTank = new QLineEdit(this);
    txtTank->setObjectName(QStringLiteral("txtTank"));
    place(txtTank, 1800, 900, 1800, 315);
    txtInitialReading = new QLineEdit(this);
    txtInitialReading->setObjectName(QStringLiteral("txtInitialReading"));
    place(txtInitialReading, 1800, 1260, 1800, 315);
    txtLastReading = new QLineEdit(this);
    txtLastReading->setObjectName(QStringLiteral("txtLastReading"));
    place(txtLastReading, 1800, 1620, 1800, 315);
    lblConsumed = new QLabel(this);
    lblConsumed->setObjectName(QStringLiteral("lblConsumed"));
    lblConsumed->setFrameShape(QFrame::StyledPanel);
    place(lblConsumed, 1800, 1980, 1800, 315);

    // Close sits rightmost at 3960 and Save to its left at 2760. autoDefault is off, so a focused
    // button does not become the dialog's default for the Enter key.
    const char* captions[] = { "Close", "Save" };
    for (int i = 0; i < 2; ++i) {
        lblExit[i] = new QPushButton(QLatin1String(captions[i]), this);
        lblExit[i]->setObjectName(QStringLiteral("lblExit_%1").arg(i));
        lblExit[i]->setAutoDefault(false);
        place(lblExit[i], i == 0 ? 3960 : 2760, 2640, 1100, 420);
    }
    imgLegend = new QToolButton(this);
    imgLegend->setObjectName(QStringLiteral("imgLegend"));
    imgLegend->setText(QStringLiteral("X"));
    imgLegend->setToolTip(QStringLiteral("Exit"));
    place(imgLegend, 240, 2640, 420, 420);

    // Only the three boxes are chained, so tab order and focusNextChild run tank, initial, last.
    setTabOrder(txtTank, txtInitialReading);
    setTabOrder(txtInitialReading, txtLastReading);

    // Close drops the row's readings and Save commits them. The X picture only hides the dialog,
    // leaving ConsumedPSI at the 0 that AskFor set and the grid row as it was.
    ui::connectGuarded(lblExit[0], &QPushButton::clicked, this, [this] { CloseWithoutReadings(); });
    ui::connectGuarded(lblExit[1], &QPushButton::clicked, this, [this] { Save(); });
    ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Hide(); });
    // Installs the same key filter on each box: Enter is swallowed and runs that box's step, and
    // any key other than a digit, '.', '/' or Backspace is cancelled by setting KeyAscii to 0.
    auto onEnter = [this](QLineEdit* box, void (frmPSIReading::*action)()) {
        ui::onKeyPress(box, [this, action](int& KeyAscii) {
            if (KeyAscii == ui::vbKeyReturn) {
                KeyAscii = 0;
                // The step runs inside ui::guard, just as the button handlers run inside
                // connectGuarded.
                ui::guard([this, action] { (this->*action)(); });
                return;
            }
            const bool passes = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == '/'
                || KeyAscii == ui::vbKeyBack;
            if (!passes)
                KeyAscii = 0;
        });
    };
    onEnter(txtTank, &frmPSIReading::LookUpTank);
    onEnter(txtInitialReading, &frmPSIReading::EnterInitialReading);
    onEnter(txtLastReading, &frmPSIReading::EnterLastReading);
}

// The form comes from ui::forms(), so every field is set again here before Prepare. ConsumedPSI is
// copied after the modal loop returns and before Unload.
int frmPSIReading::AskFor(ui::FlexGrid& grid, int row, const QString& code, const QString& description)
{
    frmPSIReading& dialog = ui::forms().get<frmPSIReading>();
    dialog.Grid = &grid;
    dialog.SelectedRow = row;
    dialog.Code = code;
    dialog.Description = description;
    dialog.ConsumedPSI = 0;
    dialog.Prepare();
    dialog.ShowModal();
    const int consumed = dialog.ConsumedPSI;
    dialog.Unload();
    return consumed;
}

void frmPSIReading::Prepare()
{
    lblCode->setText(Code + QLatin1Char(' '));
    lblDescription->setText(Description + QLatin1Char(' '));
    lblConsumed->clear();
    // Both reading boxes start empty and read-only, so a reading can only be typed after
    // LookUpTank has decided which boxes to open.
    for (QLineEdit* box : { txtInitialReading, txtLastReading }) {
        box->clear();
        box->setReadOnly(true);
    }
    txtTank->clear();
    txtTank->setReadOnly(false);
    txtTank->setFocus();
}

void frmPSIReading::Form_KeyPress(int& KeyAscii)
{
    // Lets ui::dropApostrophe cancel apostrophe keys anywhere on the form.
    ui::dropApostrophe(KeyAscii);
}

// Makes both reading boxes editable, which also re-enables them after LookUpTank's KEB branch
// disabled them, then moves the caret to `focus`.
void frmPSIReading::openReadings(QLineEdit* focus)
{
    for (QLineEdit* box : { txtInitialReading, txtLastReading }) {
        box->setEnabled(true);
        box->setReadOnly(false);
    }
    focus->setFocus();
}

// Shows the error, then selects the offending box's whole text so that the next keystroke replaces
// it.
void frmPSIReading::refuse(const QString& message, QLineEdit* box)
{
    ui::MsgBox(message, ui::vbCritical, kNotification);
    box->selectAll();
    box->setFocus();
}

// Enter in the tank box. Old readings and the consumption are cleared first, so a failed lookup
// never leaves the previous tank's figures showing.
void frmPSIReading::LookUpTank()
{
    txtInitialReading->clear();
    txtLastReading->clear();
    lblConsumed->clear();
    const QString tank = txtTank->text().trimmed();
    if (tank.isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter Tank #."), ui::vbInformation, kNotification);
        return;
    }
    // Client KEB looks a tank up by its number alone, across items, and joins the item name for
    // the mismatch message below. Every other client looks only at this item's records of the
    // tank. Either way only the record with the latest TransDate counts.
    const bool keb = g().ClientCode == QLatin1String("KEB");
    data::Recordset rs = keb
        ? modGlobals::db().open(
            QStringLiteral(
                "SELECT top 1 CSR.*, OT.OTHERREVENUE AS ITEMNAME From INVENTORY..tbCSROxygen CSR "
                "LEFT OUTER JOIN BUILD_FILE..TBCOOTHERREVENUE OT ON OT.OTHERREVENUEID = CSR.ITEMID "
                "WHERE TankNum = ? ORDER BY TransDate DESC"),
            { tank })
        : modGlobals::db().open(QStringLiteral("SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = ? "
                                               "and TankNum = ? ORDER BY ItemID, TransDate DESC"),
            { Code.trimmed(), tank });
    // No record: the tank is new, so both readings are typed by hand.
    if (rs.EOF()) {
        openReadings(txtInitialReading);
        return;
    }
    const double initial = rs.number(QStringLiteral("InitialR"));
    const double last = rs.number(QStringLiteral("LastR"));
    // A last reading at or below zero marks the tank as emptied. Other clients may start it over
    // with fresh readings. KEB refuses it, clears the tank number and disables both boxes until a
    // later lookup reopens them.
    if (last <= 0) {
        openReadings(txtInitialReading);
        if (keb) {
            ui::MsgBox(QStringLiteral("This Tank # is already consumed. Please enter a new Tank #."),
                ui::vbInformation, kNotification);
            txtTank->clear();
            txtInitialReading->setEnabled(false);
            txtLastReading->setEnabled(false);
        }
        return;
    }
    // The stored pair is consistent (initial not below last), so its last reading becomes the new
    // initial one, fixed and disabled, and only the last reading is asked for. Example: stored
    // 2000 and 1500 gives an initial of 1500 here.
    if (initial - last >= 0) {
        // Under KEB the record may belong to another item. In that case the nurse is told that
        // item's name and no reading box is opened.
        if (keb && rs.text(QStringLiteral("ItemID")) != Code) {
            ui::MsgBox(QStringLiteral("This tank number is for ") + rs.text(QStringLiteral("ITEMNAME"))
                    + QStringLiteral(". Please make sure the right tank is entered and the corresponding "
                                     "measurement is correct."),
                ui::vbInformation, kNotification);
            return;
        }
        txtInitialReading->setText(vb::CStr(last));
        txtInitialReading->setReadOnly(true);
        txtInitialReading->setEnabled(false);
        // The tank number is rewritten exactly as the record stores it.
        txtTank->setText(rs.text(QStringLiteral("TankNum")));
        txtLastReading->setEnabled(true);
        txtLastReading->setReadOnly(false);
        txtLastReading->setFocus();
        return;
    }
    // A stored initial reading below its last one is not reused: both readings are typed afresh.
    openReadings(txtInitialReading);
}

// Enter in the initial box accepts a positive value that is not below whatever the last box holds,
// then moves on along the tab order.
void frmPSIReading::EnterInitialReading()
{
    if (valueOf(txtInitialReading) <= 0) {
        refuse(QStringLiteral("INVALID Initial Reading! It should be > 0"), txtInitialReading);
        return;
    }
    if (valueOf(txtLastReading) > valueOf(txtInitialReading)) {
        refuse(QStringLiteral("INVALID Initial Reading! It should be > Last Reading"), txtInitialReading);
        return;
    }
    focusNextChild();
}

// Enter in the last box needs a value of zero or more that is strictly below the initial one, then
// shows the difference as the consumption. Example: initial 2000 and last 1500 shows 500.
void frmPSIReading::EnterLastReading()
{
    if (valueOf(txtLastReading) < 0) {
        refuse(QStringLiteral("INVALID Last Reading! It should be >= 0"), txtLastReading);
        return;
    }
    if (valueOf(txtInitialReading) > valueOf(txtLastReading)) {
        lblConsumed->setText(vb::CStr(valueOf(txtInitialReading) - valueOf(txtLastReading)));
        focusNextChild();
        return;
    }
    refuse(QStringLiteral("INVALID Last Reading! It should be < Initial Reading"), txtLastReading);
}

// Repeats every box check, because the nurse can press Save without pressing Enter in either box.
// The order of the checks decides which box gets the focus: a non-positive initial, then a last
// above the initial, then an empty or negative last, and finally equal readings, which pass the
// second check but fail the fourth.
void frmPSIReading::Save()
{
    const double initial = valueOf(txtInitialReading);
    const double last = valueOf(txtLastReading);
    if (initial <= 0) {
        refuse(
            QStringLiteral("INVALID Initial Reading! It should be greater than zero(0)"), txtInitialReading);
        return;
    }
    if (last > initial) {
        refuse(QStringLiteral("INVALID Initial Reading! It should be greater than the Last Reading"),
            txtInitialReading);
        return;
    }
    // An empty last box is refused on its own, because vb::Val of empty text gives 0, which the
    // range check would accept.
    if (txtLastReading->text().isEmpty() || last < 0) {
        refuse(QStringLiteral("INVALID Last Reading! It should be greater than zero or equal to zero(0)."),
            txtLastReading);
        return;
    }
    if (!(initial > last)) {
        refuse(QStringLiteral("INVALID Last Reading! It should be less than the Initial Reading"),
            txtLastReading);
        return;
    }
    lblConsumed->setText(vb::CStr(initial - last));
    // The texts are written as typed, not as the converted numbers.
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, charges::colInitialReading, txtInitialReading->text());
        Grid->setTextMatrix(SelectedRow, charges::colLastReading, txtLastReading->text());
        Grid->setTextMatrix(SelectedRow, charges::colTankNum, txtTank->text());
    }
    // The consumption is read back from the label and rounded with the default mode, half to even:
    // 2000 and 1499.5 give 500.5, which is stored as 500.
    ConsumedPSI = int(std::nearbyint(vb::Val(lblConsumed->text().trimmed())));
    Hide();
}

// Clears the row's PSI flag to "0" and blanks every column from colInitialReading through
// colTankNum, so this range depends on those columns lying next to each other in that order.
void frmPSIReading::CloseWithoutReadings()
{
    if (Grid) {
        Grid->setTextMatrix(SelectedRow, charges::colPSIFlag, QStringLiteral("0"));
        for (int col = charges::colInitialReading; col <= charges::colTankNum; ++col)
            Grid->setTextMatrix(SelectedRow, col, QString());
    }
    ConsumedPSI = 0;
    Hide();
}
