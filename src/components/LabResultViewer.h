// Farrowel.Labresultviewer (the program's `LabResultViewer`): the laboratory
// result window. The program sets its properties, then calls Show_Results and
// reads nothing back. Its connection is set before each use.
#pragma once

#include "components/Component.h"

#include <QString>

namespace components {

class ILabResultViewer : public IComponent
{
public:
    virtual void setCSnumber(const QString& chargeSlip) = 0;
    virtual void setREQUESTNUM(const QString& requestNum) = 0;
    virtual void setAutoPrint(bool on) = 0;
    virtual void setViewMode(qint16 mode) = 0;
    virtual void setSqlconnection(data::Connection& connection) = 0;
    virtual void setHospitalNumber(const QString& value) = 0;
    virtual void setIDNumber(const QString& value) = 0;
    virtual void setRoomNumber(const QString& value) = 0;
    virtual void setPatientName(const QString& value) = 0;
    virtual void setAge(const QString& value) = 0;
    virtual void setSex(const QString& value) = 0;
    virtual void setStatus(const QString& value) = 0;
    virtual void setUserID(const QString& value) = 0;
    virtual void setStationID(const QString& value) = 0;
    // Shows the window, modal: the results of the charge slip CSnumber, or of
    // the one request REQUESTNUM when it is not empty. With AutoPrint the
    // print dialog opens at once (the user may cancel it).
    virtual void Show_Results() = 0;
};

} // namespace components
