// Stand-in for Omberlin.clsDrug: the item master, stock per location, the
// stock card and the credit memo counter of the INVENTORY database.
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"

namespace components {

// Positions are 1-based, and a missing position reads as an invalid QVariant, giving "" or 0.
// Positions 13, 15, 17, 18, 20, 21, 23, 24, 26 and 27 are never read.
StockCardEntry StockCardEntry::fromArguments(const QVariantList& arguments)
{
    auto text = [&](int position) { return arguments.value(position - 1).toString(); };
    auto number = [&](int position) { return arguments.value(position - 1).toDouble(); };
    StockCardEntry entry;
    entry.hospNum = text(1);
    entry.idNum = text(2);
    entry.itemCode = text(3);
    entry.transDate = text(4);
    entry.refNum = text(5);
    entry.quantity = number(6);
    entry.qtyIssued = number(7);
    entry.amount = number(8);
    entry.userId = text(9);
    entry.dosageId = text(10);
    entry.doctorId = text(11);
    entry.locationId = text(12);
    entry.roomId = text(14);
    entry.revenueId = text(16);
    entry.transType = text(19);
    entry.patientType = text(22);
    entry.creditMemo = text(25);
    entry.returnUser = text(28);
    return entry;
}

namespace {

// Location used by SearchDrug when no location is given; it is also the location whose stock and
// prices answer for that case.
const QString PharmacyLocation = QStringLiteral("20");

// Stock-card kinds by position 19.
QString transTypeOf(const QString& flag)
{
    const QString f = flag.trimmed().toUpper();
    if (f == QLatin1String("D"))
        return QStringLiteral("ADJUSTED");
    if (f == QLatin1String("C"))
        return QStringLiteral("Returned");
    return QStringLiteral("ISSUED");
}

// The posted-items list of one patient for two revenues (issue and return).
QString postedListSql(const QString& nameTitle, const QString& codeTitle)
{
    // Quantity and Amount show absolute values, so negated returns list as positive. Amount goes
    // through cents: 1234.5 gives 123450, then "1,234" and "50", joined as "1,234.50". Ref. #
    // prefers a non-empty credit memo number. Remarks is the stored remark for returns and the
    // dosage ID otherwise.
    return QStringLiteral(
               "SELECT s.TransDate AS [Trans. Date], "
               " COALESCE(NULLIF(s.CreditMemoNum, ''), s.RefNum) AS [Ref. #], "
               " COALESCE(u.Lastname || ', ' || u.FirstName, s.UserID) AS [Issued by], "
               " COALESCE(m.DrugName, '') || CASE WHEN COALESCE(m.Description, '') = '' THEN '' "
               "   ELSE ' ' || m.Description END AS [")
        + nameTitle + QStringLiteral("], s.ItemId AS [") + codeTitle
        + QStringLiteral("], "
                         " COALESCE(s.TransType, 'ISSUED') AS [Transaction], "
                         " ABS(s.Quantity) AS [Quantity], "
                         " printf('%,d', CAST(ROUND(ABS(s.Amount) * 100) AS INTEGER) / 100) || '.' || "
                         "   printf('%02d', CAST(ROUND(ABS(s.Amount) * 100) AS INTEGER) % 100) AS [Amount], "
                         " s.UserID AS [Encoder], s.RefNum AS [Charge Slip], s.LocationID AS [Location], "
                         " s.RevenueID AS [Revenue], s.SequenceNumber AS [Sequence], "
                         " CASE WHEN s.TransType = 'Returned' THEN COALESCE(s.Remarks, '') ELSE "
                         "COALESCE(s.DosageID, '') END "
                         "   AS [Remarks] "
                         "FROM INVENTORY..tbInvStockcard s "
                         "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                         "LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = s.UserID "
                         "WHERE s.IDNum = ? AND s.RevenueID IN (?, ?) "
                         "ORDER BY s.TransDate DESC, s.SequenceNumber DESC");
}

class DrugStandIn final : public IDrug, private StandIn
{
public:
    explicit DrugStandIn(const ContextPtr& context)
        : StandIn(context, progid::Drug)
    {
    }

    bool InitConnect(const QString& connectionString) override { return takeHandOver(connectionString); }

    // The stock row is LEFT JOINed at the location, so without a location an item not stocked at
    // "20" still answers True, with its stock values read from null columns. m_item is replaced
    // only at the end, which is why a False search keeps the previous item.
    bool SearchDrug(const QString& code, const std::optional<QString>& location,
        const std::optional<QString>& idNum) override
    {
        const auto conn = db();
        const QString item = code.trimmed();
        if (!conn || item.isEmpty())
            return false;
        const QString at = location ? location->trimmed() : PharmacyLocation;
        data::Recordset rs = conn->open(
            QStringLiteral("SELECT m.ItemID, m.DrugName, m.Description, m.Status, m.ClassificationCode, "
                           " m.Classification, COALESCE(g.GenericName, '') AS GenericName, "
                           " s.ItemID AS Stocked, s.OnHand, s.SellingPriceIn, s.SellingPriceOut "
                           "FROM INVENTORY..tbInvMaster m "
                           "LEFT JOIN INVENTORY..tbInvGeneric g ON g.GenericID = m.GenericID "
                           "LEFT JOIN INVENTORY..tbInvStock s ON s.ItemID = m.ItemID AND s.LocationID = ? "
                           "WHERE m.ItemID = ?"),
            { at, item });
        // With an explicit location, a missing stock row there (Stocked is null) makes the search
        // fail.
        if (rs.EOF() || (location && rs.isNull(QStringLiteral("Stocked"))))
            return false;
        DrugItem loaded;
        loaded.DrugCode = rs.text(QStringLiteral("ItemID"));
        loaded.DrugName = rs.text(QStringLiteral("DrugName"));
        loaded.Description = rs.text(QStringLiteral("Description"));
        loaded.GenericName = rs.text(QStringLiteral("GenericName"));
        // Status 1 means inactive; such an item still loads and the search answers True.
        loaded.Status = rs.integer(QStringLiteral("Status")) == 1;
        loaded.Classification
            = { rs.text(QStringLiteral("ClassificationCode")), rs.text(QStringLiteral("Classification")) };
        loaded.Invent = { rs.number(QStringLiteral("OnHand")), rs.number(QStringLiteral("SellingPriceIn")),
            rs.number(QStringLiteral("SellingPriceOut")) };
        // The room-class rate replaces both selling prices. When no rate applies, the location's
        // own prices stay.
        if (idNum) {
            const std::optional<double> rate = roomClassRate(*conn, at, item, idNum->trimmed());
            if (rate)
                loaded.Invent.SellingPriceIn = loaded.Invent.SellingPriceOut = *rate;
        }
        m_item = loaded;
        return true;
    }

    const DrugItem& Item() const override { return m_item; }

    bool GenericSearch(const QString& code) override
    {
        const auto conn = db();
        if (!conn || code.trimmed().isEmpty())
            return false;
        data::Recordset rs = conn->open(QStringLiteral("SELECT GenericName, ClassificationName "
                                                       "FROM INVENTORY..tbInvGeneric WHERE GenericID = ?"),
            { code.trimmed() });
        if (rs.EOF())
            return false;
        m_generic = { rs.text(QStringLiteral("GenericName")), rs.text(QStringLiteral("ClassificationName")) };
        return true;
    }

    const GenericInfo& Generic() const override { return m_generic; }

    // Returns are stored negated, so quantity 3 becomes -3, and OnHand minus -3 raises stock by 3.
    // A reversal arrives with a negative quantity, for example -2, and raises stock by 2. An issue
    // of 5 lowers it by 5. The update changes nothing when the location has no stock row for the
    // item.
    void AppendStockCard(const StockCardEntry& e) override
    {
        const auto conn = db();
        if (!conn)
            return;
        const QString kind = transTypeOf(e.transType);
        const bool isReturn = kind == QLatin1String("Returned");
        // Stored as issued to the patient: a return is stored negated.
        const double quantity = isReturn ? -e.quantity : e.quantity;
        const double amount = isReturn ? -e.amount : e.amount;
        // An unparseable date is stored as NULL rather than failing the insert.
        const QDateTime when = data::parseDateText(e.transDate);
        conn->execute(
            QStringLiteral(
                "INSERT INTO INVENTORY..tbInvStockcard (IDNum, HospNum, ItemId, RefNum, PackageID, "
                " CreditMemoNum, Remarks, TransDate, Quantity, QtyIssued, Amount, UserID, DosageID, "
                " DoctorID, LocationID, RoomID, RevenueID, PatientType, TransType, StationID) "
                "VALUES (?, ?, ?, ?, NULL, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'RR')"),
            { e.idNum.trimmed(), e.hospNum, e.itemCode.trimmed(), e.refNum.trimmed(),
                e.creditMemo.trimmed().isEmpty() ? QVariant() : QVariant(e.creditMemo.trimmed()),
                when.isValid() ? QVariant(when) : QVariant(), quantity, e.qtyIssued, amount,
                isReturn && !e.returnUser.isEmpty() ? e.returnUser : e.userId, e.dosageId, e.doctorId,
                e.locationId.trimmed(), e.roomId, e.revenueId, e.patientType, kind });
        conn->execute(QStringLiteral("UPDATE INVENTORY..tbInvStock SET OnHand = COALESCE(OnHand, 0) - ? "
                                     "WHERE LocationID = ? AND ItemID = ?"),
            { quantity, e.locationId.trimmed(), e.itemCode.trimmed() });
    }

    // Sums signed quantities: 5 issued and 2 returned (stored as -2) gives 3. Only the item code
    // is checked for emptiness; the patient is not.
    double QuantityIssued(const QString& patient, const QString& itemCode) override
    {
        const auto conn = db();
        if (!conn || itemCode.trimmed().isEmpty())
            return 0;
        data::Recordset rs
            = conn->open(QStringLiteral("SELECT COALESCE(SUM(Quantity), 0) AS Issued "
                                        "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemId = ?"),
                { patient.trimmed(), itemCode.trimmed() });
        return rs.number(QStringLiteral("Issued"));
    }

    data::Recordset ListPostedDrugs(const QString& patient, int) override
    {
        return postedList(patient, QStringLiteral("Drug Name"), QStringLiteral("Drug Code"),
            QStringLiteral("PH"), QStringLiteral("PC"));
    }

    data::Recordset ListPostedCSR(const QString& patient, int) override
    {
        return postedList(patient, QStringLiteral("Supply Name"), QStringLiteral("Item Code"),
            QStringLiteral("CS"), QStringLiteral("CC"));
    }

    // The prefix comes from the counter row, and the number is padded to at least six digits:
    // Prefix "CM" with NextValue 42 gives "CM000042", while 1234567 stays seven digits.
    QString CurrentCreditMemo() override { return counterText(QStringLiteral("CM")); }
    QString CurrentAdjustmentSlip() override { return counterText(QStringLiteral("ADJ")); }

    void UpdateCreditMemo() override
    {
        // Goes through the shared counter helper on the "CM" row of the inventory counter table;
        // without a handle nothing is written.
        if (const auto conn = db())
            data::takeCounter(*conn, QStringLiteral("INVENTORY..tbInvCounter"), QStringLiteral("NextValue"),
                QStringLiteral("CounterID = ?"), { QStringLiteral("CM") });
    }

private:
    // The room-class rate of the patient's room at the location; none for a
    // visit, an unknown room or a location without that rate.
    static std::optional<double> roomClassRate(
        data::Connection& conn, const QString& location, const QString& item, const QString& idNum)
    {
        // An ID ending in 'B' skips the room look-up and is priced at RateA. Otherwise the
        // patient's room class is read; with no patient or room row the letter ends up empty.
        QString letter = QStringLiteral("A");
        if (!idNum.endsWith(u'B')) {
            data::Recordset room
                = conn.open(QStringLiteral("SELECT r.RoomClassID FROM PATIENT_DATA..tbPatient p "
                                           "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                                           "WHERE p.IDNum = ?"),
                    { idNum });
            letter = room.text(QStringLiteral("RoomClassID")).trimmed().toUpper();
        }
        // Only a single letter A to H passes, since it is spliced into the column name, which
        // limits the query to RateA through RateH.
        if (letter.size() != 1 || letter < QLatin1String("A") || letter > QLatin1String("H"))
            return std::nullopt;
        data::Recordset rs = conn.open(
            QStringLiteral(
                "SELECT Rate%1 AS Rate FROM INVENTORY..tbInvStock WHERE LocationID = ? AND ItemID = ?")
                .arg(letter),
            { location, item });
        // A missing stock row or a null rate leaves the location's normal prices in place.
        if (rs.EOF() || rs.isNull(QStringLiteral("Rate")))
            return std::nullopt;
        return rs.number(QStringLiteral("Rate"));
    }

    data::Recordset postedList(const QString& patient, const QString& nameTitle, const QString& codeTitle,
        const QString& issue, const QString& giveBack)
    {
        const auto conn = db();
        // Without the hand-over an empty recordset is returned instead of querying.
        if (!conn)
            return {};
        return conn->open(postedListSql(nameTitle, codeTitle), { patient.trimmed(), issue, giveBack });
    }

    QString counterText(const QString& counter)
    {
        const auto conn = db();
        if (!conn)
            return {};
        data::Recordset rs = conn->open(
            QStringLiteral("SELECT NextValue, Prefix FROM INVENTORY..tbInvCounter WHERE CounterID = ?"),
            { counter });
        if (rs.EOF())
            return {};
        return rs.text(QStringLiteral("Prefix")).trimmed()
            + QStringLiteral("%1").arg(rs.integer(QStringLiteral("NextValue")), 6, 10, QLatin1Char('0'));
    }

    // Holds the last successful SearchDrug result, default-empty before one.
    DrugItem m_item;
    GenericInfo m_generic;
};

} // namespace

std::unique_ptr<IComponent> makeDrug(const ContextPtr& context)
{
    return std::make_unique<DrugStandIn>(context);
}

} // namespace components
