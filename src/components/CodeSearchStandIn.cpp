// Stand-in for Zemmick.clsCodeSearch.
#include "components/CodeSearch.h"
#include "components/ComponentUi.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

#include "platform/data/Connection.h"

#include <vector>

namespace components {
namespace {

// One active row of a kind's master, as the list shows it.
struct Row
{
    QString code; // as stored
    QString name; // what the search text may be contained in
    data::Recordset record; // the row, for the kind's record
};

// What a kind is: its window caption, the columns of its list and the query
// of its active rows.
struct Kind
{
    QString caption;
    QStringList columns;
    QString sql;
};

const Kind* kindOf(qint32 kind)
{
    static const Kind doctors { QStringLiteral("Doctors"), { QStringLiteral("Code"), QStringLiteral("Doctor") },
        QStringLiteral("SELECT DoctorID, Lastname, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor "
                       "WHERE Status = 'A' ORDER BY Lastname, FirstName, DoctorID") };
    switch (kind) {
    case DoctorSearch:
        return &doctors;
    default:
        return nullptr;
    }
}

// "Lastname, FirstName MiddleName", blanks trimmed.
QString doctorName(const data::Recordset& rs)
{
    const QString first = (rs.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ')
        + rs.text(QStringLiteral("MiddleName")).trimmed())
                              .trimmed();
    return rs.text(QStringLiteral("Lastname")).trimmed() + QStringLiteral(", ") + first;
}

class CodeSearchStandIn final : public ICodeSearch, private StandIn
{
public:
    explicit CodeSearchStandIn(const ContextPtr& context)
        : StandIn(context, progid::CodeSearch)
    {
    }

    void setMTS_Server(const QString& server) override { m_mtsServer = server; }
    QString MTS_Server() const override { return m_mtsServer; }
    void setSearchMode(bool on) override { m_searchMode = on; }
    bool SearchMode() const override { return m_searchMode; }
    // The records are made per search; nothing to prepare.
    void Initialize_Classes() override { }
    void setConnection(data::Connection& connection) override { takeHandOver(connection); }
    void setCompanyName(const QString& name) override { m_companyName = name; }
    QString CompanyName() const override { return m_companyName; }

    bool SearchListing(const QString& searchText, qint32 kind) override
    {
        const Kind* definition = kindOf(kind);
        if (!definition)
            throw data::Error(QStringLiteral("The code search has no list of kind %1.").arg(kind));
        const std::shared_ptr<data::Connection> connection = db();
        if (!connection)
            return false;

        const std::vector<Row> rows = load(*connection, *definition, kind);
        const QString text = searchText.trimmed();
        if (!text.isEmpty()) {
            for (const Row& row : rows) {
                if (row.code.trimmed().compare(text, Qt::CaseInsensitive) == 0)
                    return take(kind, row);
            }
        }

        std::vector<const Row*> offered;
        for (const Row& row : rows) {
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
            request.rows.append({ row->code, row->name });
        const std::optional<int> chosen = context().windows().pick(request);
        if (!chosen || *chosen < 0 || *chosen >= int(offered.size()))
            return false;
        return take(kind, *offered.at(*chosen));
    }

    const Doctor& DoctorRecord() const override { return m_doctor; }

private:
    static std::vector<Row> load(data::Connection& connection, const Kind& definition, qint32 kind)
    {
        data::Recordset rs = connection.open(definition.sql);
        std::vector<Row> rows;
        for (int i = 0; i < rs.RecordCount(); ++i) {
            rs.setAbsolutePosition(i + 1);
            Row row;
            row.record = data::Recordset(rs.fieldNames(), { rs.rows().at(i) });
            switch (kind) {
            case DoctorSearch:
                row.code = rs.text(QStringLiteral("DoctorID"));
                row.name = doctorName(rs);
                break;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Loads the kind's record from the row; always True.
    bool take(qint32 kind, const Row& row)
    {
        const data::Recordset& rs = row.record;
        switch (kind) {
        case DoctorSearch:
            m_doctor.ResultCode = row.code;
            m_doctor.Lastname = rs.text(QStringLiteral("Lastname"));
            m_doctor.FirstName = rs.text(QStringLiteral("FirstName"));
            break;
        }
        return true;
    }

    QString m_mtsServer;
    bool m_searchMode = false;
    QString m_companyName;
    Doctor m_doctor;
};

} // namespace

std::unique_ptr<IComponent> makeCodeSearch(const ContextPtr& context)
{
    return std::make_unique<CodeSearchStandIn>(context);
}

} // namespace components
