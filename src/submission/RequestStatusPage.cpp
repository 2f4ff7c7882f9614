// The request status page: its controls in the workspace's two hosts and
// their handlers.
#include "submission/RequestStatusPage.h"

#include "platform/ui/ColumnRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/RowList.h"
#include "services/Workspace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace submission {
namespace {

// The assessment list's description column, and the least it keeps (twips).
constexpr int kAssessmentDescription = 5;
constexpr int kAssessmentDescriptionLeast = 1500;

ui::FlexGrid* requestList(int index, QWidget* parent)
{
    return ui::headedList(
        QStringLiteral("mshflexProcessed%1").arg(index), RequestStatusPage::emptyListLayout(), parent);
}

// A host's column: no margins of its own, the spacing of the workspace's columns.
QVBoxLayout* column(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

// Tab goes through `controls` where the host stands among the workspace's
// controls: after the last control before it that takes the focus (the
// page is built after the workspace, whose controls come first otherwise).
void placeInFocusChain(QWidget* host, const QList<QWidget*>& controls)
{
    QWidget* before = host->previousInFocusChain();
    while (before != host->window() && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    if (before == host->window())
        return;
    for (QWidget* control : controls) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

} // namespace

RequestStatusPage& RequestStatusPage::attach(services::Workspace& workspace, const RequestStatusHosts& hosts)
{
    if (RequestStatusPage* page = of(workspace))
        return *page;
    return *new RequestStatusPage(workspace, hosts);
}

RequestStatusPage* RequestStatusPage::of(services::Workspace& workspace)
{
    return workspace.window()->findChild<RequestStatusPage*>(QString(), Qt::FindDirectChildrenOnly);
}

RequestStatusPage::RequestStatusPage(services::Workspace& workspace, const RequestStatusHosts& hosts)
    : QObject(workspace.window())
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("RequestStatusPage"));
    const QString headings[] = { QStringLiteral("List of Processed Requests"),
        QStringLiteral("List of Pending Requests"), QStringLiteral("List of Exams with Results") };
    for (int i = ProcessedList; i <= ResultsList; ++i) {
        QWidget* host = i == PendingList ? hosts.pending : hosts.lists;
        mshflexProcessed[size_t(i)] = requestList(i, host);
        lblListHeading[size_t(i)] = hosts.headingBar(headings[i], host);
        ui::connectGuarded(mshflexProcessed[size_t(i)], &ui::FlexGrid::DblClick, this,
            [this, i] { mshflexProcessed_DblClick(i); });
    }
    buildLists(hosts.lists);
    buildPending(hosts);
    placeInFocusChain(hosts.lists,
        { mshflexProcessed[ProcessedList], mshflexProcessed[PendingList], mshflexProcessed[ResultsList],
            mshflexList, imgPendingRequest[0], imgPendingRequest[1] });
    for (int i = 0; i < 2; ++i) {
        if (hosts.buttons[size_t(i)] != nullptr)
            ui::connectGuarded(
                hosts.buttons[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdView_Click(i); });
    }
}

// Processed, results and assessments down the left column.
void RequestStatusPage::buildLists(QWidget* host)
{
    QVBoxLayout* left = column(host);
    left->addWidget(lblListHeading[ProcessedList]);
    left->addWidget(mshflexProcessed[ProcessedList], 3);
    left->addSpacing(6);
    left->addWidget(lblListHeading[ResultsList]);
    left->addWidget(mshflexProcessed[ResultsList], 3);
    left->addSpacing(6);
    left->addWidget(buildAssessments(host), 3);
}

// The clinical assessments, with the note that stands in for an empty list.
QGroupBox* RequestStatusPage::buildAssessments(QWidget* parent)
{
    fraAssessment = new QGroupBox(QStringLiteral("List of Assessment Entered"), parent);
    fraAssessment->setObjectName(QStringLiteral("fraAssessment"));
    mshflexList = ui::rowList(QStringLiteral("mshflexList"), fraAssessment);
    mshflexList->setRows(2);
    // The description takes the width the other columns leave, load after load.
    ui::giveRestOfWidth(*mshflexList, kAssessmentDescription, kAssessmentDescriptionLeast);
    txtMessage = new QLineEdit(QStringLiteral("No Assessment Entered"), fraAssessment);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFocusPolicy(Qt::NoFocus);
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->setFixedWidth(txtMessage->fontMetrics().horizontalAdvance(txtMessage->text()) + 48);
    // The note stands over the middle of the empty list.
    auto* assessment = new QGridLayout(fraAssessment);
    // Thin margins: the list's rows get the height of the frame.
    assessment->setContentsMargins(4, 2, 4, 4);
    assessment->addWidget(mshflexList, 0, 0);
    assessment->addWidget(txtMessage, 0, 0, Qt::AlignCenter);
    txtMessage->raise();
    return fraAssessment;
}

// The pending list and its reports, of this station and of all stations, at
// the top of the right column.
void RequestStatusPage::buildPending(const RequestStatusHosts& hosts)
{
    QWidget* host = hosts.pending;
    const QString captions[] = { QStringLiteral("Pending Requests Current Station"),
        QStringLiteral("Pending Requests All Station") };
    const QString tips[] = { QStringLiteral("View All Pending Request in current Station"),
        QStringLiteral("View All Pending Request in All Station") };
    // One under the other: the right column stays narrow enough for the
    // assessment list at the left to show its columns.
    auto* reportButtons = new QGridLayout;
    reportButtons->setVerticalSpacing(0);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QToolButton(host);
        picture->setObjectName(QStringLiteral("imgPendingRequest%1").arg(i));
        picture->setIcon(hosts.pendingPictures[size_t(i)]);
        picture->setIconSize(QSize(21, 18));
        picture->setAutoRaise(true);
        picture->setToolTip(tips[i]);
        picture->setCursor(Qt::PointingHandCursor);
        auto* label = new QLabel(captions[i], host);
        label->setObjectName(QStringLiteral("lblPendingRequest%1").arg(i));
        imgPendingRequest[size_t(i)] = picture;
        lblPendingRequest[size_t(i)] = label;
        reportButtons->addWidget(picture, i, 0);
        reportButtons->addWidget(label, i, 1);
        ui::connectGuarded(picture, &QToolButton::clicked, this, [this, i] { imgPendingRequest_Click(i); });
    }
    reportButtons->setColumnStretch(1, 1);

    QVBoxLayout* right = column(host);
    right->addWidget(lblListHeading[PendingList]);
    right->addWidget(mshflexProcessed[PendingList], 1);
    right->addLayout(reportButtons);
}

} // namespace submission
