// The "&Send Requests" page of the patient workspace: the four exam
// catalogues (laboratory, x-ray, ultrasound, other departments) with the
// search buttons of the first three, the orders cart with "&Delete" and
// "&Save", and the exam profile rows the user never sees.
//
// The workspace leaves an empty tab page; attach builds this page into it
// when the window is built (workspace::hooks().AttachToWorkspace) and
// connects the picks, the cart's removal and the search buttons
// (WorkspaceOrdering.h, OrdersCart.h). The windows that order into the cart
// (the request dialog, the pick lists, the remarks) reach it through
// ofOpenWorkspace(). "&Save" sends the cart through the workspace, which
// wires it.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace services {
class Workspace;
}

namespace ui {
class CheckList;
class FlexGrid;
} // namespace ui

namespace ordering {

class SendRequestsPage : public QWidget
{
    Q_OBJECT
public:
    // Builds the page into `host` (the workspace's "&Send Requests" tab
    // page) unless the workspace has it already; returns the page.
    static SendRequestsPage& attach(services::Workspace& workspace, QWidget& host);
    // The page of a workspace; null before attach.
    static SendRequestsPage* of(services::Workspace& workspace);
    // The page of the open workspace; null while no workspace is loaded.
    static SendRequestsPage* ofOpenWorkspace();

    // The workspace the page orders for.
    services::Workspace& workspace() const { return m_workspace; }

    // The workspace's initialisation: the cart's eighteen columns with one
    // empty row (AMOUNT shows when the station shows amounts), the profile
    // grid's five columns with one empty row, the four catalogues empty.
    void resetOrdering();
    // Enables the ordering controls of one department: "LB", "XR", "US" (the
    // catalogue and its search button), "OT" (the other-departments list);
    // "" every ordering control, "&Delete" and "&Save" included. Any other
    // department changes nothing.
    void enableDepartment(const QString& department, bool on);
    // The cart holds an order not yet sent (OrdersCart::IsEmpty).
    bool holdsOrders() const;
    // The order rows of the cart.
    int orderCount() const;
    // lstListLaboratory, lstListXray, lstListUltra or lstListOthers by its
    // name; null for any other name.
    ui::CheckList* catalogue(const QString& listName) const;

    ui::FlexGrid* mshflexOrders = nullptr; // the orders cart
    ui::FlexGrid* mshflexProfileList = nullptr; // exam profile rows, never shown
    ui::CheckList* lstListLaboratory = nullptr;
    ui::CheckList* lstListXray = nullptr;
    ui::CheckList* lstListUltra = nullptr;
    ui::CheckList* lstListOthers = nullptr;
    QPushButton* cmdLabMore = nullptr; // "Search Laboratory Exams"
    QPushButton* cmdXrayMore = nullptr; // "Search Xray Exams"
    QPushButton* cmdUltraMore = nullptr; // "Search Ultrasound Exams"
    QPushButton* cmdDelete = nullptr; // "&Delete"
    QPushButton* cmdSave = nullptr; // "&Save"

private:
    SendRequestsPage(services::Workspace& workspace, QWidget* parent);
    void buildControls();
    void layOutControls();
    void connectControls();
    void layOutCart();
    void layOutProfileList();
    void takeTabOrderOf(QWidget& host);

    services::Workspace& m_workspace;
};

} // namespace ordering
