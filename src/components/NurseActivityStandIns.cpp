// Stand-ins for the four nurse-activity list providers (Wendimar.*).
#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

#include "platform/data/Connection.h"
#include "platform/data/Error.h"

#include <vector>

namespace components {
namespace {

template <class Interface> class NurseActivityStandIn final : public Interface
{
public:
    void Class_Terminate() override { }
};

// ---------------------------------------------------------------------------
// Wendimar.clsRequest
// ---------------------------------------------------------------------------

// The requests of one admission from the communication file, with the names
// of the users who requested, processed, entered the result and revoked.
const char* const RequestRows
    = "SELECT c.Description, c.Quantity, c.RevenueID, c.RequestDate, c.ItemID, "
      "c.RequestBy, rq.Lastname AS RqLast, rq.FirstName AS RqFirst, "
      "c.RecordStatus, c.ProcessBy, pr.Lastname AS PrLast, pr.FirstName AS PrFirst, "
      "c.ProcessDate, c.ResultBy, rs.Lastname AS RsLast, rs.FirstName AS RsFirst, "
      "c.ResultDate, c.RevokeBy, rv.Lastname AS RvLast, rv.FirstName AS RvFirst, "
      "c.RevokeDate, c.RevokeReason, c.Remarks, c.RequestNum "
      "FROM STATION..tbNurseCommunicationFile c "
      "LEFT JOIN STATION..tbNurseUsers rq ON rq.EmployeeID = c.RequestBy "
      "LEFT JOIN STATION..tbNurseUsers pr ON pr.EmployeeID = c.ProcessBy "
      "LEFT JOIN STATION..tbNurseUsers rs ON rs.EmployeeID = c.ResultBy "
      "LEFT JOIN STATION..tbNurseUsers rv ON rv.EmployeeID = c.RevokeBy "
      "WHERE c.IDNum = ? AND isnull(c.RevenueID, '') NOT IN ('PC', 'CC') AND %1 "
      "ORDER BY %2";

// Every vital-sign entry of one admission with the encoder's name parts, oldest first and by
// VitalID within the same time.
const char* const VitalSignRows
    = "SELECT v.TransDate, v.BloodPressure, v.Temperature, v.RespiratoryRate, v.PulseRate, v.O2Sat, "
      "v.UserID, u.Lastname, u.FirstName, v.VitalID, v.Protocol, v.ProfileCode, v.Status "
      "FROM STATION..tbNurseVitalSigns v LEFT JOIN STATION..tbNurseUsers u ON u.EmployeeID = v.UserID "
      "WHERE v.IDNum = ? ORDER BY v.TransDate, v.VitalID";

// Eleven column names in the order requests() builds each row; the pending list adds "REQUESTNUM"
// after them.
QStringList requestFields()
{
    return { QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("QTY"), QStringLiteral("DEPT"),
        QStringLiteral("Request Date/Time"), QStringLiteral("Code"), QStringLiteral("REQUESTED BY"),
        QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"),
        QStringLiteral("RESULT DATE/TIME"), QStringLiteral("RESULT BY"), QStringLiteral("Remarks") };
}

// Twelve names matched by position in vitalSigns(): "Remarks" takes ProfileCode, "Remarks2" takes
// Status and "ScheduleTime" is always Null.
QStringList vitalSignFields()
{
    return { QStringLiteral("DATE / TIME"), QStringLiteral("BLOOD PRESSURE"), QStringLiteral("Temperature"),
        QStringLiteral("RESPIRATORY RATE"), QStringLiteral("PULSE RATE"), QStringLiteral("Oxygen Saturation"),
        QStringLiteral("Encoder"), QStringLiteral("ItemID"), QStringLiteral("Protocol"),
        QStringLiteral("Remarks"), QStringLiteral("Remarks2"), QStringLiteral("ScheduleTime") };
}

// "Lastname, FirstName" of a nurse user, or the code as stored (Null kept)
// when the nurse users do not know it.
QVariant userName(const data::Recordset& rs, const char* code, const char* last, const char* first)
{
    const QVariant lastname = rs.field(QLatin1String(last));
    const QVariant firstname = rs.field(QLatin1String(first));
    // A missing last or first name, as when the left join finds no nurse user, returns the stored
    // code, Null included. Otherwise both parts are trimmed, so "LAST " and " FIRST" give "LAST,
    // FIRST".
    if (lastname.isNull() || firstname.isNull())
        return rs.field(QLatin1String(code));
    return lastname.toString().trimmed() + QStringLiteral(", ") + firstname.toString().trimmed();
}

// Each call takes the connection string as its hand-over, then builds a recordset in memory whose
// columns carry the names the caller expects instead of the table's.
class NurseRequestStandIn final : public INurseRequest, private StandIn
{
public:
    explicit NurseRequestStandIn(const ContextPtr& context)
        : StandIn(context, progid::NurseRequest)
    {
    }

    void Class_Terminate() override { }

    data::Recordset GetRequests(
        const QString& connectionString, const QString& idNum, const QString& mode) override
    {
        // A string that fails the hand-over throws before any query, so db() below is only reached
        // after a successful hand-over.
        if (!takeHandOver(connectionString))
            throw data::Error(QStringLiteral("The request lists are given a connection that is not the "
                                             "program's open database."));
        data::Connection& connection = *db();
        // Only the number is trimmed. Mode is compared exactly, so " 1" or "01" falls through to
        // the error.
        const QString number = idNum.trimmed();
        if (mode == QLatin1String("1"))
            return requests(connection, number, ListProcessed);
        if (mode == QLatin1String("2"))
            return requests(connection, number, ListPending);
        if (mode == QLatin1String("3"))
            return requests(connection, number, ListResults);
        if (mode == QLatin1String("4"))
            return vitalSigns(connection, number);
        throw data::Error(QStringLiteral("The request lists have no mode \"%1\".").arg(mode));
    }

private:
    enum List
    {
        ListProcessed,
        ListPending,
        ListResults
    };

    // The list fills the %1 filter and %2 order of RequestRows with fixed text; only the admission
    // number is a bound parameter.
    static data::Recordset requests(data::Connection& connection, const QString& idNum, List list)
    {
        QString sql = QString::fromLatin1(RequestRows);
        switch (list) {
        case ListProcessed:
            // Processed takes status "X" or "R", so revoked requests appear here, oldest request
            // first.
            sql = sql.arg(QStringLiteral("c.RecordStatus IN ('X', 'R')"),
                QStringLiteral("c.RequestDate, c.RequestNum"));
            break;
        case ListPending:
            // Pending is a Null or empty status.
            sql = sql.arg(QStringLiteral("isnull(c.RecordStatus, '') = ''"),
                QStringLiteral("c.RequestDate, c.RequestNum"));
            break;
        case ListResults:
            // The results list keeps any request with a result date, whatever its status, newest
            // result first.
            sql = sql.arg(QStringLiteral("c.ResultDate IS NOT NULL"),
                QStringLiteral("c.ResultDate DESC, c.RequestNum DESC"));
            break;
        }
        data::Recordset rs = connection.open(sql, { idNum });

        QStringList fields = requestFields();
        if (list == ListPending)
            fields << QStringLiteral("REQUESTNUM");
        std::vector<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            // A revoked row changes the columns only in the processed list; elsewhere it is shown
            // like any other.
            const bool revoked = rs.text(QStringLiteral("RecordStatus")) == QLatin1String("R");
            QVariantList row { rs.field(QStringLiteral("Description")), rs.field(QStringLiteral("Quantity")),
                rs.field(QStringLiteral("RevenueID")), rs.field(QStringLiteral("RequestDate")),
                rs.field(QStringLiteral("ItemID")), userName(rs, "RequestBy", "RqLast", "RqFirst") };
            // For a revoked request, the process date and processor columns show the revoke date
            // and the user who revoked it.
            if (revoked && list == ListProcessed) {
                row << rs.field(QStringLiteral("RevokeDate"))
                    << userName(rs, "RevokeBy", "RvLast", "RvFirst");
            } else {
                row << rs.field(QStringLiteral("ProcessDate"))
                    << userName(rs, "ProcessBy", "PrLast", "PrFirst");
            }
            row << rs.field(QStringLiteral("ResultDate")) << userName(rs, "ResultBy", "RsLast", "RsFirst");
            // The Remarks column then becomes "REVOKED: " and the reason, so a reason of
            // "duplicate" shows "REVOKED: duplicate" and the stored remarks are not shown.
            if (revoked && list == ListProcessed)
                row << QVariant(QStringLiteral("REVOKED: ") + rs.text(QStringLiteral("RevokeReason")));
            else
                row << rs.field(QStringLiteral("Remarks"));
            // Added last, matching the extra field name above.
            if (list == ListPending)
                row << rs.field(QStringLiteral("RequestNum"));
            rows.push_back(std::move(row));
        }
        // The database recordset has been read to its end; the caller gets the rows copied into a
        // new recordset under the display names.
        return data::Recordset(fields, std::move(rows));
    }

    // Reads every vital sign of the admission and maps each row to the twelve display fields.
    static data::Recordset vitalSigns(data::Connection& connection, const QString& idNum)
    {
        data::Recordset rs = connection.open(QString::fromLatin1(VitalSignRows), { idNum });
        std::vector<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            // Encoder is the user's name when the nurse users know the UserID, else the code; the
            // twelfth value is an empty QVariant.
            rows.push_back({ rs.field(QStringLiteral("TransDate")), rs.field(QStringLiteral("BloodPressure")),
                rs.field(QStringLiteral("Temperature")), rs.field(QStringLiteral("RespiratoryRate")),
                rs.field(QStringLiteral("PulseRate")), rs.field(QStringLiteral("O2Sat")),
                userName(rs, "UserID", "Lastname", "FirstName"), rs.field(QStringLiteral("VitalID")),
                rs.field(QStringLiteral("Protocol")), rs.field(QStringLiteral("ProfileCode")),
                rs.field(QStringLiteral("Status")), QVariant() });
        }
        return data::Recordset(vitalSignFields(), std::move(rows));
    }
};

// ---------------------------------------------------------------------------
// Wendimar.clsConfinement
// ---------------------------------------------------------------------------

const char* const ConfinementRows
    = "SELECT IDNum, AdmDate, DischargeDate, RoomID FROM PATIENT_DATA..tbPatient WHERE HospNum = ? "
      "UNION ALL SELECT IDNum, AdmDate, DischargeDate, 'OPD' FROM PATIENT_DATA..tbOutPatient WHERE HospNum = "
      "? "
      "ORDER BY AdmDate DESC, IDNum DESC";

// Returns every admission and every out-patient visit of one hospital number in one list.
class NurseConfinementStandIn final : public INurseConfinement, private StandIn
{
public:
    explicit NurseConfinementStandIn(const ContextPtr& context)
        : StandIn(context, progid::NurseConfinement)
    {
    }

    void Class_Terminate() override { }

    data::Recordset GetConfinementPeriod(
        const QString& connectionString, const QString& hospNum, const QDateTime&) override
    {
        // The hand-over decides first; a foreign string throws before the query.
        if (!takeHandOver(connectionString))
            throw data::Error(QStringLiteral("The confinement list is given a connection that is not the "
                                             "program's open database."));
        const QString number = hospNum.trimmed();
        // The same trimmed number is bound to both halves of the UNION ALL, and visit rows get the
        // literal room 'OPD'. The combined rows sort newest admission date first, then by IDNum
        // descending.
        data::Recordset rs = db()->open(QString::fromLatin1(ConfinementRows), { number, number });
        std::vector<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext())
            rows.push_back({ rs.field(0), rs.field(1), rs.field(2), rs.field(3) });
        return data::Recordset({ QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                                   QStringLiteral("Discharged Date/Time"), QStringLiteral("Room") },
            std::move(rows));
    }
};

// ---------------------------------------------------------------------------
// Wendimar.clsConfinementResults
// ---------------------------------------------------------------------------

// Medicines issued to a confinement, each issue net of its returns and
// reversals (rows of the same charge slip and item), oldest first.
const char* const MedicineRows = "SELECT MIN(s.TransDate) AS Transdate, m.DrugName, m.Description, d.Dosage, "
                                 "SUM(s.Quantity) AS Quantity "
                                 "FROM INVENTORY..tbInvStockcard s "
                                 "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                                 "LEFT JOIN BUILD_FILE..tbCoDosage d ON d.DosageID = s.DosageID "
                                 "WHERE s.IDNum = ? AND s.RevenueID IN ('PH', 'PC') "
                                 "GROUP BY s.RefNum, s.ItemId, m.DrugName, m.Description, d.Dosage "
                                 "HAVING SUM(s.Quantity) > 0 ORDER BY MIN(s.TransDate), s.RefNum";

// %1 takes a table name from the fixed list in GetConfinementResults, never caller text; only
// IDNum is bound.
const char* const ExamRows = "SELECT ExamName, TransDate, Interpretation FROM RADIOLOGY..%1 WHERE IDNum = ? "
                             "ORDER BY TransDate, Requestnum";

// The text of a rich-text interpretation (control words and groups dropped,
// paragraph marks as line ends); plain text comes back as it is.
QString plainInterpretation(const QString& text)
{
    // Anything not starting with "{\rtf" comes back untouched, line ends included.
    if (!text.startsWith(QLatin1String("{\\rtf")))
        return text;
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Group braces themselves are never copied.
        if (c == u'{' || c == u'}')
            continue;
        if (c != u'\\') {
            // Raw carriage returns and line feeds are dropped, so line ends in the output come
            // only from \par and \line.
            if (c != u'\r' && c != u'\n')
                plain += c;
            continue;
        }
        // A backslash followed by a non-letter is a control symbol rather than a control word.
        if (i + 1 < text.size() && !text[i + 1].isLetter()) {
            if (text[i + 1] == u'\'' && i + 3 < text.size()) {
                // "\'e9" reads the two hex digits e9 as 233 and emits U+00E9; i += 3 then moves
                // past the quote and both digits.
                plain += QChar(text.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                // Any other symbol, such as "\\" or "\{", emits the character after the backslash
                // as it is.
                plain += text[++i];
            }
            continue;
        }
        // A control word runs over letters, then an optional numeric parameter of digits and minus
        // signs, then one delimiting space, all skipped: "\fs24 Text" yields word "fs" and resumes
        // at "T".
        int end = i + 1;
        while (end < text.size() && text[end].isLetter())
            ++end;
        const QString word = text.mid(i + 1, end - i - 1);
        while (end < text.size() && (text[end].isDigit() || text[end] == u'-'))
            ++end;
        if (end < text.size() && text[end] == u' ')
            ++end;
        if (word == QLatin1String("par") || word == QLatin1String("line"))
            plain += u'\n';
        // end - 1 because the loop's ++i then lands on the first character after the word.
        i = end - 1;
    }
    // Spaces and line ends at both ends are trimmed off.
    return plain.trimmed();
}

// Kind "1" reads the stock card; kinds "2" to "4" each read one radiology table through ExamRows.
class NurseConfinementResultsStandIn final : public INurseConfinementResults, private StandIn
{
public:
    explicit NurseConfinementResultsStandIn(const ContextPtr& context)
        : StandIn(context, progid::NurseConfinementResults)
    {
    }

    void Class_Terminate() override { }

    data::Recordset GetConfinementResults(
        const QString& connectionString, const QString& idNum, const QString& kind) override
    {
        if (!takeHandOver(connectionString))
            throw data::Error(QStringLiteral("The confinement results are given a connection that is not the "
                                             "program's open database."));
        const QString number = idNum.trimmed();
        std::vector<QVariantList> rows;
        if (kind == QLatin1String("1")) {
            // Issues and returns ("PH" and "PC") of the same charge slip and item are summed. A
            // fully returned item drops out, and a partly returned one shows what is left, dated
            // by its earliest row.
            data::Recordset rs = db()->open(QString::fromLatin1(MedicineRows), { number });
            for (; !rs.EOF(); rs.MoveNext()) {
                // DrugName and Description are joined by one space and trimmed, so a blank
                // description leaves just the name.
                const QString name = (rs.text(QStringLiteral("DrugName")) + QStringLiteral(" ")
                    + rs.text(QStringLiteral("Description")))
                                         .trimmed();
                rows.push_back({ rs.field(QStringLiteral("Transdate")), name,
                    rs.field(QStringLiteral("Dosage")), rs.field(QStringLiteral("Quantity")) });
            }
            return data::Recordset({ QStringLiteral("Transdate"), QStringLiteral("Drug Name"),
                                       QStringLiteral("Dosage"), QStringLiteral("Quantity") },
                std::move(rows));
        }
        // Any kind other than "1" to "4", including padded text such as " 2", gets a null table
        // and throws.
        const char* table = kind == QLatin1String("2") ? "tbXRResult"
            : kind == QLatin1String("3")               ? "tbUlResult"
            : kind == QLatin1String("4")               ? "tbCTResult"
                                                       : nullptr;
        if (table == nullptr)
            throw data::Error(QStringLiteral("The confinement results have no kind \"%1\".").arg(kind));
        data::Recordset rs = db()->open(QString::fromLatin1(ExamRows).arg(QLatin1String(table)), { number });
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant interpretation = rs.field(QStringLiteral("Interpretation"));
            // A Null interpretation stays Null; any other value goes through plainInterpretation,
            // so rich text reaches the caller as plain lines.
            rows.push_back({ rs.field(QStringLiteral("ExamName")), rs.field(QStringLiteral("TransDate")),
                interpretation.isNull() ? interpretation
                                        : QVariant(plainInterpretation(interpretation.toString())) });
        }
        return data::Recordset(
            { QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation") },
            std::move(rows));
    }
};

} // namespace

// Each factory builds a new list object for its ProgID; Class_Terminate does nothing in any of
// them.
std::unique_ptr<IComponent> makeNurseRequest(const ContextPtr& context)
{
    return std::make_unique<NurseRequestStandIn>(context);
}

std::unique_ptr<IComponent> makeNurseConfinementResults(const ContextPtr& context)
{
    return std::make_unique<NurseConfinementResultsStandIn>(context);
}

std::unique_ptr<IComponent> makeNurseConfinement(const ContextPtr& context)
{
    return std::make_unique<NurseConfinementStandIn>(context);
}

} // namespace components
