// The laboratory result window of the LabResultViewer stand-in: the patient
// values above, the results of one charge slip or one request below
// (section, exam, result, unit, normal values, result date, request number),
// Print and Close. Modal, caption "Laboratory Results".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace data {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace components {

struct LabResultQuery
{
    QString chargeSlip;
    QString requestNum; // "" : every result of the charge slip
    QString hospitalNumber, idNumber, roomNumber, patientName, age, sex;
    QString status, userId, stationId;
    qint16 viewMode = 0;
};

class LabResultWindow : public QDialog
{
public:
    LabResultWindow(const LabResultQuery& query, data::Connection& connection, QWidget* parent = nullptr);

    // Prints the results through the print dialog (the user may cancel).
    void print();
    // The results as one HTML page (what Print puts on paper).
    QString document() const;

    ui::FlexGrid* grdResults = nullptr;
    QLabel* lblMessage = nullptr; // "No result found." when the grid is empty
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void load(data::Connection& connection);
    LabResultQuery m_query;
};

} // namespace components
