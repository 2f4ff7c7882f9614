/*
 * Gives the posting code a save window without the charge entry window: a grid, a Save button and
 * a patient header, which the bench owns and wires into a ChargeSaveWindow. The window's reset
 * callback counts and shrinks the grid back to two rows, and its reload callback only counts, so
 * tests can check how often posting called them. setLines refills the grid, and the destructor
 * tears the bench down.
 */
#include "PostingBench.h"

#include "charges/ChargeGrid.h"
#include "components/Drug.h"
#include "components/ProgIds.h"
#include "platform/data/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "support/SaveAnswers.h"

PostingBench::PostingBench()
    : m_grid(std::make_unique<ui::FlexGrid>())
    , m_save(std::make_unique<QPushButton>(QStringLiteral("&Save")))
{
    // The drug lookup comes from the registry and is pointed at the fixture database's connection
    // string.
    g().DrugLookup = registry->createAs<components::IDrug>(components::progid::Drug);
    g().DrugLookup->InitConnect(fx.db().ConnectionString());
    m_grid->setCols(charges::ChargeColumnCount);
    m_grid->setRows(2);
    g().PatientType = QStringLiteral("I");
    m_window.grid = m_grid.get();
    m_window.saveButton = m_save.get();
    m_window.header = { QStringLiteral("100001"), QStringLiteral("24000101"),
        QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("RR-01"), QStringLiteral("45"), QStringLiteral("M"),
        QStringLiteral("SANTOS, MARIA"), QStringLiteral("RR") };
    m_window.resetWindow = [this] {
        ++resets;
        m_grid->setRows(2);
    };
    m_window.reloadPosted = [this] { ++reloads; };
}

PostingBench::~PostingBench()
{
    tearDown();
}

void PostingBench::setLines(const std::vector<Line>& lines)
{
    m_grid->Clear();
    // Lines start at row 1 and one empty row follows them, so two lines give four rows (0 to 3).
    m_grid->setRows(int(lines.size()) + 2);
    int row = 1;
    for (const Line& l : lines) {
        const QString cells[] = { QString::number(row), l.dept, l.item, l.description, l.quantity, l.price,
            l.amount, l.location };
        // The first eight columns take the line number and then the fields in declaration order;
        // `more` is written afterwards, so it can overwrite any of them.
        for (int c = 0; c < 8; ++c)
            m_grid->setTextMatrix(row, c, cells[c]);
        for (const auto& [col, text] : l.more)
            m_grid->setTextMatrix(row, col, text);
        ++row;
    }
}

void PostingBench::confirmAndValidate(testing::UiResponder& ui, const QString& user)
{
    testing::confirmSaveAndValidate(ui, user);
}

QString PostingBench::counter(const QString& column)
{
    return testing::chargeSlipCounter(fx, column);
}
