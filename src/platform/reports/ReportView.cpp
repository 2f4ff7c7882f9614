/*
 * Shows a rendered report as print-preview pages beside an optional group tree, under a tool bar
 * for printing, PDF export, paging and zoom. render runs the report through renderReport, keeps
 * the result and its document, and sets up the preview's own screen-resolution printer. The
 * preview repaints by asking for paintRequested, which prints that document. Print and export
 * render first when nothing has been rendered yet. Zoom changes go through keepingTopLeft, and the
 * page label and page buttons follow the preview's page and scroll position.
 */
#include "platform/reports/ReportView.h"

#include "platform/data/Error.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace reports {

namespace {

// The zoom choices in the combo box; setZoom appends any other percent it is given.
const int kZoomSteps[] = { 50, 75, 100, 125, 150, 200, 300 };

// Runs `change` (a new zoom) with the point at the page view's top left
// corner kept there: the top of the first page when the report opens. A
// scaled view would keep its middle and so scroll the top out of sight.
template <class Change> void keepingTopLeft(QPrintPreviewWidget& pages, Change&& change)
{
    // Without the preview's graphics view there is nothing to keep in place, so the change simply
    // runs.
    auto* view = pages.findChild<QGraphicsView*>();
    if (!view) {
        change();
        return;
    }
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();
    // At an edge the view stays at that edge, whatever the rounding.
    const bool atLeft = across->value() == across->minimum();
    const bool atTop = down->value() == down->minimum();
    // Worked case: the scene point at the viewport's corner is recorded. After the zoom it maps
    // to, say, (40, 120) in the viewport, so the scroll bars move by 40 and 120 to bring it back
    // to (0, 0).
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    change();
    const QPoint shift = view->mapFromScene(topLeft);
    across->setValue(atLeft ? across->minimum() : across->value() + shift.x());
    down->setValue(atTop ? down->minimum() : down->value() + shift.y());
}

QToolButton* toolButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

// Depth first. Top-level items go straight into the tree when there is no parent item. Each item
// keeps its group's anchor under Qt::UserRole, where showGroup reads it.
void addGroups(const std::vector<GroupNode>& nodes, QTreeWidgetItem* parent, QTreeWidget* tree)
{
    for (const GroupNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.text);
        item->setData(0, Qt::UserRole, node.anchor);
        addGroups(node.children, item, tree);
    }
}

// The first block of `document` holding the named anchor.
QTextBlock blockOfAnchor(const QTextDocument& document, const QString& anchor)
{
    // Checks every fragment of every block. When the anchor is missing it returns an invalid
    // block, which showGroup tests for.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

} // namespace

// m_printer only feeds the on-screen preview; printReport sets up a separate high-resolution
// printer for each print.
ReportView::ReportView(QWidget* parent)
    : QWidget(parent)
    , m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{

    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    m_print = toolButton(tr("Print"), tr("Print the report"), bar);
    m_export = toolButton(tr("Export"), tr("Save the report as a PDF file"), bar);
    m_previous = toolButton(QStringLiteral("\u25C0"), tr("Previous page"), bar);
    m_next = toolButton(QStringLiteral("\u25B6"), tr("Next page"), bar);
    m_pageLabel = new QLabel(bar);
    m_zoom = new QComboBox(bar);
    for (int percent : kZoomSteps)
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    m_zoom->setToolTip(tr("Zoom"));
    barLayout->addWidget(m_print);
    barLayout->addWidget(m_export);
    barLayout->addSpacing(12);
    barLayout->addWidget(m_previous);
    barLayout->addWidget(m_pageLabel);
    barLayout->addWidget(m_next);
    barLayout->addSpacing(12);
    barLayout->addWidget(m_zoom);
    barLayout->addStretch();

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    // Hidden until setDisplayGroupTree(true).
    m_tree->setVisible(false);
    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_preview);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({ 180, 600 });

    m_status = new QLabel(this);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setContentsMargins(6, 3, 6, 3);
    m_status->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_status);

    // Until a report is rendered there is no document, so the preview paints nothing.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (m_document)
            printDocument(*m_document, *printer);
    });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportView::updatePageLabel);
    // Scrolling through the pages moves the current page too.
    if (auto* pageView = m_preview->findChild<QAbstractScrollArea*>()) {
        QScrollBar* down = pageView->verticalScrollBar();
        connect(down, &QScrollBar::valueChanged, this, &ReportView::updatePageLabel);
        // Pages shown from their top stay at their top when the view's range
        // changes (the window resized or placed, the pages laid out again).
        auto atTop = std::make_shared<bool>(true);
        connect(down, &QScrollBar::valueChanged, this,
            [down, atTop](int value) { *atTop = value == down->minimum(); });
        connect(down, &QScrollBar::rangeChanged, this, [down, atTop](int minimum, int) {
            if (*atTop)
                down->setValue(minimum);
        });
    }
    // Through runForUser, a failure becomes a message box and does not escape the slot.
    connect(m_print, &QToolButton::clicked, this, [this] { runForUser([this] { printReport(); }); });
    connect(m_export, &QToolButton::clicked, this, [this] { runForUser([this] { exportReport(); }); });
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(m_zoom, &QComboBox::activated, this, &ReportView::zoomChosen);
    connect(m_tree, &QTreeWidget::itemClicked, this, &ReportView::showGroup);

    // Selects the 100% entry. With no document pageCount is 0, so the label starts blank and both
    // page buttons start disabled.
    setZoom(100);
    updatePageLabel();
}

ReportView::~ReportView() = default;

void ReportView::setReportSource(std::shared_ptr<Report> report)
{
    m_report = std::move(report);
}

void ReportView::setDisplayGroupTree(bool shown)
{
    m_displayGroupTree = shown;
    m_tree->setVisible(shown);
}

void ReportView::setEnableGroupTree(bool enabled)
{
    m_tree->setEnabled(enabled);
}

bool ReportView::enableGroupTree() const
{
    return m_tree->isEnabled();
}

void ReportView::setEnablePrintButton(bool enabled)
{
    m_print->setEnabled(enabled);
    m_export->setEnabled(enabled);
}

bool ReportView::enablePrintButton() const
{
    return m_print->isEnabled();
}

// If renderReport throws, the previous document and rendered report stay as they were. document()
// is taken before the move because the move leaves `rendered` emptied.
void ReportView::render()
{
    if (!m_report)
        throw Error(tr("The viewer has no report to show"));
    RenderedReport rendered = renderReport(*m_report);
    m_document = rendered.document();
    m_rendered = std::move(rendered);
    // The pages show turned as they will print.
    setUpPage(*m_printer, *m_document);
}

void ReportView::viewReport()
{
    // Rendering comes first, so a failure leaves the tree and pages unchanged.
    render();
    fillGroupTree();
    m_preview->updatePreview();
    updatePageLabel();
}

// When the dialog is cancelled, the default outcome returns without a status message or printed
// signal. Otherwise the page is set up from the document so the paper orientation matches the
// preview.
PrintOutcome ReportView::printReport()
{
    if (!m_document)
        render();
    PrintOutcome outcome;
    if (printerAvailable()) {
        QPrinter printer(QPrinter::HighResolution);
        setUpPage(printer, *m_document);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return outcome;
        printDocument(*m_document, printer);
        outcome.printer = printer.printerName();
    } else {
        // Without a printer, the report goes to printToDefault, named by the report file or else
        // the rendered title.
        outcome = printToDefault(*m_document, m_report ? m_report->name() : m_rendered.title);
    }
    setStatus(outcome.message());
    Q_EMIT printed(outcome);
    return outcome;
}

QString ReportView::exportReport()
{
    if (!m_document)
        render();
    // completeBaseName drops only the last suffix, so "Census.rpt" suggests "Census.pdf". An empty
    // name suggests "Report.pdf".
    const QString name = QFileInfo(m_report ? m_report->name() : m_rendered.title).completeBaseName();
    QFileDialog dialog(this, tr("Export Report"),
        QDir(pdfFolder())
            .filePath((name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf")),
        tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancel, or no file chosen, returns an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = dialog.selectedFiles().constFirst();
    exportReportTo(fileName);
    return fileName;
}

void ReportView::exportReportTo(const QString& fileName)
{
    if (!m_document)
        render();
    exportPdf(*m_document, fileName);
    // The status is set only once exportPdf has returned.
    setStatus(tr("Saved as %1").arg(QDir::toNativeSeparators(fileName)));
}

// For example, 125 becomes a factor of 1.25. A percent not in the list, such as 90, is appended at
// the end of the combo box. setCurrentIndex does not emit activated, so zoomChosen does not run
// again.
void ReportView::setZoom(int percent)
{
    keepingTopLeft(*m_preview, [this, percent] {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(percent / 100.0);
    });
    int index = m_zoom->findData(percent);
    if (index < 0) {
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
        index = m_zoom->count() - 1;
    }
    m_zoom->setCurrentIndex(index);
}

int ReportView::zoom() const
{
    return qRound(m_preview->zoomFactor() * 100);
}

// It switches to FitToWidth only to read the factor, then restores the factor that was shown. For
// example, 1.376 gives 137. All of this runs inside keepingTopLeft, so the view does not move.
int ReportView::widthFitPercent()
{
    int fit = 0;
    keepingTopLeft(*m_preview, [this, &fit] {
        const qreal shown = m_preview->zoomFactor();
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
        fit = int(std::floor(m_preview->zoomFactor() * 100));
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(shown);
    });
    return fit;
}

QString ReportView::plainText() const
{
    return m_document ? documentText(*m_document) : QString();
}

int ReportView::pageCount() const
{
    // Reports 0 before any render, whatever the preview itself counts.
    return m_document ? m_preview->pageCount() : 0;
}

int ReportView::currentPage() const
{
    return m_preview->currentPage();
}

void ReportView::fillGroupTree()
{
    m_tree->clear();
    addGroups(m_rendered.groups, nullptr, m_tree);
    m_tree->expandAll();
}

// The page is derived from the block's top in the document layout. For example, a top of 2500 with
// a page height of 1000 gives int(2.5) + 1 = page 3. A zero page height skips the jump rather than
// divide by it.
void ReportView::showGroup(QTreeWidgetItem* item)
{
    if (!m_document || !item)
        return;
    const QTextBlock block = blockOfAnchor(*m_document, item->data(0, Qt::UserRole).toString());
    if (!block.isValid())
        return;
    const QRectF rect = m_document->documentLayout()->blockBoundingRect(block);
    const qreal pageHeight = m_document->pageSize().height();
    if (pageHeight > 0)
        showPage(int(rect.top() / pageHeight) + 1);
}

void ReportView::showPage(int page)
{
    m_preview->setCurrentPage(page);
    updatePageLabel();
}

// Runs on every previewChanged and vertical scroll, so the label follows the page in view. The
// buttons are disabled at the first and last pages.
void ReportView::updatePageLabel()
{
    const int pages = pageCount();
    m_pageLabel->setText(pages > 0 ? tr("%1 of %2").arg(currentPage()).arg(pages) : QString());
    m_previous->setEnabled(pages > 0 && currentPage() > 1);
    m_next->setEnabled(pages > 0 && currentPage() < pages);
}

void ReportView::zoomChosen(int index)
{
    // Each item's data holds its percent, set when the item was added.
    setZoom(m_zoom->itemData(index).toInt());
}

// reports::Error and data::Error show their descriptions; any other std::exception shows what().
// Throws of any other type are not caught here.
template <class Action> void ReportView::runForUser(Action&& action)
{
    try {
        action();
    } catch (const Error& e) {
        ui::MsgBox(e.description(), ui::vbExclamation | ui::vbOKOnly);
    } catch (const data::Error& e) {
        ui::MsgBox(e.description(), ui::vbExclamation | ui::vbOKOnly);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromUtf8(e.what()), ui::vbExclamation | ui::vbOKOnly);
    }
}

// An empty text hides the line rather than leaving a blank strip.
void ReportView::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

} // namespace reports
