/*
 * Lists the station's discharge notices in a modal dialog and lets the nurse pick one. Form_Load
 * calls one stored procedure and builds a row per record, with a red or green icon chosen by
 * whether ClearDate is null, then sizes the columns to their text. Select copies the row's "Adm.
 * #" into static fields that chooseDischargeNotice reads after the dialog unloads; Close and each
 * load clear them. Each unload restarts the main window's notice timer when that window exists,
 * and chooseDischargeNotice restarts it itself when showing the dialog fails.
 */
#include "discharge/frmDischargeNotice.h"

#include "discharge/DischargeHooks.h"
#include "discharge/Hourglass.h"
#include "platform/data/Connection.h"
#include "platform/data/DateText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"
#include "services/modGlobals.h"
#include "shell/mdiOrMenu.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Room for the view's own padding around a cell's text.
constexpr int kCellMargin = 6;

// A text cell; NULL (or a field the result lacks) as an empty text.
QString cellText(const data::Recordset& rs, int row, int field)
{
    const QVariant value = rs.value(row, field);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace

// The icon is painted fresh on each call, and any key other than "clear" gives the red one.
QIcon frmDischargeNotice::statusIcon(const QString& key)
{
    // "open": a red flag of a notice still waiting; "clear": a green check.
    QPixmap picture(16, 16);
    // The transparent fill means only the drawn shape shows over the row's background.
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    if (key == QLatin1String("clear")) {
        paint.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        paint.drawPolyline(QPolygonF({ QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4) }));
    } else {
        paint.setPen(Qt::NoPen);
        paint.setBrush(QColor(200, 0, 0));
        paint.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        paint.setBrush(Qt::white);
        // Two white bars, a tall one and a short one below it, form the mark inside the red disc.
        paint.drawRect(QRectF(7, 5, 2, 4.5));
        paint.drawRect(QRectF(7, 10.5, 2, 2));
    }
    // Painting ends before the pixmap is wrapped, so the painter no longer holds it.
    paint.end();
    QIcon icon(picture);
    return icon;
}

frmDischargeNotice::frmDischargeNotice()
{
    setCaption(QStringLiteral("Discharge Notice"));
    auto* root = new QVBoxLayout(this);

    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    // With no root decoration and single selection, the tree serves as a flat list of whole-row
    // items.
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setIconSize(QSize(16, 16));
    root->addWidget(lvwRequest, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Legend:"), this));
    imgOpen = new QLabel(this);
    imgOpen->setObjectName(QStringLiteral("imgOpen"));
    imgClear = new QLabel(this);
    imgClear->setObjectName(QStringLiteral("imgClear"));
    bottom->addWidget(imgOpen);
    bottom->addWidget(new QLabel(QStringLiteral("Not Cleared"), this));
    bottom->addSpacing(16);
    bottom->addWidget(imgClear);
    bottom->addWidget(new QLabel(QStringLiteral("Cleared"), this));
    bottom->addStretch();
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);

    ui::connectGuarded(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
    // A double click works as Select on the current row.
    ui::connectGuarded(lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
    setCancelButton(cmdClose);
    // The size is given in twips and converted for the widget's screen.
    resize(ui::twipsToPixels(11000, this), ui::twipsToPixels(5400, this));
}

void frmDischargeNotice::Form_Load()
{
    // Cleared at every load, so a choice from an earlier showing never carries over into this one.
    s_idNum.clear();
    s_valid = false;
    {
        // The wait cursor lasts for the enclosing block, through the query and the filling of the
        // list.
        discharge::Hourglass wait;
        const data::Recordset rs = modGlobals::db().call(QStringLiteral("STATION..spRR_LoadDischargeNotice"));
        lvwRequest->clear();
        lvwRequest->setColumnCount(5);
        lvwRequest->setHeaderLabels({ QStringLiteral("Patient"), QStringLiteral("Room"),
            QStringLiteral("Adm. #"), QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time") });
        const QIcon open = statusIcon(QStringLiteral("open"));
        const QIcon clear = statusIcon(QStringLiteral("clear"));
        // The fields are looked up once; the rows go into the list together,
        // and the columns take the width of their widest text as it is set.
        const int patient = rs.fieldIndex(QStringLiteral("PatientName"));
        const int room = rs.fieldIndex(QStringLiteral("RoomID"));
        const int admission = rs.fieldIndex(QStringLiteral("IDNum"));
        const int nurse = rs.fieldIndex(QStringLiteral("DischargeNurse"));
        const int noticeTime = rs.fieldIndex(QStringLiteral("Noticedate"));
        const int clearDate = rs.fieldIndex(QStringLiteral("ClearDate"));
        const QFontMetrics metrics(lvwRequest->font());
        // Indexed by column; the patient column stays at 0 because its width is fixed below.
        int widths[ColNoticeTime + 1] = {};
        // Each measured column starts at its header's width, so no column ends narrower than its
        // heading.
        for (int column = ColRoom; column <= ColNoticeTime; ++column)
            widths[column] = metrics.horizontalAdvance(lvwRequest->headerItem()->text(column));
        QList<QTreeWidgetItem*> items;
        items.reserve(rs.RecordCount());
        for (int row = 0; row < rs.RecordCount(); ++row) {
            auto* item = new QTreeWidgetItem;
            // Sets a cell and widens its column's measure, except for the patient column.
            const auto put = [&](int column, const QString& text) {
                item->setText(column, text);
                if (column != ColPatient)
                    widths[column] = std::max(widths[column], metrics.horizontalAdvance(text));
            };
            put(ColPatient, cellText(rs, row, patient));
            put(ColRoom, cellText(rs, row, room));
            put(ColAdmission, cellText(rs, row, admission));
            put(ColNurse, cellText(rs, row, nurse));
            // A date-time value is used as it is, anything else is parsed from text, and NULL
            // shows as empty. Non-null values are shown in the "General Date" format.
            const QVariant when = rs.value(row, noticeTime);
            put(ColNoticeTime,
                when.isNull()
                    ? QString()
                    : vb::Format(when.typeId() == QMetaType::QDateTime ? when.toDateTime()
                                                                       : data::parseDateText(when.toString()),
                        QStringLiteral("General Date")));
            const QVariant cleared = rs.value(row, clearDate);
            // A non-null ClearDate marks the notice as cleared.
            const bool isCleared = cleared.isValid() && !cleared.isNull();
            item->setIcon(ColPatient, isCleared ? clear : open);
            // Stores the icon key, so a row's status can be read without comparing icons.
            item->setData(
                ColPatient, Qt::UserRole, isCleared ? QStringLiteral("clear") : QStringLiteral("open"));
            items.append(item);
        }
        // All rows are added in one call once they are built.
        lvwRequest->addTopLevelItems(items);
        // Widths: the name and notice time as designed, the rest to their
        // headings and values.
        lvwRequest->setColumnWidth(ColPatient, ui::twipsToPixels(3000, this));
        // For example, a widest room text of 40 pixels gives 40 + 12 + 16 = 68 pixels.
        for (int column : { ColRoom, ColAdmission, ColNurse })
            lvwRequest->setColumnWidth(column, widths[column] + 2 * kCellMargin + 16);
        // The notice time takes the larger of 2100 twips and its widest text plus 24 pixels.
        lvwRequest->setColumnWidth(ColNoticeTime,
            std::max(ui::twipsToPixels(2100, this), widths[ColNoticeTime] + 2 * kCellMargin + 12));
    }
    // The legend uses the same icons as the rows.
    imgClear->setPixmap(statusIcon(QStringLiteral("clear")).pixmap(16, 16));
    imgOpen->setPixmap(statusIcon(QStringLiteral("open")).pixmap(16, 16));
}

void frmDischargeNotice::Form_Unload(int&)
{
    // Runs on every unload, through Select or Close, so the notice poll resumes however the list
    // closes.
    if (mdiOrMenu* main = ui::forms().find<mdiOrMenu>())
        main->tmrNotice.start();
}

void frmDischargeNotice::cmdSelect_Click()
{
    QTreeWidgetItem* row = lvwRequest->currentItem();
    // Without a selected row nothing happens and the dialog stays open.
    if (row == nullptr || !row->isSelected())
        return;
    // The "Adm. #" text is stored as shown in the list, and Valid turns true.
    s_idNum = row->text(ColAdmission);
    s_valid = true;
    Unload();
}

void frmDischargeNotice::cmdClose_Click()
{
    // A close leaves Valid false and IDNum empty.
    s_idNum.clear();
    s_valid = false;
    Unload();
}

namespace discharge {

std::optional<QString> chooseDischargeNotice()
{
    // A false result means showing or loading the dialog failed.
    const bool shown = ui::guard([] { ui::forms().showModal<frmDischargeNotice>(); });
    if (!shown) {
        // A list that failed to load never closed: the poll goes on all the same.
        if (mdiOrMenu* main = ui::forms().find<mdiOrMenu>())
            main->tmrNotice.start();
        return std::nullopt;
    }
    // A close without Select yields no value.
    if (!frmDischargeNotice::Valid())
        return std::nullopt;
    return frmDischargeNotice::IDNum();
}

} // namespace discharge
