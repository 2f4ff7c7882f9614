/*
 * Carries out the charge entry window's save. It reads every grid row, refuses blank or unfinished
 * grids with a message, and asks for confirmation and user validation. It then posts each complete
 * line under one charge slip number inside one transaction. LinePoster sends each line to the
 * stock card or to the charging procedure and adds oxygen and supervisor records, while postLines
 * owns the transaction and the number. After the commit, postCharges resets the window, prints the
 * slip and reloads the posted list.
 */
#include "charges/ChargePosting.h"

#include "charges/ChargeGrid.h"
#include "charges/ChargeSlipNumber.h"
#include "components/Drug.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"
#include "services/UserAccess.h"
#include "services/clsSettings.h"
#include "services/modGlobals.h"
#include "services/modLookups.h"

#include <QWidget>
#include <algorithm>

namespace charges {
namespace {

const QString Notification = QStringLiteral("Notification");
// The two patterns differ only in the letter case of the date part. The stock card and the
// charging procedure each get the one server date in their own pattern.
const QString StockCardDate = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
const QString ChargingDate = QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM");

void call(const std::function<void()>& step)
{
    if (step)
        step();
}

void enableSave(ChargeSaveWindow& window, bool on)
{
    if (window.saveButton)
        window.saveButton->setEnabled(on);
}

// A number as the program writes it into a text: up to 15 significant digits.
QString numberText(double value)
{
    return vb::CStr(QVariant(value));
}

std::vector<ChargeLine> allLines(const ui::FlexGrid& grid)
{
    std::vector<ChargeLine> lines;
    // Every row is read, complete or not, so the checks can catch a line that has a description
    // but no quantity.
    for (int row = 1; row < grid.Rows(); ++row)
        lines.push_back(readLine(grid, row));
    return lines;
}

// A refusal with its message; nothing has been written.
QString refuse(const QString& text, int icon, const std::function<void()>& then = {})
{
    ui::MsgBox(text, icon, Notification);
    call(then);
    // The empty text lets postCharges return a refusal as its own result, the same value a
    // cancelled or failed save gives.
    return {};
}

// The checks before the confirmation (nothing is written). The refusal's
// message is shown; true when the save may go on.
bool passesGridChecks(ChargeSaveWindow& window, const std::vector<ChargeLine>& lines)
{
    const QString blank = QStringLiteral("Can't save a blank data. Please enter charges.");
    const bool anyComplete
        = std::any_of(lines.begin(), lines.end(), [](const ChargeLine& l) { return l.isComplete(); });
    // Two rows or fewer means the heading and at most one line. With no complete line there, the
    // grid counts as blank.
    if (window.grid->Rows() <= 2 && !anyComplete) {
        refuse(blank, ui::vbExclamation, window.focusGrid);
        return false;
    }
    for (const ChargeLine& line : lines) {
        // The first described line with an empty quantity cell, in grid order, stops the whole
        // save and is named in the message.
        if (!line.description.isEmpty() && line.quantity.isEmpty()) {
            refuse(QStringLiteral("Please enter quantity to request for ") + line.description
                    + QStringLiteral("."),
                ui::vbInformation, window.hideEditor);
            return false;
        }
    }
    // This is reached even when a complete line exists, so complete lines that all lack a
    // description are still refused as blank.
    if (!anyDescribed(lines)) {
        refuse(QStringLiteral("Can't save a blank data. Please enter charges first."), ui::vbExclamation,
            window.focusGrid);
        return false;
    }
    // Lines with a description but no price are never posted: a grid of only
    // such lines would post nothing under a fresh number.
    if (!anyComplete) {
        refuse(blank, ui::vbExclamation, window.focusGrid);
        return false;
    }
    return true;
}

// The transaction validation until a user is validated (true) or the user gives up.
bool userValidated()
{
    // A false result ends the save before anything is written, even though the confirmation box
    // was already answered Yes.
    return userAccess::ValidateTransactionUserOrGiveUp(QStringLiteral("Selected charges will not be saved! ")
            + QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to save these charges?"),
        QStringLiteral("Confirmation"));
}

// The first pharmacy line (complete or not) without a dosage ID; null when none.
const ChargeLine* lineWithoutDosage(const std::vector<ChargeLine>& lines)
{
    // Incomplete lines are checked too, so a pharmacy line that would never be posted still blocks
    // the save. A line with a blank department is passed over before the pharmacy lookup.
    for (const ChargeLine& line : lines)
        if (line.dosageId.isEmpty() && !vb::Trim(line.deptCode).isEmpty()
            && modGlobals::IsPharmacyRevenue(line.deptCode))
            return &line;
    return nullptr;
}

// Posts the lines of one save under its number.
class LinePoster
{
public:
    // The server date is formatted once here, so every line of one save carries the same stock
    // card and charging timestamps.
    LinePoster(data::Connection& db, const PostingContext& context, const QString& chargeSlip)
        : m_db(db)
        , m_c(context)
        , m_slip(chargeSlip)
        , m_stockDate(vb::Format(context.serverDate, StockCardDate))
        , m_chargingDate(vb::Format(context.serverDate, ChargingDate))
    {
    }

    void post(const ChargeLine& line)
    {
        // A line goes to the stock card or to the charging procedure, never both. Oxygen and
        // supervisor records are added on top of either.
        if (line.isStockLine())
            postStock(line);
        else
            postService(line);
        if (line.isOxygenLine())
            postOxygen(line);
        // Any non-blank column 11 counts when amount editing is allowed, including an oxygen
        // line's 0 or 1 flag.
        if (m_c.allowEditAmount && !vb::Trim(line.psiFlag).isEmpty())
            postSupervisor(line);
    }

private:
    void postStock(const ChargeLine& line)
    {
        if (!m_c.drug)
            throw data::Error(QStringLiteral("The drug component is not available."));
        const ChargeHeader& header = m_c.header;
        components::StockCardEntry entry;
        entry.hospNum = header.hospNum;
        entry.idNum = header.idNum;
        entry.itemCode = line.itemCode;
        entry.transDate = m_stockDate;
        entry.refNum = m_slip;
        entry.quantity = vb::Val(line.quantity);
        entry.amount = vb::Val(line.amount);
        entry.userId = m_c.userId;
        entry.dosageId = line.dosageId;
        entry.locationId = line.invLocation;
        entry.roomId = header.room;
        // A location whose inventory type is "C" books under "CS". Every other type, including an
        // empty one, books under "PH".
        entry.revenueId = m_c.inventoryType(line.invLocation) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                    : QStringLiteral("PH");
        entry.patientType = m_c.patientType;
        m_c.drug->AppendStockCard(entry);

        // The new row is found by patient, item and number, and tagged with
        // the line's package (an empty text for a line of no package).
        const data::Recordset rs
            = m_db.open(QStringLiteral("Select SequenceNumber From INVENTORY..tbInvStockcard  "
                                       "Where IDNum = ? and ItemId =? and RefNum =? "
                                       "and Isnull(PackageID,'') ='' "),
                { vb::Trim(header.idNum), vb::Trim(line.itemCode), vb::Trim(m_slip) });
        // Rows that already carry a non-empty package are left out of the search. When no row
        // matches, no tag is written; when several match, only the first one returned is tagged.
        if (!rs.EOF())
            m_db.execute(
                QStringLiteral("Update INVENTORY..tbInvStockcard Set PackageID =? Where SequenceNumber =?"),
                { vb::Trim(line.packageId), rs.integer(QStringLiteral("SequenceNumber")) });

        // A package line skips the print buffer only when OnlyShowPackageCSlip is on. Every other
        // stock line is buffered for the slip.
        if (!(line.isPackageLine() && m_c.onlyShowPackageSlip))
            m_db.call(QStringLiteral("STATION..sp_RR_SaveChargePrint"),
                { line.itemCode, line.amount, line.quantity, line.deptCode, line.description, m_slip });
    }

    void postService(const ChargeLine& line)
    {
        const ChargeHeader& header = m_c.header;
        // Department, item, amount and quantity go untrimmed, while the slip, AR code and package
        // are trimmed. The "X", "D" and blank arguments are the same for every line.
        m_db.call(QStringLiteral("STATION..Nurse_AppendCharging"),
            { header.hospNum, header.idNum, line.itemCode, line.amount, line.quantity, m_chargingDate,
                line.deptCode, QStringLiteral("X"), m_c.userId, line.description, m_c.patientType,
                QStringLiteral("D"), header.room, header.stationCode, QStringLiteral(" "), vb::Trim(m_slip),
                vb::Trim(line.arCode), QString(), vb::Trim(line.packageId) });
    }

    void postOxygen(const ChargeLine& line)
    {
        m_db.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
            { vb::Trim(m_c.header.idNum), m_slip, vb::Trim(line.itemCode),
                vb::Val(vb::Trim(line.initialReading)), vb::Val(vb::Trim(line.lastReading)),
                vb::Trim(line.quantity), vb::Trim(line.amount), vb::Trim(line.tankNum), m_c.userId,
                m_c.stationCode });
    }

    void postSupervisor(const ChargeLine& line)
    {
        // Column 11 of a supervised line holds the supervisor who approved its
        // price; an oxygen line holds its reading flag there instead.
        const QString approval = vb::Trim(line.psiFlag);
        // Example: a cell holding " 1" trims to "1", so the record is credited to supervisorId. A
        // cell holding "S042" is credited to S042 itself.
        const bool flag = approval == QLatin1String("0") || approval == QLatin1String("1");
        // The old and new prices go as the text of their numeric values, not as the cells typed
        // them.
        m_db.call(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
            { m_c.header.idNum, line.deptCode, line.itemCode, flag ? m_c.supervisorId : approval, m_slip,
                QStringLiteral("Editing of Unit Price"), numberText(vb::Val(line.masterPrice)),
                numberText(vb::Val(line.unitPrice)), m_c.userId });
    }

    data::Connection& m_db;
    const PostingContext& m_c;
    const QString m_slip;
    const QString m_stockDate;
    const QString m_chargingDate;
};

} // namespace

QString stockCardRevenue(const QString& inventoryType)
{
    return inventoryType == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

PostingContext currentPostingContext(const ChargeHeader& header)
{
    PostingContext c;
    c.header = header;
    c.userId = g().TransactionUserID;
    c.serverDate = g().ServerDate;
    c.patientType = g().PatientType;
    c.stationCode = g().StationCode;
    c.supervisorId = g().SupervisorID;
    c.allowEditAmount = g().isAllowEditAmount;
    c.onlyShowPackageSlip = Settings().OnlyShowPackageCSlip();
    c.drug = g().DrugLookup.get();
    c.referenceUsed = modGlobals::RefNumExists;
    c.inventoryType = modGlobals::GetInventoryType;
    return c;
}

QString postLines(data::Connection& db, const PostingContext& context, const std::vector<ChargeLine>& lines,
    const std::function<void(const QString&)>& afterLines)
{
    // Returning before the transaction starts means no charge slip number is taken when nothing
    // would be posted.
    if (std::none_of(lines.begin(), lines.end(), [](const ChargeLine& l) { return l.isComplete(); }))
        return {};
    data::Transaction transaction(db);
    // The number is taken inside the transaction, so it is rolled back with the lines if any later
    // write throws.
    const QString slip = takeChargeSlipNumber(db, context.header.idNum, context.referenceUsed);
    LinePoster poster(db, context, slip);
    for (const ChargeLine& line : lines) {
        if (!line.isComplete())
            continue;
        poster.post(line);
        if (context.afterEachLine)
            context.afterEachLine();
    }
    // afterLines runs before the commit, so the unused package items are written or rolled back
    // together with the lines.
    if (afterLines)
        afterLines(slip);
    transaction.commit();
    return slip;
}

QString postCharges(ChargeSaveWindow& window)
{
    const ChargeHeader header = window.header;
    if (vb::Trim(header.idNum).isEmpty() || vb::Trim(header.hospNum).isEmpty())
        return refuse(QStringLiteral("There is no patient in this window. "
                                     "Please open the patient from the patient list to post charges."),
            ui::vbExclamation);

    const std::vector<ChargeLine> lines = allLines(*window.grid);
    if (!passesGridChecks(window, lines))
        return {};
    // This is checked before the confirmation, so the user is never asked to confirm a save that
    // could get no number.
    if (!hasChargeSlipCounter())
        return refuse(QStringLiteral("The station's charge slip counter is missing, so no charge slip number "
                                     "can be taken. Please notify your IT department."),
            ui::vbCritical);
    if (!confirmChargesEntered() || !userValidated())
        return {};

    enableSave(window, false);
    QString slip;
    const modGlobals::SaveWatch save;
    try {
        modGlobals::LoadServerDate();
        // Nothing has been written at this point, so the refusal only has to enable Save again.
        if (const ChargeLine* line = lineWithoutDosage(lines)) {
            enableSave(window, true);
            return refuse(QStringLiteral("DOSAGE ID for ") + line->description
                    + QStringLiteral(" is empty. The system can't process the specified item."),
                ui::vbCritical);
        }
        const bool anyPackage
            = std::any_of(lines.begin(), lines.end(), [](const ChargeLine& l) { return l.isPackageLine(); });
        // Unused items are recorded only when a package line exists, the window supplied both the
        // package grid and the callback, and cell (1, 1) of the package grid is not blank.
        const bool unusedItems = anyPackage && window.packageGrid && window.saveUnusedPackageItems
            && !vb::Trim(window.packageGrid->TextMatrix(1, 1)).isEmpty();
        slip = postLines(modGlobals::db(), currentPostingContext(header), lines,
            unusedItems ? window.saveUnusedPackageItems : std::function<void(const QString&)>());
    } catch (const std::exception& error) {
        // Nothing of the save stays written: the lines are still in the grid.
        save.reportError(error);
        enableSave(window, true);
        return {};
    }

    const QDateTime postedAt = g().ServerDate;
    window.grid->Clear();
    call(window.resetWindow);
    call(window.focusEditor);
    enableSave(window, true);
    // From here the lines are committed. A failure while printing or reloading is only reported,
    // and the slip number is still returned.
    try {
        printChargeSlip(header, slip, postedAt, SlipForm::Asked);
        call(window.reloadPosted);
        // The next number is loaded only after printing and reloading succeed, so an exception in
        // either one skips it.
        modGlobals::LoadNextChargeSlip();
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
    return slip;
}

bool confirmChargesEntered()
{
    return ui::MsgBox(
               QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                              "Department Code and the Item Code of the Procedure/Item.")
                   + QStringLiteral("\n\r")
                   + QStringLiteral("Do you want to proceed in saving this charge(s)?"),
               ui::vbInformation | ui::vbYesNo, QStringLiteral("Important Message"))
        == ui::vbYes;
}

} // namespace charges
