// Lookups taken while one line of an order or a charge is entered: the rate
// letter of a room, the repeat checks, the specimen and the default priority.
#include "services/modLookups.h"
#include "services/modLookupsDetail.h"

#include "platform/data/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Vb.h"

#include <QAbstractButton>

namespace modGlobals {

using lookups::requireValue;

namespace {

const QString kRepeatTitle = QStringLiteral("Message ");

// The first row's date column as the database gives it, trimmed.
QString dateAsGiven(const data::Recordset& rs, const QString& field)
{
    return vb::Trim(vb::CStr(requireValue(rs, field)));
}

// Runs a repeat check (arguments trimmed): true, with the date of the row
// found, when the procedure gives a row.
bool findRepeat(const QString& procedure, const QString& idNum, const QString& itemCode,
    const QString& departmentCode, const QString& dateField, QString& date)
{
    const data::Recordset rs
        = db().call(procedure, { vb::Trim(idNum), vb::Trim(itemCode), vb::Trim(departmentCode) });
    if (rs.EOF())
        return false;
    date = dateAsGiven(rs, dateField);
    return true;
}

// Asks whether to repeat what was done today; true when the user declines.
bool declinedRepeat(const QString& what, const QString& date)
{
    const int answer = ui::MsgBox(what + date + QStringLiteral("! Do you wish to REPEAT it ?"),
        ui::vbYesNo | ui::vbCritical, kRepeatTitle);
    return answer == ui::vbNo;
}

} // namespace

QString GetRoomClassification(const QString& roomId)
{
    const data::Recordset rs
        = db().call(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), { vb::Trim(roomId) });
    if (rs.EOF())
        return QString();
    return vb::UCase(vb::CStr(requireValue(rs, QStringLiteral("RoomClassID"))));
}

bool IsExamPending(const QString& idNum, const QString& itemCode, const QString& departmentCode)
{
    QString date;
    if (!findRepeat(QStringLiteral("STATION..Nurse_CheckExamStatus"), idNum, itemCode, departmentCode,
            QStringLiteral("Requestdate"), date))
        return false;
    ui::MsgBox(g().ExamPendingMsg1 + date + g().ExamPendingMsg2, ui::vbOKOnly, kRepeatTitle);
    return true;
}

bool IsRequestProcessedToday(const QString& idNum, const QString& itemCode, const QString& departmentCode)
{
    QString date;
    if (!findRepeat(QStringLiteral("STATION..Nurse_CheckExam_Posted"), idNum, itemCode, departmentCode,
            QStringLiteral("ProcessDate"), date))
        return false;
    return declinedRepeat(QStringLiteral("This Request has been PROCCESSED TODAY AT "), date);
}

bool IsItemPostedToday(const QString& idNum, const QString& itemCode, const QString& departmentCode)
{
    QString date;
    if (!findRepeat(QStringLiteral("STATION..Nurse_CheckExam_Posted"), idNum, itemCode, departmentCode,
            QStringLiteral("ProcessDate"), date))
        return false;
    return declinedRepeat(QStringLiteral("This Item has been POSTED TODAY AT "), date);
}

QString GetLabSpecimen(const QString& examId, QString& specimenCode)
{
    const data::Recordset rs
        = db().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), { vb::Trim(examId) });
    GlobalState& state = g();
    state.MultipleSpecimens = rs.RecordCount() > 1;
    if (rs.RecordCount() > 1) {
        state.SpecimenCode.clear();
        specimenCode.clear();
        return QString();
    }
    if (rs.EOF()) {
        state.SpecimenCode = specimenCode = QStringLiteral("0");
        return QStringLiteral("None");
    }
    state.SpecimenCode = specimenCode = rs.text(QStringLiteral("Code"));
    return rs.text(QStringLiteral("Description"));
}

void SetDefaultPriority(const QString& examId, QAbstractButton& routine, QAbstractButton& stat)
{
    // The weekday and the 17:00 cut-off follow the database server's clock,
    // read now; the weekday is numbered from Sunday = 1 (Saturday = 7), as the
    // server numbers it by default. 17:00:00 itself is not yet after five.
    LoadServerDate();
    const QDateTime now = g().ServerDate;
    const int dayOfWeek = vb::Weekday(now);
    const QString after5 = now.time() > QTime(17, 0) ? QStringLiteral("T") : QStringLiteral("F");

    const data::Recordset rs = db().open(QStringLiteral("Select isnull(stat,'') AS Stat, ? AS DayofWeek, "
                                                        "? AS AFter5 from BUILD_FILE..tbcoLabExam "
                                                        "Where LabexamID = ?"),
        { dayOfWeek, after5, examId });
    if (rs.EOF())
        return;

    const QString rule = rs.text(QStringLiteral("Stat"));
    if (rule == QLatin1String("Y")) {
        stat.setChecked(true);
        routine.setEnabled(false);
        stat.setEnabled(true);
    } else if (rule == QLatin1String("N")) {
        routine.setChecked(true);
        stat.setEnabled(false);
        routine.setEnabled(true);
    } else {
        routine.setEnabled(true);
        stat.setEnabled(true);
        if (rs.integer(QStringLiteral("DayofWeek")) == 7
            || rs.text(QStringLiteral("AFter5")) == QLatin1String("T"))
            stat.setChecked(true);
        else
            routine.setChecked(true);
    }
}

} // namespace modGlobals
