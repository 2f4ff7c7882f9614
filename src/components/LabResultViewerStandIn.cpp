// Stand-in for Farrowel.Labresultviewer.
#include "components/LabResultViewer.h"
#include "components/LabResultWindow.h"
#include "components/ProgIds.h"
#include "components/StandIns.h"

#include "platform/data/Connection.h"
#include "platform/data/Error.h"
#include "platform/data/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace components {

namespace {

// The charge slip is bound once and the request number twice, so an empty request number turns its
// filter off. The seven selected columns fill grid columns 1 to 7 in this order.
const char* const ResultRows
    = "SELECT s.Section, x.LabExam, r.Result, r.Unit, r.NormalValue, r.ResultDate, r.RequestNum "
      "FROM LABORATORY..tbLabResult r LEFT JOIN BUILD_FILE..tbCoLabExam x ON x.LabexamID = r.LabExamID "
      "LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.SectionID = r.SectionID "
      "WHERE r.ChargeSlip = ? AND (? = '' OR r.RequestNum = ?) "
      "ORDER BY s.Section, x.LabExam, r.ResultDate";

// The setters only store values in m_query. Each Show_Results builds a new modal window from the
// values set so far.
class LabResultViewerStandIn final : public ILabResultViewer, private StandIn
{
public:
    explicit LabResultViewerStandIn(const ContextPtr& context)
        : StandIn(context, progid::LabResultViewer)
    {
    }

    void setCSnumber(const QString& v) override { m_query.chargeSlip = v; }
    void setREQUESTNUM(const QString& v) override { m_query.requestNum = v; }
    void setAutoPrint(bool on) override { m_autoPrint = on; }
    void setViewMode(qint16 mode) override { m_query.viewMode = mode; }
    // Set before each use; it works on the program's handle whenever that is
    // the one passed.
    void setSqlconnection(data::Connection& connection) override { takeHandOver(connection); }
    void setHospitalNumber(const QString& v) override { m_query.hospitalNumber = v; }
    void setIDNumber(const QString& v) override { m_query.idNumber = v; }
    void setRoomNumber(const QString& v) override { m_query.roomNumber = v; }
    void setPatientName(const QString& v) override { m_query.patientName = v; }
    void setAge(const QString& v) override { m_query.age = v; }
    void setSex(const QString& v) override { m_query.sex = v; }
    void setStatus(const QString& v) override { m_query.status = v; }
    void setUserID(const QString& v) override { m_query.userId = v; }
    void setStationID(const QString& v) override { m_query.stationId = v; }

    void Show_Results() override
    {
        const std::shared_ptr<data::Connection> connection = db();
        // When db() gives no connection the call throws data::Error and no window opens.
        if (!connection)
            throw data::Error(QStringLiteral("The laboratory result window has no connection."));
        // The window lives on the stack for the length of exec() and is parented to the active
        // window.
        LabResultWindow window(m_query, *connection, QApplication::activeWindow());
        if (m_autoPrint)
            QTimer::singleShot(0, &window, [&window] { window.print(); });
        window.exec();
    }

private:
    LabResultQuery m_query;
    bool m_autoPrint = false;
};

// A framed box for one patient value, at least 120 pixels wide.
QLabel* valueLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(120);
    return label;
}

} // namespace

// Builds the header, grid and buttons, then fills the grid from the connection; the connection is
// used only here, while m_query is kept for printing.
LabResultWindow::LabResultWindow(const LabResultQuery& query, data::Connection& connection, QWidget* parent)
    : QDialog(parent)
    , m_query(query)
{
    setWindowTitle(QStringLiteral("Laboratory Results"));
    setModal(true);
    auto* header = new QGridLayout;
    const QList<QPair<QString, QString>> values = { { QStringLiteral("Patient Name"), query.patientName },
        { QStringLiteral("Hospital #"), query.hospitalNumber },
        { QStringLiteral("Admission #"), query.idNumber }, { QStringLiteral("Room"), query.roomNumber },
        { QStringLiteral("Age"), query.age }, { QStringLiteral("Sex"), query.sex },
        { QStringLiteral("Charge Slip"), query.chargeSlip } };
    // Four label-value pairs go on each grid row: pair i goes to row i / 4 and columns (i % 4) * 2
    // and the one after, so Sex (i = 5) lands in row 1, columns 2 and 3.
    for (int i = 0; i < values.size(); ++i) {
        header->addWidget(new QLabel(values.at(i).first, this), i / 4, (i % 4) * 2);
        header->addWidget(valueLabel(values.at(i).second, this), i / 4, (i % 4) * 2 + 1);
    }
    grdResults = new ui::FlexGrid(this);
    grdResults->setObjectName(QStringLiteral("grdResults"));
    lblMessage = new QLabel(QStringLiteral("No result found."), this);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMessage);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(grdResults, 1);
    layout->addLayout(buttons);
    // Loaded after the buttons exist, because load() sets lblMessage and cmdPrint.
    load(connection);
    resize(900, 480);
}

void LabResultWindow::load(data::Connection& connection)
{
    ui::FlexGrid& grid = *grdResults;
    grid.Clear();
    grid.setCols(8);
    // Row 0 is the header and row 1 is always there, so an empty result still leaves one blank
    // data row.
    grid.setRows(2);
    grid.setFormatString(
        QStringLiteral(" |<Section            |<Examination          |<Result         |<Unit      "
                       "|<Normal Values     |<Result Date         |<Request No."));
    // Width 1 all but hides column 0, which carries no data.
    grid.setColWidth(0, 1);
    const QString chargeSlip = m_query.chargeSlip.trimmed();
    const QString request = m_query.requestNum.trimmed();
    data::Recordset rs = connection.open(QString::fromLatin1(ResultRows), { chargeSlip, request, request });
    int row = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
        // The first record fills the existing row 1 and every later one adds a row, so n records
        // give n + 1 rows.
        if (++row > 1)
            grid.setRows(grid.Rows() + 1);
        // Grid column col takes the record's field col - 1, as ordered in ResultRows.
        for (int col = 1; col <= 7; ++col)
            grid.setTextMatrix(row, col, vb::CStr(rs.field(col - 1)));
    }
    // row counts the records read, so zero shows the message and disables Print.
    lblMessage->setVisible(row == 0);
    cmdPrint->setEnabled(row > 0);
}

QString LabResultWindow::document() const
{
    QString html = QStringLiteral("<h3 align=\"center\">LABORATORY RESULTS</h3><p>")
        + QStringLiteral("%1 &nbsp; Hospital # %2 &nbsp; Admission # %3 &nbsp; Room %4 &nbsp; %5 / %6</p>")
              .arg(m_query.patientName.toHtmlEscaped(), m_query.hospitalNumber.toHtmlEscaped(),
                  m_query.idNumber.toHtmlEscaped(), m_query.roomNumber.toHtmlEscaped(),
                  m_query.age.toHtmlEscaped(), m_query.sex.toHtmlEscaped())
        + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    // Column 0 is skipped and grid row 0 gives the table heading, so the page matches what the
    // grid shows; every value is HTML-escaped.
    for (int col = 1; col < grdResults->Cols(); ++col)
        html += QStringLiteral("<th>%1</th>").arg(grdResults->TextMatrix(0, col).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 1; row < grdResults->Rows(); ++row) {
        html += QStringLiteral("<tr>");
        for (int col = 1; col < grdResults->Cols(); ++col)
            html += QStringLiteral("<td>%1</td>").arg(grdResults->TextMatrix(row, col).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>Station %1 &nbsp; User %2</p>")
                .arg(m_query.stationId.toHtmlEscaped(), m_query.userId.toHtmlEscaped());
    return html;
}

void LabResultWindow::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog returns without printing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument text;
    text.setHtml(document());
    // QTextDocument lays out the HTML page and sends it to the chosen printer.
    text.print(&printer);
}

std::unique_ptr<IComponent> makeLabResultViewer(const ContextPtr& context)
{
    return std::make_unique<LabResultViewerStandIn>(context);
}

} // namespace components
