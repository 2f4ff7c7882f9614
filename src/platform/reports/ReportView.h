// The report viewer control both viewer windows hold (`CRViewer1`): a tool bar
// (print, export to PDF, page buttons, zoom), an optional group tree listing
// the report's groups, and the pages of the report as they will print.
//
// Export writes the same pages a print would, so it is usable exactly when the
// print button is. A print or export that fails shows its error in a message
// box; the viewer stays open.
#pragma once

#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportRenderer.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSplitter;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace reports {

class Report;

class ReportView : public QWidget
{
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // The report to show; the view keeps it for as long as it shows it.
    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> reportSource() const { return m_report; }

    void setDisplayGroupTree(bool shown);
    bool displayGroupTree() const { return m_displayGroupTree; }
    void setEnableGroupTree(bool enabled);
    bool enableGroupTree() const;
    // The print button, and with it the export button.
    void setEnablePrintButton(bool enabled);
    bool enablePrintButton() const;

    // Renders the report source (running its queries) and shows its pages.
    // Throws data::Error / reports::Error; nothing is shown then.
    void viewReport();
    // Prints the shown report (rendering it first when it was never viewed):
    // on a chosen printer through the print dialog when the desktop has one,
    // otherwise as a PDF file (see ReportPrinter.h). The outcome is shown in
    // the status line.
    PrintOutcome printReport();
    // Asks for a file name (a save dialog, starting in reports::pdfFolder())
    // and writes the report there as PDF. Returns the file written, empty when
    // the user cancelled. Throws reports::Error when the file cannot be written.
    QString exportReport();
    // Writes the report to `fileName` as PDF, without asking.
    void exportReportTo(const QString& fileName);

    // The zoom in percent; a new zoom keeps the pages' top left corner where
    // it was (a report opens at the top of its first page).
    void setZoom(int percent);
    int zoom() const;
    // The zoom (in percent, rounded down) at which a page's whole width fits
    // the view now; the zoom shown stays as it is.
    int widthFitPercent();

    // ---- what is shown ----
    bool hasDocument() const { return m_document != nullptr; }
    const QTextDocument* document() const { return m_document.get(); }
    QString plainText() const;
    // The title of the shown report (its file name when it has none).
    QString reportTitle() const { return m_rendered.title; }
    int pageCount() const;
    int currentPage() const;

    QToolButton* printButton() const { return m_print; }
    QToolButton* exportButton() const { return m_export; }
    QTreeWidget* groupTree() const { return m_tree; }
    QPrintPreviewWidget* pages() const { return m_preview; }
    QLabel* statusLine() const { return m_status; }

Q_SIGNALS:
    void printed(const reports::PrintOutcome& outcome);

private:
    void render();
    void fillGroupTree();
    void showGroup(QTreeWidgetItem* item);
    void showPage(int page);
    void updatePageLabel();
    void zoomChosen(int index);
    void setStatus(const QString& text);
    // Runs a print or export the user asked for; its error goes to a message box.
    template <class Action> void runForUser(Action&& action);

    std::shared_ptr<Report> m_report;
    RenderedReport m_rendered;
    std::unique_ptr<QTextDocument> m_document;
    std::unique_ptr<QPrinter> m_printer;
    bool m_displayGroupTree = false;

    QToolButton* m_print = nullptr;
    QToolButton* m_export = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoom = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace reports
