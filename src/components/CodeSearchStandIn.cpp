// Stand-in for Zemmick.clsCodeSearch.
#include "components/CodeSearch.h"
#include "components/ComponentUi.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

#include "platform/data/Connection.h"
#include "platform/vb/Conversion.h"

#include <map>
#include <vector>

namespace components {
namespace {

// One active row of a kind's master, as the list shows it.
struct Row
{
    // SearchListing compares it trimmed and without case for the exact match, but untrimmed for
    // the prefix match against the trimmed search text.
    QString code; // as stored
    // For doctors the joined name from doctorName; for exam kinds the query's Name column;
    // otherwise the diet or dosage text.
    QString name; // what the search text may be contained in
    // Left empty for doctors, diets and dosages, whose pick rows have only two columns.
    QString rate; // the class A rate shown beside an exam
    // A one-row copy carrying all of the query's field names, so take() can read fields such as
    // Remarks, Frequency or the rates after the shared recordset has moved on.
    data::Recordset record; // the row, for the kind's record
};

// What a kind is: its window caption, the columns of its list and the query
// of its active rows.
struct Kind
{
    // Becomes the pick window's caption.
    QString caption;
    // Must match the number of strings SearchListing puts in each row: three for exam kinds, two
    // otherwise.
    QStringList columns;
    // For kind 21 and the five catalogue kinds this text holds two placeholders, both bound to one
    // section by load().
    QString sql;
};

// A department's exam catalogue is its section of the other revenue master,
// read with the kind-21 query; "" for any other kind.
QString catalogueSection(qint32 kind)
{
    // isSectionExamKind relies on this answering a non-empty tag for exactly these five kinds, so
    // a new catalogue kind needs a case here as well as in sectionExamKinds and kindOf.
    switch (kind) {
    case CTExamSearch:
        return QStringLiteral("CT");
    case HSExamSearch:
        return QStringLiteral("HS");
    case NuclearExamSearch:
        return QStringLiteral("NU");
    case PTExamSearch:
        return QStringLiteral("PT");
    case RTSExamSearch:
        return QStringLiteral("PA");
    default:
        return QString();
    }
}

// The definitions are function-local statics built on the first call and shared by every instance,
// so the pointer answered stays valid for the program's life; nullptr marks a kind SearchListing
// turns into data::Error.
const Kind* kindOf(qint32 kind)
{
    static const Kind doctors { QStringLiteral("Doctors"),
        { QStringLiteral("Code"), QStringLiteral("Doctor") },
        QStringLiteral("SELECT DoctorID, Lastname, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor "
                       "WHERE Status = 'A' ORDER BY Lastname, FirstName, DoctorID") };
    static const Kind dosages { QStringLiteral("Dosages"),
        { QStringLiteral("Code"), QStringLiteral("Dosage") },
        QStringLiteral(
            "SELECT DosageID, Dosage, Frequency FROM BUILD_FILE..tbCoDosage ORDER BY Dosage, DosageID") };
    static const Kind diets { QStringLiteral("Diets"), { QStringLiteral("Code"), QStringLiteral("Diet") },
        QStringLiteral("SELECT DietID, Diet, Remarks FROM BUILD_FILE..tbCoDiet ORDER BY Diet, DietID") };
    // The exam kinds list code, name and the class A rate.
    static const QStringList examColumns { QStringLiteral("Code"), QStringLiteral("Description"),
        QStringLiteral("Rate") };
    // Spliced into each exam query through arg so that ratesOf finds RateA to RateH by name.
    static const QString rates = QStringLiteral("RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH");
    static const Kind labExams { QStringLiteral("Laboratory Exams"), examColumns,
        QStringLiteral("SELECT LabexamID AS Code, LabExam AS Name, LabSectionID, %1 "
                       "FROM BUILD_FILE..tbCoLabExam WHERE Status = 'A' ORDER BY LabExam, LabexamID")
            .arg(rates) };
    // Both placeholders take the same section: "" makes the first test true and lists every
    // section, while "CT" keeps only rows whose SectionID is 'CT'.
    static const Kind otherRevenue { QStringLiteral("Other Revenue"), examColumns,
        QStringLiteral("SELECT OTHERREVENUEID AS Code, OTHERREVENUE AS Name, %1 "
                       "FROM BUILD_FILE..TBCOOTHERREVENUE WHERE Status = 'A' AND (? = '' OR SectionID = ?) "
                       "ORDER BY OTHERREVENUE, OTHERREVENUEID")
            .arg(rates) };
    static const Kind ultrasound { QStringLiteral("Ultrasound Exams"), examColumns,
        QStringLiteral("SELECT UltraexamID AS Code, UltraExam AS Name, %1 "
                       "FROM BUILD_FILE..tbCoultraExam WHERE Status = 'A' ORDER BY UltraExam, UltraexamID")
            .arg(rates) };
    // The catalogue kinds reuse the kind-21 query text and differ from it only by caption and by
    // the fixed section load() binds.
    auto catalogue = [](const char* caption) {
        return Kind { QString::fromLatin1(caption), examColumns, otherRevenue.sql };
    };
    static const Kind ctExams = catalogue("CT Exams");
    static const Kind hsExams = catalogue("Heart Station Exams");
    static const Kind nuclearExams = catalogue("Nuclear Exams");
    static const Kind ptExams = catalogue("Physical Therapy Exams");
    static const Kind rtsExams = catalogue("Pulmonary Exams");
    static const Kind xray { QStringLiteral("X-ray Exams"), examColumns,
        QStringLiteral("SELECT XrayexamID AS Code, XrayExam AS Name, %1 "
                       "FROM BUILD_FILE..tbCoXrayExam WHERE Status = 'A' ORDER BY XrayExam, XrayexamID")
            .arg(rates) };
    switch (kind) {
    case DoctorSearch:
        return &doctors;
    case DietSearch:
        return &diets;
    case DosageSearch:
        return &dosages;
    case LabExamSearch:
        return &labExams;
    case OtherRevenueSearch:
        return &otherRevenue;
    case UltrasoundSearch:
        return &ultrasound;
    case XrayExamSearch:
        return &xray;
    case CTExamSearch:
        return &ctExams;
    case HSExamSearch:
        return &hsExams;
    case NuclearExamSearch:
        return &nuclearExams;
    case PTExamSearch:
        return &ptExams;
    case RTSExamSearch:
        return &rtsExams;
    default:
        return nullptr;
    }
}

// "Lastname, FirstName MiddleName", blanks trimmed.
QString doctorName(const data::Recordset& rs)
{
    // Joining before the outer trim drops the space when a name is blank: FirstName "Ana" and
    // MiddleName "" give "Ana", and Lastname "Cruz" then gives "Cruz, Ana".
    const QString first = (rs.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ')
        + rs.text(QStringLiteral("MiddleName")).trimmed())
                              .trimmed();
    return rs.text(QStringLiteral("Lastname")).trimmed() + QStringLiteral(", ") + first;
}

// The rates of an exam row (Null reads 0).
ExamRates ratesOf(const data::Recordset& rs)
{
    // Only the exam queries select RateA to RateH, and take() calls this only for exam kinds.
    ExamRates r;
    r.RateA = rs.number(QStringLiteral("RateA"));
    r.RateB = rs.number(QStringLiteral("RateB"));
    r.RateC = rs.number(QStringLiteral("RateC"));
    r.RateD = rs.number(QStringLiteral("RateD"));
    r.RateE = rs.number(QStringLiteral("RateE"));
    r.RateF = rs.number(QStringLiteral("RateF"));
    r.RateG = rs.number(QStringLiteral("RateG"));
    r.RateH = rs.number(QStringLiteral("RateH"));
    return r;
}

// Used only to create the map entries up front; it must name the same kinds catalogueSection does.
const qint32 sectionExamKinds[]
    = { CTExamSearch, HSExamSearch, NuclearExamSearch, PTExamSearch, RTSExamSearch };

bool isSectionExamKind(qint32 kind)
{
    return !catalogueSection(kind).isEmpty();
}

// Decides both the three-column pick rows and whether load() reads Code, Name and RateA.
bool isExamKind(qint32 kind)
{
    return kind == LabExamSearch || kind == OtherRevenueSearch || kind == UltrasoundSearch
        || kind == XrayExamSearch || isSectionExamKind(kind);
}

// Keeps one record per kind, and only take() writes them, so each holds the last row found or
// chosen for its kind.
class CodeSearchStandIn final : public ICodeSearch, private StandIn
{
public:
    // Creating the five catalogue entries here lets the const accessors use map::at, which throws
    // on an absent key, before any search of those kinds has run.
    explicit CodeSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::CodeSearch)
    {
        for (const qint32 kind : sectionExamKinds)
            m_sectionExams[kind] = SectionExamItem();
    }

    void setMTS_Server(const QString& server) override { m_mtsServer = server; }
    QString MTS_Server() const override { return m_mtsServer; }
    void setSearchMode(bool on) override { m_searchMode = on; }
    bool SearchMode() const override { return m_searchMode; }
    // The records are made per search; nothing to prepare.
    void Initialize_Classes() override { }
    // SearchListing answers False for as long as db() yields no connection from this hand-over.
    void setConnection(data::Connection& connection) override { takeHandOver(connection); }
    void setCompanyName(const QString& name) override { m_companyName = name; }
    QString CompanyName() const override { return m_companyName; }

    // The kind is checked before the connection, so an unknown kind throws even before the
    // hand-over; every call reloads the kind's active rows and keeps nothing between searches.
    bool SearchListing(const QString& searchText, qint32 kind) override
    {
        const Kind* definition = kindOf(kind);
        if (!definition)
            throw data::Error(QStringLiteral("The code search has no list of kind %1.").arg(kind));
        const std::shared_ptr<data::Connection> connection = db();
        if (!connection)
            return false;

        // Only kind 21 uses OtherSectionID, trimmed here; catalogue kinds bind their own tag
        // inside load().
        const std::vector<Row> rows = load(*connection, *definition, kind, m_otherSectionID.trimmed());
        const QString text = searchText.trimmed();
        if (!text.isEmpty()) {
            // The first row in query order wins when codes repeat, and an exact match skips the
            // window altogether.
            for (const Row& row : rows) {
                if (row.code.trimmed().compare(text, Qt::CaseInsensitive) == 0)
                    return take(kind, row);
            }
        }

        // Points into rows, which stays unchanged until this call returns.
        std::vector<const Row*> offered;
        for (const Row& row : rows) {
            // An empty text offers every row; "XR" offers code "xr01" by prefix and a row named
            // "Chest XRay" by containment.
            if (text.isEmpty() || row.code.startsWith(text, Qt::CaseInsensitive)
                || row.name.contains(text, Qt::CaseInsensitive))
                offered.push_back(&row);
        }
        if (offered.empty())
            return false;

        PickRequest request;
        request.caption = definition->caption;
        request.heading = m_companyName;
        request.columns = definition->columns;
        request.filter = text;
        for (const Row* row : offered)
            request.rows.append(isExamKind(kind) ? QStringList { row->code, row->name, row->rate }
                                                 : QStringList { row->code, row->name });
        // No answer, or an index outside the offered rows, gives False and leaves every record as
        // it was.
        const std::optional<int> chosen = context().windows().pick(request);
        if (!chosen || *chosen < 0 || *chosen >= int(offered.size()))
            return false;
        return take(kind, *offered.at(*chosen));
    }

    const Doctor& DoctorRecord() const override { return m_doctor; }
    const Dosage& DosageRecord() const override { return m_dosage; }
    const DietItem& DietRecord() const override { return m_diet; }

    // Stored as given and trimmed only when a search reads it.
    void setOtherSectionID(const QString& tag) override { m_otherSectionID = tag; }
    QString OtherSectionID() const override { return m_otherSectionID; }
    const LabExamItem& LabExamRecord() const override { return m_labExam; }
    const XrayExamItem& XrayExamRecord() const override { return m_xrayExam; }
    const UltrasoundItem& UltrasoundRecord() const override { return m_ultrasound; }
    const OtherRevenueItem& OtherRevenueRecord() const override { return m_otherRevenue; }
    // The constructor's entries make these at() calls valid for the life of the object.
    const SectionExamItem& CTExamRecord() const override { return m_sectionExams.at(CTExamSearch); }
    const SectionExamItem& HSExamRecord() const override { return m_sectionExams.at(HSExamSearch); }
    const SectionExamItem& NuclearExamRecord() const override { return m_sectionExams.at(NuclearExamSearch); }
    const SectionExamItem& PTExamRecord() const override { return m_sectionExams.at(PTExamSearch); }
    const SectionExamItem& RTSExamRecord() const override { return m_sectionExams.at(RTSExamSearch); }

private:
    // Kind 21 binds the caller's section to both placeholders, catalogue kinds bind their fixed
    // tag and ignore OtherSectionID, and the remaining kinds run with no parameters.
    static std::vector<Row> load(
        data::Connection& connection, const Kind& definition, qint32 kind, const QString& section)
    {
        const QString sectionOfKind = kind == OtherRevenueSearch ? section : catalogueSection(kind);
        data::Recordset rs = kind == OtherRevenueSearch || isSectionExamKind(kind)
            ? connection.open(definition.sql, { sectionOfKind, sectionOfKind })
            : connection.open(definition.sql);
        std::vector<Row> rows;
        for (int i = 0; i < rs.RecordCount(); ++i) {
            // The position is one-based, so i + 1 makes the text and number reads below see row i.
            rs.setAbsolutePosition(i + 1);
            Row row;
            row.record = data::Recordset(rs.fieldNames(), { rs.rows().at(i) });
            switch (kind) {
            case DoctorSearch:
                row.code = rs.text(QStringLiteral("DoctorID"));
                row.name = doctorName(rs);
                break;
            case DietSearch:
                row.code = rs.text(QStringLiteral("DietID"));
                row.name = rs.text(QStringLiteral("Diet"));
                break;
            case DosageSearch:
                row.code = rs.text(QStringLiteral("DosageID"));
                row.name = rs.text(QStringLiteral("Dosage"));
                break;
            default:
                if (isExamKind(kind)) {
                    row.code = rs.text(QStringLiteral("Code"));
                    row.name = rs.text(QStringLiteral("Name"));
                    // Read as a number first, so a Null rate shows as the text of 0.
                    row.rate = vb::CStr(rs.number(QStringLiteral("RateA")));
                }
                break;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Loads the kind's record from the row; always True.
    bool take(qint32 kind, const Row& row)
    {
        // Only the record of the given kind changes; the records of other kinds keep their last
        // values.
        const data::Recordset& rs = row.record;
        switch (kind) {
        case DoctorSearch:
            m_doctor.ResultCode = row.code;
            m_doctor.Lastname = rs.text(QStringLiteral("Lastname"));
            m_doctor.FirstName = rs.text(QStringLiteral("FirstName"));
            break;
        case DietSearch:
            m_diet.ResultCode = row.code;
            m_diet.Diet = row.name;
            m_diet.Remarks = rs.text(QStringLiteral("Remarks"));
            break;
        case DosageSearch:
            m_dosage.ResultCode = row.code;
            // Frequency is read as a number and kept as its text, as the Dosage record declares.
            m_dosage.Frequency = vb::CStr(rs.number(QStringLiteral("Frequency")));
            break;
        case LabExamSearch:
            // Assigning through the base reference replaces only the eight rates, and the lines
            // after it set the item's own fields.
            static_cast<ExamRates&>(m_labExam) = ratesOf(rs);
            m_labExam.ResultCode = row.code;
            m_labExam.LabExam = row.name;
            m_labExam.LabSectionID = rs.text(QStringLiteral("LabSectionID"));
            break;
        case OtherRevenueSearch:
            static_cast<ExamRates&>(m_otherRevenue) = ratesOf(rs);
            m_otherRevenue.ResultCode = row.code;
            m_otherRevenue.OtherRevenue = row.name;
            break;
        case UltrasoundSearch:
            static_cast<ExamRates&>(m_ultrasound) = ratesOf(rs);
            m_ultrasound.ResultCode = row.code;
            m_ultrasound.UltraExam = row.name;
            break;
        case XrayExamSearch:
            static_cast<ExamRates&>(m_xrayExam) = ratesOf(rs);
            m_xrayExam.ResultCode = row.code;
            m_xrayExam.XrayExam = row.name;
            break;
        default:
            // Reached only for the five catalogue kinds, whose entries the constructor made, so
            // at() finds them.
            if (isSectionExamKind(kind)) {
                SectionExamItem& exam = m_sectionExams.at(kind);
                static_cast<ExamRates&>(exam) = ratesOf(rs);
                exam.ResultCode = row.code;
                exam.Exam = row.name;
            }
            break;
        }
        return true;
    }

    QString m_mtsServer;
    bool m_searchMode = false;
    QString m_companyName;
    Doctor m_doctor;
    Dosage m_dosage;
    DietItem m_diet;
    QString m_otherSectionID;
    LabExamItem m_labExam;
    XrayExamItem m_xrayExam;
    UltrasoundItem m_ultrasound;
    OtherRevenueItem m_otherRevenue;
    std::map<qint32, SectionExamItem> m_sectionExams; // by kind
};

} // namespace

// The index is the letter's offset from 'A', so "C" gives 2 and RateC; lowercase, empty or longer
// text answers false and leaves `rate` untouched.
bool ExamRates::Rate(const QString& letter, double& rate) const
{
    const double* rates[] = { &RateA, &RateB, &RateC, &RateD, &RateE, &RateF, &RateG, &RateH };
    if (letter.size() != 1 || letter.at(0) < QLatin1Char('A') || letter.at(0) > QLatin1Char('H'))
        return false;
    rate = *rates[letter.at(0).unicode() - 'A'];
    return true;
}

// The caller owns the new instance, seen only through IComponent.
std::unique_ptr<IComponent> makeCodeSearch(const ContextPtr& context)
{
    return std::make_unique<CodeSearchStandIn>(context);
}

} // namespace components
