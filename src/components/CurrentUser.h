// Halcyra_User.clsCurrentuser (the program's `CurrentUser`): the login
// dialog, the logged-in user, the server identity and the database connection
// on which every statement of the program runs; its class library supplies the
// CF4 entry object.
#pragma once

#include "components/Component.h"

#include <QString>
#include <memory>

class QWidget;

namespace data {
class Connection;
}

namespace components {

// The CF4 entry object (`HalcyraClasses.clsCF4`): the program sets the
// properties, then calls ShowEntry(); it reads nothing back.
class ICf4Entry
{
public:
    virtual ~ICf4Entry() = default;
    virtual void setIDNum(const QString&) = 0;
    virtual void setStationID(const QString&) = 0;
    virtual void setTitle(const QString&) = 0;
    virtual void setShowPrint(bool) = 0;
    virtual void setHospitalName(const QString&) = 0;
    virtual void setHospitalAddress(const QString&) = 0;
    virtual void setReportPath(const QString&) = 0;
    virtual void setEmployeeCode(const QString&) = 0;
    virtual void setShowCF3(bool) = 0;
    virtual void ShowEntry() = 0;
};

// The class library `HalcyraClasses`.
class IClassLibrary
{
public:
    virtual ~IClassLibrary() = default;
    virtual void setUseClasses(bool) = 0;
    virtual bool UseClasses() const = 0;
    virtual void InitWithDB() = 0;
    virtual bool initializedWithDB() const = 0;
    // A new CF4 entry object on every read.
    virtual std::unique_ptr<ICf4Entry> clsCF4() = 0;
};

class ICurrentUser : public IComponent
{
public:
    // Department under which the login checks the user ("PACU").
    virtual void setPasswordDeptCode(const QString&) = 0;
    // Parent of the login dialog.
    virtual void setHwndParentForm(QWidget*) = 0;
    // Shows the login dialog; returns when it closes.
    virtual void ShowMain() = 0;
    // True: the login succeeded and sqlconnection() is open.
    virtual bool Connected() const = 0;

    // The logged-in user ("" before a login).
    virtual QString EmployeeCode() const = 0; // the user ID as stored
    virtual QString EmployeeName() const = 0; // "Lastname, FirstName MiddleName"
    virtual QString Initial() const = 0;
    virtual QString Station() const = 0;

    // The server identity: "LOCAL" / "STATION" for the embedded database;
    // UserID and ServerPassword are the database log-on (empty when embedded).
    virtual QString ServerName() const = 0;
    virtual QString Database() const = 0;
    virtual QString UserID() const = 0;
    virtual QString ServerPassword() const = 0;

    // The program's database handle; throws data::Error before a login. The
    // handle is shared: it stays open while any owner (the program's state,
    // a component it was handed to) still holds it.
    virtual data::Connection& sqlconnection() = 0;
    virtual std::shared_ptr<data::Connection> sharedConnection() const = 0;

    // Asks the logged-in user's access code again ("User Settings"): True when
    // it passes the department check; False on a wrong code or Cancel.
    virtual bool checkusersettings() = 0;

    virtual IClassLibrary& HalcyraClasses() = 0;
};

} // namespace components
