// The exam request dialog: layout, load, row rules, Delete, F3, Accept and
// Exit. The line entry (what Enter does per column) is frmRequestEntry.cpp.
#include "ordering/frmRequest.h"

#include "components/KeyFilter.h"
#include "ordering/ExamProfiles.h"
#include "ordering/OrdersCart.h"
#include "ordering/SendRequestsPage.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridLineEditor.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyRules.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Strings.h"
#include "services/modGlobals.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace {

constexpr int kGridWidth = 11295; // twips
constexpr int kNarrowColumn = 300; // widened to the heading and the values

QFont arial9(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(bold);
    return font;
}

const QString kEntryFormat = QStringLiteral(" |<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' '))
    + QStringLiteral("|<QTY|<AMOUNT|<SECTION|STAT|<REMARKS");
const QString kProfileFormat = QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' '))
    + QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' '));

} // namespace

// Controls are built before the editor is configured because configureEditor works through the
// GridLineEditor that buildControls creates last.
frmRequest::frmRequest()
{
    buildControls();
    configureEditor();
}

frmRequest::~frmRequest() = default;

// The registered dialog gets the same tag twice: in txtDept, which deptTag() reads for the cart,
// and through setDepartment. Both are set before the modal show, so the first showEvent finds them
// in place.
void frmRequest::ShowFor(const QString& caption, const QString& tag)
{
    frmRequest& dialog = ui::forms().get<frmRequest>();
    dialog.setCaption(caption);
    dialog.txtDept->setText(tag);
    dialog.setDepartment(tag);
    dialog.ShowModal();
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void frmRequest::buildControls()
{
    // The hint line takes two lines: the window is a little taller than the
    // frame and buttons need.
    setFixedSize(ui::twipsToPixels(11520, this), ui::twipsToPixels(4830, this));

    // This frame holds the entry grid and the frameless bold line editor that is later handed to
    // the GridLineEditor together with the grid.
    fraReq = new QGroupBox(this);
    fraReq->setObjectName(QStringLiteral("fraReq"));
    ui::placeTwips(fraReq, 60, 0, 11415, 3855);
    mshflexEntry = new ui::FlexGrid(fraReq);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    mshflexEntry->setFont(arial9());
    ui::placeTwips(mshflexEntry, 60, 180, kGridWidth, 3600);
    txtEntry = new QLineEdit(fraReq);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFont(arial9(true));
    txtEntry->setFrame(false);

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    ui::placeTwips(fraMessage, 60, 3900, 7155, 855);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::placeTwips(lblMessage, 60, 240, 7035, 585);

    txtDept = new QLineEdit(this);
    txtDept->setObjectName(QStringLiteral("txtDept"));
    ui::placeTwips(txtDept, 7320, 4080, 315, 315);

    // Index order Accept 0, Exit 1, Delete 2 matches the switch in cmdOption_Click. The lefts put
    // Delete first on screen (8040), then Accept (9240), then Exit (10380).
    const char* captions[] = { "&Accept", "&Exit", "&Delete" };
    const int lefts[] = { 9240, 10380, 8040 };
    for (int i = 0; i < 3; ++i) {
        cmdOption[i] = new QPushButton(QLatin1String(captions[i]), this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption_%1").arg(i));
        // Without autoDefault, a focused button does not become the dialog's default, so Enter
        // typed in the grid's editor never presses Accept, Exit or Delete.
        cmdOption[i]->setAutoDefault(false);
        ui::placeTwips(cmdOption[i], lefts[i], 3960, 1035, 435);
        ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    // This hidden grid holds the profile links (exam and profile pairs). Deletes and Accept trim
    // it, and Accept copies it to the workspace's own list.
    mshflexProfileList = new ui::FlexGrid(this);
    mshflexProfileList->setObjectName(QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    setTabOrder(txtEntry, fraReq);
    setTabOrder(fraReq, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    setTabOrder(cmdOption[1], mshflexEntry);
    setTabOrder(mshflexEntry, txtDept);
    setTabOrder(txtDept, cmdOption[2]);

    // Before the editor's engine: its filters come after the window's.
    ui::onKeyPress(txtEntry, [this](int& KeyAscii) { txtEntry_KeyPress(KeyAscii); });
    entry = new ui::GridLineEditor(mshflexEntry, txtEntry, this);
}

void frmRequest::configureEditor()
{
    using ui::CellEntry;
    using ui::EnterResult;
    // Only CODE through REMARKS take the editor, and a line is finished when it leaves REMARKS.
    entry->setColumnRange(ColCode, ColRemarks);
    entry->setLineEndColumn(ColRemarks);
    // Leaving a cell left of REMARKS appends a row when due.
    entry->setAppendOnLeaveBelow(ColRemarks);
    entry->setRowNumberColumn(ColNumber);
    // Pre-increment: Form_Load sets EntryRowCount to 1 for the row numbered in layout, so the
    // first row the editor appends is numbered "2".
    entry->setRowNumberText([this](int) { return QString::number(++EntryRowCount); });
    // A cell is locked when its column sits in any of the LockedColumns slots that ExcemptCol
    // scans.
    entry->setLockedCheck([this](int, int col) { return ExcemptCol(col); });
    // No editor over QTY, STAT or REMARKS of a row without an exam.
    entry->setCanEdit([this](int row, int col) {
        // CODE, and any column left of it, is always editable. Any other cell needs a DESCRIPTION
        // on its row first.
        return col <= ColCode || !mshflexEntry->TextMatrix(row, ColDescription).isEmpty();
    });
    entry->setRowComplete([this](int row) { return CompleteRow(row); });
    entry->setOnPlaced([this](int, int col) { showHint(col); });

    // QTY alone takes numbers. Every other entry column is upper-cased, REMARKS included.
    for (int col = ColCode; col <= ColRemarks; ++col) {
        ui::ColumnRule& rule = entry->column(col);
        rule.numeric = col == ColQty;
        rule.upperCase = col != ColQty;
    }
    entry->column(ColCode).lookup = [this](CellEntry& cell) { return lookupCode(cell); };
    entry->column(ColCode).validate = [this](CellEntry& cell) { return enterCode(cell); };
    entry->column(ColQty).validate = [this](CellEntry& cell) { return enterQty(cell); };
    entry->column(ColStat).validate = [this](CellEntry& cell) { return enterStat(cell); };

    // Left and Right move nothing: the cell's stored text comes back.
    entry->setKeyAction(ui::vbKeyLeft, [this](int&, int) { entry->cancel(); });
    entry->setKeyAction(ui::vbKeyRight, [this](int&, int) { entry->cancel(); });
}

void frmRequest::showHint(int col)
{
    // Only CODE, STAT and REMARKS have a hint. Moving to any other column empties the message
    // label, so an old hint never stays beside the wrong cell.
    switch (col) {
    case ColCode:
        lblMessage->setText(
            QStringLiteral("Type the Examination Code or first few Letter(s) of the Examination "
                           "name then press the <Enter> Key."));
        break;
    case ColStat:
        lblMessage->setText(
            QStringLiteral("Type [Y]-YES if the Examination is STAT and [N]-NO if it is ROUTINE."));
        break;
    case ColRemarks:
        lblMessage->setText(QStringLiteral("Type additional Remarks."));
        break;
    default:
        lblMessage->clear();
        break;
    }
}

// ---------------------------------------------------------------------------
// Load and activation
// ---------------------------------------------------------------------------

void frmRequest::Form_Load()
{
    // Any std::exception thrown during load is reported through ReportError and not passed on, so
    // the dialog can still show with whatever the load finished.
    try {
        // There is one length limit per grid column, from the number column through REMARKS. Only
        // the entries from CODE onward are copied into the editor's column rules.
        ColumnMaxLength = { 0, 10, 45, 2, 6, 3, 1, 100 };
        for (int col = ColCode; col <= ColRemarks; ++col)
            entry->column(col).maxLength = ColumnMaxLength[col];
        // Slot 4 is outside the four slots ApplyDepartmentLocks writes, so STAT stays locked under
        // this setting whichever department the dialog serves.
        if (g().StatCashBasisBypass)
            LockedColumns[4] = ColStat;
        // txtEntry_KeyPress reads this flag to restrict the keys typed into QTY.
        NumericColumns[ColQty] = true;
        txtEntry->clear();
        EntryRowCount = 1;
        layOutEntryGrid();
        layOutProfileList();
        // The editor opens on the CODE cell of row 1, the single entry row the layout just made.
        PutTextBox(ColCode, 1);
    } catch (const std::exception& error) {
        modGlobals::ReportError(error);
    }
}

void frmRequest::layOutEntryGrid()
{
    ui::FlexGrid* grid = mshflexEntry;
    grid->Clear();
    // Redraw is off while the rows, format and widths change, and comes back on before the remarks
    // column is sized.
    grid->setRedraw(false);
    grid->setRows(2);
    grid->setCols(kEntryCols);
    grid->setFormatString(kEntryFormat);
    // The base unit is a thirteenth of the grid width: 11295 / 13 = 868.8, rounded to 869 twips.
    // CODE and REMARKS start at 869 and SECTION at 869 + 200 = 1069.
    const int w13 = qRound(kGridWidth / 13.0);
    // The number column is only 1 twip wide, so it is kept but not seen. DESCRIPTION becomes 1 +
    // 4000 = 4001 twips.
    grid->setColWidth(ColNumber, 1);
    grid->setColWidth(ColDescription, grid->ColWidth(ColNumber) + 4000);
    grid->setColWidth(ColCode, w13);
    // QTY and STAT as wide as their headings and values; the remarks take
    // what the other columns leave (below).
    grid->setColWidth(ColQty, kNarrowColumn);
    grid->setColWidth(ColAmount, 1);
    grid->setColWidth(ColSection, w13 + 200);
    grid->setColWidth(ColStat, kNarrowColumn);
    grid->setColWidth(ColRemarks, w13);
    // The answer columns, from SPECIMEN through PORTABLE, are zero-width. They carry values that
    // Accept copies into each cart order without showing them.
    for (int col = ColSpecimen; col <= ColPortable; ++col)
        grid->setColWidth(col, 0);
    grid->setTextMatrix(1, ColNumber, QStringLiteral("1"));
    grid->setRedraw(true);
    ui::giveRestOfWidth(*grid, ColRemarks, w13);
    grid->setRow(1);
    grid->setCol(ColCode);
}

void frmRequest::layOutProfileList()
{
    ui::FlexGrid* grid = mshflexProfileList;
    grid->Clear();
    grid->setRows(2);
    grid->setCols(5);
    grid->setFormatString(kProfileFormat);
    // Column 0 is 1 twip wide and so hidden. The four visible widths follow the four headings of
    // kProfileFormat.
    const int widths[] = { 1, 700, 2000, 700, 2000 };
    for (int col = 0; col < 5; ++col)
        grid->setColWidth(col, widths[col]);
}

// The activation runs when the dialog is first shown and again when the exam
// remarks dialog it opened has closed (the line entry calls it there).
void frmRequest::showEvent(QShowEvent* event)
{
    ui::Dialog::showEvent(event);
    // The flag lets only the first show event apply the department locks and move focus, so later
    // show events neither recompute the locks nor pull focus back to the editor.
    if (m_activated)
        return;
    m_activated = true;
    ApplyDepartmentLocks();
    // Focus goes to the editor box only when it is on screen. Focusing a hidden widget would leave
    // focus nowhere useful.
    if (txtEntry->isVisible())
        txtEntry->setFocus();
}

void frmRequest::ApplyDepartmentLocks()
{
    // DESCRIPTION is locked for every department. For LB, XR, CT, US, MI and MR, QTY stays open
    // while AMOUNT and SECTION are locked. Any other tag, such as "PT", locks QTY, AMOUNT and
    // SECTION in slots 1 to 3.
    LockedColumns[0] = ColDescription;
    const QString dept = vb::Trim(m_department);
    static const QStringList withQty = { QStringLiteral("LB"), QStringLiteral("XR"), QStringLiteral("CT"),
        QStringLiteral("US"), QStringLiteral("MI"), QStringLiteral("MR") };
    if (withQty.contains(dept)) {
        LockedColumns[1] = ColAmount;
        LockedColumns[2] = ColSection;
    } else {
        LockedColumns[1] = ColQty;
        LockedColumns[2] = ColAmount;
        LockedColumns[3] = ColSection;
    }
}

// ---------------------------------------------------------------------------
// Routines
// ---------------------------------------------------------------------------

void frmRequest::PutTextBox(int col, int row)
{
    // The arguments arrive as column then row and are handed to editCell as row then column.
    entry->editCell(row, col);
}

bool frmRequest::ExcemptCol(int col) const
{
    for (int i = 0; i <= 5; ++i) {
        if (LockedColumns[i] == col)
            return true;
    }
    return false;
}

// A line still waiting for its checks (a profile line whose members were
// just taken out) is not complete.
bool frmRequest::CompleteRow(int row) const
{
    // A row is complete when CODE through AMOUNT are all filled, DESCRIPTION and QTY included, and
    // the row also has its answers.
    for (int col = ColCode; col <= ColAmount; ++col) {
        if (mshflexEntry->TextMatrix(row, col).isEmpty())
            return false;
    }
    return AnsweredRow(row);
}

// The answers always fill AM pick-up ("1" or "0"); a look-up empties it.
bool frmRequest::AnsweredRow(int row) const
{
    return !mshflexEntry->TextMatrix(row, ColAMPickUp).isEmpty();
}

void frmRequest::AddRow(int row)
{
    entry->addRow(row);
}

bool frmRequest::QualifiedRow(int row) const
{
    // A row counts as having entries if any column from CODE to the last column is non-blank after
    // trimming, the hidden answer columns included.
    for (int col = ColCode; col < kEntryCols; ++col) {
        if (!vb::Trim(mshflexEntry->TextMatrix(row, col)).isEmpty())
            return true;
    }
    return false;
}

// Every row but the current one counts, the last row included.
bool frmRequest::Check_Code(const QString& code) const
{
    const QString wanted = vb::Trim(code);
    for (int row = entry->firstRow(); row <= entry->lastRow(); ++row) {
        // The current row is skipped, so the code already on the line being edited is not taken as
        // its own duplicate. An empty code matches any other row whose CODE is empty.
        if (row != mshflexEntry->Row() && vb::Trim(mshflexEntry->TextMatrix(row, ColCode)) == wanted)
            return true;
    }
    return false;
}

bool frmRequest::IsInOrdersList(const QString& code) const
{
    ordering::SendRequestsPage* w = cartPage();
    // With no open workspace, no code is reported as already in the cart.
    return w != nullptr && ordering::OrdersCart(*w->mshflexOrders).Contains(deptTag(), code);
}

QString frmRequest::deptTag() const
{
    return vb::Trim(txtDept->text());
}

ordering::SendRequestsPage* frmRequest::cartPage() const
{
    return ordering::SendRequestsPage::ofOpenWorkspace();
}

void frmRequest::renumberRows()
{
    // Row numbers become the row indexes. EntryRowCount is left as it stands.
    for (int row = entry->firstRow(); row <= entry->lastRow(); ++row)
        mshflexEntry->setTextMatrix(row, ColNumber, QString::number(row));
}

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

void frmRequest::Form_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (KeyCode == ui::vbKeyF3) {
        // Zeroing KeyCode consumes F3. The delete then runs on the grid's current row, and any
        // error is only reported.
        KeyCode = 0;
        try {
            DeleteRow(mshflexEntry->Row());
        } catch (const std::exception& error) {
            modGlobals::ReportError(error);
        }
    }
}

void frmRequest::Form_KeyPress(int& KeyAscii)
{
    ui::dropApostrophe(KeyAscii);
}

void frmRequest::txtEntry_KeyPress(int& KeyAscii)
{
    const int col = mshflexEntry->Col();
    // In a numeric column only digits, '.', '/', Backspace and an already-cleared key pass, and
    // everything else is zeroed. The early return keeps numeric keys out of the upper-casing
    // below.
    if (col >= 0 && col <= ColRemarks && NumericColumns[col]) {
        const bool passes = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == '/'
            || KeyAscii == ui::vbKeyBack || KeyAscii == 0;
        if (!passes)
            KeyAscii = 0;
        return;
    }
    // The global key filter upper-cases the key when one is set. Otherwise the plain ui::keyUpper
    // does it.
    if (const auto& filter = g().KeyFilter)
        KeyAscii = filter->AllUppers(KeyAscii);
    else
        ui::keyUpper(KeyAscii);
}

// ---------------------------------------------------------------------------
// Deleting rows
// ---------------------------------------------------------------------------

// F3: no question. Row 1 is emptied, another row removed; the row's profile
// links go with it. The editor (and the current cell) then stands on the
// last row's CODE.
void frmRequest::DeleteRow(int row)
{
    // A row outside the editor's row range is ignored without any message.
    if (row < entry->firstRow() || row > entry->lastRow())
        return;
    const QString code = vb::Trim(mshflexEntry->TextMatrix(row, ColCode));
    // Links for the deleted code go first, while the row's CODE can still be read.
    if (!code.isEmpty())
        modGlobals::RemoveCodeFromGrid(code, *mshflexProfileList);
    // F3 on the first row only clears CODE through REASON, even when more rows follow, so the grid
    // always keeps that row.
    if (row == entry->firstRow()) {
        entry->clearRow(row, ColCode, ColReason);
    } else {
        entry->removeRow(row);
        --EntryRowCount;
    }
    PutTextBox(ColCode, entry->lastRow());
}

void frmRequest::cmdOption_Click(int Index)
{
    switch (Index) {
    case 0: { // Accept
        // The flag is set first, so Form_Unload will not restore the cart this dialog has edited.
        m_accepted = true;
        ordering::SendRequestsPage* w = cartPage();
        // With no open workspace nothing is written, and Accept just closes the dialog.
        if (w) {
            // Only the profiles ordered keep their links, and only their
            // members stay out of the cart: the members a profile line took
            // out come back when that line is not ordered after all.
            dropUnorderedProfileLinks();
            if (m_cartBefore) {
                restoreCart();
                // The snapshot is put back, then the members of the remaining linked profiles are
                // removed from the cart by its code column.
                modGlobals::RemoveProfileMembers(*mshflexProfileList, *w->mshflexOrders, ordering::CartCode);
            }
            ordering::OrdersCart cart(*w->mshflexOrders);
            // Each line with a CODE and its answers becomes one cart order under the tag in
            // txtDept, hidden answer columns included.
            for (int row = entry->firstRow(); row <= entry->lastRow(); ++row) {
                auto cell = [this, row](int col) { return mshflexEntry->TextMatrix(row, col); };
                // A line that has not passed its checks is not ordered.
                if (cell(ColCode).isEmpty() || !AnsweredRow(row))
                    continue;
                ordering::CartOrder order;
                order.Dept = deptTag();
                order.Code = cell(ColCode);
                order.Description = cell(ColDescription);
                order.Qty = cell(ColQty);
                order.Amount = cell(ColAmount);
                order.Section = cell(ColSection);
                order.Stat = cell(ColStat);
                order.Remarks = cell(ColRemarks);
                order.Specimen = cell(ColSpecimen);
                order.Transplant = cell(ColTransplant);
                order.Dialysis = cell(ColDialysis);
                order.AmPickUp = cell(ColAMPickUp);
                order.Portable = cell(ColPortable);
                order.Reason = cell(ColReason);
                cart.Add(order);
            }
            // Profile links are copied after the orders, so the workspace receives links only for
            // the profiles just placed.
            CopyProfilesToMain();
        }
        Unload();
        break;
    }
    case 1: // Exit
        // Exit leaves m_accepted unset, so Form_Unload puts the cart back as it was found.
        Unload();
        break;
    case 2: { // Delete
        const int row = mshflexEntry->Row();
        // A row with nothing in any column is refused with a notice, before any question is asked.
        if (!QualifiedRow(row)) {
            ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                ui::vbInformation, QStringLiteral("Notification"));
            return;
        }
        // No is the default: Enter never throws an entered line away.
        const int answer = ui::MsgBox(QStringLiteral("Are you sure to delete the request?"),
            ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Confirmation"));
        if (answer == ui::vbYes) {
            modGlobals::RemoveCodeFromGrid(
                vb::Trim(mshflexEntry->TextMatrix(row, ColCode)), *mshflexProfileList);
            // The Delete button clears a row only when it is the sole row, and otherwise removes
            // it, row 1 included. F3 handles row 1 differently.
            if (entry->lastRow() == entry->firstRow()) {
                entry->clearRow(row, ColCode, ColReason);
            } else {
                entry->removeRow(row);
                --EntryRowCount;
            }
            entry->hideEditor();
        }
        // The rows are renumbered whichever answer was given.
        renumberRows();
        break;
    }
    default:
        break;
    }
}

void frmRequest::CopyProfilesToMain()
{
    ordering::SendRequestsPage* w = cartPage();
    ui::FlexGrid& from = *mshflexProfileList;
    // Nothing is copied when there is no workspace or the local link list is blank.
    if (!w || from.IsBlank())
        return;
    ui::FlexGrid& to = *w->mshflexProfileList;
    for (int row = 1; row < from.Rows(); ++row) {
        // Rows without an exam ID are skipped. A blank destination list has its row 1 filled, and
        // otherwise a new row is appended for each link.
        if (from.TextMatrix(row, modGlobals::ProfileExamID).isEmpty())
            continue;
        int target = 1;
        if (!to.IsBlank()) {
            to.setRows(to.Rows() + 1);
            target = to.Rows() - 1;
        }
        for (int col = modGlobals::ProfileExamID; col <= modGlobals::ProfileProfileName; ++col)
            to.setTextMatrix(target, col, from.TextMatrix(row, col));
    }
}

// ---------------------------------------------------------------------------
// The orders cart as the dialog found it
// ---------------------------------------------------------------------------

// The cart as it stands before the dialog first takes orders out of it.
void frmRequest::rememberCart()
{
    ordering::SendRequestsPage* w = cartPage();
    // Only the first call takes a snapshot, so the cart is kept as it stood before any order was
    // taken out, however often the line entry calls this.
    if (w && !m_cartBefore)
        m_cartBefore = ordering::CartSnapshot::Take(*w);
}

// Orders the line entry took out of the cart come back, with the ticks of
// their laboratory lines.
void frmRequest::restoreCart()
{
    ordering::SendRequestsPage* w = cartPage();
    if (w && m_cartBefore)
        m_cartBefore->Restore(*w);
    // The snapshot is dropped even without a workspace, so a second restore does nothing.
    m_cartBefore.reset();
}

void frmRequest::dropUnorderedProfileLinks()
{
    QStringList ordered;
    for (int row = entry->firstRow(); row <= entry->lastRow(); ++row) {
        const QString code = vb::Trim(mshflexEntry->TextMatrix(row, ColCode));
        // Only lines that passed their checks count as ordered, which matches the rows Accept
        // turns into cart orders.
        if (!code.isEmpty() && AnsweredRow(row))
            ordered << code;
    }
    QStringList unordered;
    for (int row = 1; row < mshflexProfileList->Rows(); ++row) {
        const QString profile = vb::Trim(mshflexProfileList->TextMatrix(row, modGlobals::ProfileProfileID));
        // Each unordered profile ID is listed once, so RemoveCodeFromGrid runs once per profile
        // even when it links several exams.
        if (!profile.isEmpty() && !ordered.contains(profile) && !unordered.contains(profile))
            unordered << profile;
    }
    for (const QString& profile : unordered)
        modGlobals::RemoveCodeFromGrid(profile, *mshflexProfileList);
}

void frmRequest::Form_Unload(int& /*Cancel*/)
{
    // Exit, Esc or any other close without Accept puts the cart back from the snapshot taken by
    // rememberCart.
    if (!m_accepted)
        restoreCart();
}
