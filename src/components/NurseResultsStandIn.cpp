// Stand-in for Wendimar.clsResults: the released results of an admission for
// the workspace's result lists.
#include "components/NurseActivity.h"
#include "components/ProgIds.h"
#include "components/RtfText.h"
#include "components/StandIns.h"

#include "platform/data/Connection.h"
#include "platform/data/Error.h"

#include <vector>

namespace components {
namespace {

// The radiology results of one department's result table, newest first.
const char* const RadiologyRows
    = "SELECT r.Requestnum, r.ExamName, r.TransDate, r.ResultDate, d.Lastname, d.FirstName, d.MiddleName, "
      "r.Interpretation FROM RADIOLOGY..%1 r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RadCode "
      "WHERE r.IDNum = ? AND r.ResultDate IS NOT NULL ORDER BY r.ResultDate DESC, r.Requestnum DESC";

// The laboratory results with exam and section names, newest first.
const char* const LaboratoryRows
    = "SELECT r.RequestNum, r.ResultDate, r.LabExamID, x.LabExam, s.Section, r.ChargeSlip "
      "FROM LABORATORY..tbLabResult r LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabexamID = r.LabExamID "
      "LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.SectionID = r.SectionID "
      "WHERE r.IDNum = ? ORDER BY r.ResultDate DESC, r.RequestNum DESC, r.LabExamID";

// The interpretation shown in a list: plain text, at most 200 characters.
QVariant listedInterpretation(const QVariant& value)
{
    // A Null interpretation passes through unchanged, so the list cell stays Null rather than
    // becoming an empty text.
    if (value.isNull())
        return value;
    // The stored text is RTF. After conversion to plain text, simplified() collapses each run of
    // whitespace, line breaks included, to one space and trims the ends, so a two-paragraph report
    // becomes one line before the cut at 200 characters.
    return QVariant(rtf::toPlainText(value.toString()).simplified().left(200));
}

// Serves result lists as detached recordsets: each call reads the rows, copies them into memory
// and returns them under the list's own headings.
class NurseResultsStandIn final : public INurseResults, private StandIn
{
public:
    explicit NurseResultsStandIn(const ContextPtr& context)
        : StandIn(context, progid::NurseResults)
    {
    }

    void Class_Terminate() override { }

    // Department codes are compared after trimming, so " 2 " selects tbUlResult; codes 1 to 3 read
    // a radiology table and code 4 reads the laboratory table.
    data::Recordset GetResults(
        const QString& connectionString, const QString& idNum, const QString& department) override
    {
        // A connection string that takeHandOver refuses raises an error at once, so db() is only
        // used after a successful hand-over.
        if (!takeHandOver(connectionString))
            throw data::Error(QStringLiteral("The result lists are given a connection that is not the "
                                             "program's open database."));
        data::Connection& connection = *db();
        const QString number = idNum.trimmed();
        const QString code = department.trimmed();
        if (code == QLatin1String("1"))
            return radiology(connection, QStringLiteral("tbXRResult"), number);
        if (code == QLatin1String("2"))
            return radiology(connection, QStringLiteral("tbUlResult"), number);
        if (code == QLatin1String("3"))
            return radiology(connection, QStringLiteral("tbCTResult"), number);
        if (code == QLatin1String("4"))
            return laboratory(connection, number);
        // Any other code, including an empty one, raises an error that quotes the department as
        // passed, untrimmed.
        throw data::Error(QStringLiteral("The result lists have no department \"%1\".").arg(department));
    }

private:
    static data::Recordset radiology(data::Connection& connection, const QString& table, const QString& idNum)
    {
        // The table name is spliced into the %1 of the FROM clause, while the admission number
        // stays a bound parameter.
        data::Recordset rs = connection.open(QString::fromLatin1(RadiologyRows).arg(table), { idNum });
        std::vector<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QVariantList row;
            // The first seven columns are copied as read; their order matches the eight headings
            // below, the last of which takes the shortened interpretation.
            for (int i = 0; i < 7; ++i)
                row << rs.field(i);
            row << listedInterpretation(rs.field(7));
            rows.push_back(std::move(row));
        }
        // Returns a new recordset built from the copied rows, so the query's own recordset is not
        // handed out.
        return data::Recordset({ QStringLiteral("TRANS. NO"), QStringLiteral("EXAM. NAME"),
                                   QStringLiteral("TRANS. DATE"), QStringLiteral("RESULT DATE"),
                                   QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
                                   QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation") },
            std::move(rows));
    }

    static data::Recordset laboratory(data::Connection& connection, const QString& idNum)
    {
        data::Recordset rs = connection.open(QString::fromLatin1(LaboratoryRows), { idNum });
        std::vector<QVariantList> rows;
        for (; !rs.EOF(); rs.MoveNext()) {
            QVariantList row;
            // All six laboratory columns are copied unchanged, and ChargeSlip ends up under the
            // Reference heading.
            for (int i = 0; i < 6; ++i)
                row << rs.field(i);
            rows.push_back(std::move(row));
        }
        return data::Recordset(
            { QStringLiteral("REQUESTNUM"), QStringLiteral("Resultdate"), QStringLiteral("LabExamID"),
                QStringLiteral("LabExam"), QStringLiteral("SectionName"), QStringLiteral("Reference") },
            std::move(rows));
    }
};

} // namespace

std::unique_ptr<IComponent> makeNurseResults(const ContextPtr& context)
{
    return std::make_unique<NurseResultsStandIn>(context);
}

} // namespace components
