// The orders save: turns the rows of the orders cart into requests to the
// diagnostic departments, all in one transaction on the program's connection.
//
// One send writes, in this order and all or nothing: the emptying of the
// validating user's work lists, per cart row the request (log book and
// communication file, pending) and for a laboratory row the work-list row,
// the bill-adjustment rows of the STAT cash-basis bypass, and the direct
// charging of the laboratory, x-ray, ultrasound, CT and heart-station
// requests that the hospital's settings ask for. After the commit the
// laboratory request form of the send is saved and shown when the cart held
// laboratory exams (LabRequestForm.h).
//
//     const QList<submission::OrderLine> lines = submission::CartLines(*page.mshflexOrders);
//     if (submission::SaveOrders(submission::HeaderOf(workspace), lines)) ... the cart was sent
//
// The values of one send come from the module state: the validated user
// (TransactionUserID), the requesting doctor (RequestingDoctorCode, -Name),
// StationCode, TransplantID and DialysisID, the direct-charging settings,
// and ServerDate, read again at the start of the transaction so that every
// row of a send carries the same time.
#pragma once

#include "submission/PatientHeader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace submission {

// One row of the orders cart as the save sends it; every cell trimmed.
struct OrderLine
{
    QString Dept; // department tag, sent as revenue ID
    QString Code; // exam code
    QString Description;
    QString Qty;
    QString Amount;
    QString Section; // laboratory section
    QString Stat; // "Y", "N" (empty for audiometry)
    QString Remarks;
    QString Specimen;
    QString AmPickUp; // "1", "0" or "" (sent as 0)
    QString Portable; // "1", "0" or "" (sent as 0)
    QString Reason;
    bool operator==(const OrderLine&) const = default;
};

// The order rows of a cart grid, from row 1 to the last row in grid order;
// none for an empty cart (row 1 without a department).
QList<OrderLine> CartLines(const ui::FlexGrid& cart);

// What one committed send wrote.
struct SentOrders
{
    QStringList RequestNums; // the request of each line, in line order
    bool Laboratory = false; // a laboratory line was sent
    // Set by direct laboratory charging only; empty otherwise.
    QString LabRequestNum;
    QString LabRequestReferenceNum;
};

// The transaction alone, on the program's connection: begins, writes the
// whole send and commits. Any error rolls everything back (the work lists
// emptied at its start included) and goes to the caller. Shows nothing.
SentOrders WriteOrders(const PatientHeader& header, const QList<OrderLine>& lines);

// SaveOrders: empties LabRequestNum and LabRequestReferenceNum, runs the
// transaction and, once it is committed, stores the laboratory numbers it
// handed back and saves and shows the laboratory request form when a
// laboratory line was sent. True once the send is committed. A failure of
// the transaction leaves nothing of the send in the database, shows the
// error box and answers false. A failure of the form after the commit shows
// the error box and still answers true: the requests stay sent.
bool SaveOrders(const PatientHeader& header, const QList<OrderLine>& lines);

// The user has laboratory exams on his work list (STATION..tbNurse_StatRequest).
bool CountStatRequests(const QString& userId);

} // namespace submission
