// Packages: the picker's list and items, leaving items out, the copy into the
// charge entry grid as package lines, the mixing rules, the marks of package
// lines, and the record of the items left out.
#include "ChargeBench.h"

#include "charges/ChargeGrid.h"
#include "charges/frmCharge.h"
#include "charges/frmListPackage.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "services/modGlobals.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace charges;
namespace gui = testing::gui;

namespace {

using I = frmListPackage::ItemColumn;

// The row of package `code` in the picker's package list; -1 when none.
int packageRow(const frmListPackage& picker, const QString& code)
{
    // Row 0 is skipped; the package code is read from column 1 of each later row.
    for (int row = 1; row < picker.mshflexPackage->Rows(); ++row) {
        if (picker.mshflexPackage->TextMatrix(row, 1) == code)
            return row;
    }
    // Callers test for a row above zero, so -1 can never pass as a found row.
    return -1;
}

// Clicks the package `code` in the picker.
void clickPackage(frmListPackage& picker, const QString& code)
{
    const int row = packageRow(picker, code);
    // The test fails if the package is not listed, instead of clicking row -1.
    QVERIFY(row > 0);
    gui::clickCell(picker.mshflexPackage, row, 1);
}

// A ChargeBench that opens the charge window for patient 24000101 after isstat and CheckPNF are
// set. Tests that change nurse settings do so before calling view, so the picker reads them.
struct PackageBench : ChargeBench
{
    PackageBench()
    {
        setHospitalSwitch(QStringLiteral("isstat"), 0);
        setNurseSetup(QStringLiteral("CheckPNF"), QStringLiteral("0"));
        open(QStringLiteral("24000101"), QStringLiteral("100001"), QStringLiteral("RR-02"));
    }
    // View RR Packages with the picker driven by `drive`.
    void view(std::function<void(frmListPackage&)> drive)
    {
        testing::UiResponder ui;
        ui.onModal<frmListPackage>(std::move(drive));
        gui::click(window().Command1[1]);
    }
};

} // namespace

class PackagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pickerListsPackagesAndTheirItems()
    {
        PackageBench bench;
        bench.view([](frmListPackage& picker) {
            QVERIFY(packageRow(picker, QStringLiteral("AP01")) > 0);
            QVERIFY(packageRow(picker, QStringLiteral("AP02")) > 0);
            // Option button 1 stays disabled until a package is clicked.
            QVERIFY(!picker.cmdOption[1]->isEnabled());
            clickPackage(picker, QStringLiteral("AP01"));
            QCOMPARE(picker.lblInfo[1]->text(), QStringLiteral("Surgical package"));
            QCOMPARE(picker.lblInfo[2]->text(), QStringLiteral("Gross: 1213"));
            // After AP01 is clicked, its items fill the items grid. State 1 marks an item as
            // taken.
            QCOMPARE(picker.mshflexPackageItems->Rows(), 5);
            QCOMPARE(picker.mshflexPackageItems->TextMatrix(2, I::itCode), QStringLiteral("10002"));
            QCOMPARE(picker.mshflexPackageItems->TextMatrix(2, I::itState), QStringLiteral("1"));
            QVERIFY(picker.cmdOption[1]->isEnabled());
            // Hide closes the picker without accepting, so the entry grid keeps its single empty
            // line.
            picker.Hide();
        });
        QCOMPARE(bench.lines(), 1);
        QVERIFY(bench.cell(1, colDept).isEmpty());
    }

    void acceptCopiesTheItemsTakenAndKeepsTheOthers()
    {
        PackageBench bench;
        bench.view([](frmListPackage& picker) {
            clickPackage(picker, QStringLiteral("AP01"));
            // Clicking an item's description toggles its state from 1 to 2 and leaves it out.
            gui::clickCell(picker.mshflexPackageItems, 4, I::itDescription); // gauze pad left out
            QCOMPARE(picker.mshflexPackageItems->TextMatrix(4, I::itState), QStringLiteral("2"));
            QVERIFY(picker.Accept());
        });
        ui::FlexGrid& grid = *bench.window().mshflexEntry;
        // AP01 lists four items; with one left out, three package lines are copied.
        QCOMPARE(bench.lines(), 3);
        const ChargeLine fee = readLine(grid, 1);
        QCOMPARE(fee.deptCode, QStringLiteral("RR"));
        QCOMPARE(fee.itemCode, QStringLiteral("R001"));
        QCOMPARE(fee.packageId, QStringLiteral("AP01"));
        QVERIFY(fee.isComplete());
        QVERIFY(!fee.isStockLine());
        const ChargeLine ketorolac = readLine(grid, 2);
        QCOMPARE(ketorolac.quantity, QStringLiteral("2"));
        QCOMPARE(ketorolac.unitPrice, QStringLiteral("80"));
        QCOMPARE(ketorolac.amount, QStringLiteral("160"));
        QCOMPARE(ketorolac.invLocation, QStringLiteral("20"));
        QCOMPARE(ketorolac.dosageId, QStringLiteral("PRN"));
        QCOMPARE(bench.cell(3, colLineNo), QStringLiteral(" 3"));
        // Package lines are marked by the 0xC0C0FF back colour in the department column.
        QCOMPARE(grid.cellBackColor(2, colDept), ui::oleColor(0xC0C0FF));
        QVERIFY(bench.window().HasPackageRows());
        // The gauze pad waits in the working grid, to be recorded at the save.
        ui::FlexGrid& kept = *bench.window().mshflexPackageItems;
        // The left-out item waits in the window's own items grid, and its mark column holds the
        // package id.
        QCOMPARE(kept.TextMatrix(1, I::itCode), QStringLiteral("20003"));
        QCOMPARE(kept.TextMatrix(1, I::itMark), QStringLiteral("AP01"));
        // The save writes the kept item under the given slip number, together with its package,
        // patient and quantity.
        bench.window().SaveUnusedPackageItems(QStringLiteral("C2000R"));
        QCOMPARE(bench.count(QStringLiteral("STATION..tbRRPackageItemsUnused"),
                     QStringLiteral("ChargeSlip = 'C2000R' AND ItemID = '20003' AND PackageID = 'AP01' "
                                    "AND IDNum = '24000101' AND Quantity = 10")),
            1);
    }

    void acceptRefusals_data()
    {
        QTest::addColumn<QString>("dontMix");
        QTest::addColumn<QString>("firstLine"); // "package", "ordinary" or ""
        QTest::addColumn<QString>("message");
        // The same package is refused even when mixing is allowed.
        QTest::newRow("same package twice") << "0"
                                            << "package"
                                            << "Package was previously added to the list of charges.";
        QTest::newRow("package after ordinary lines, mixing forbidden")
            << "1"
            << "ordinary"
            << "Please don't mix non-package and package items.";
        QTest::newRow("two packages, mixing forbidden")
            << "1"
            << "other package"
            << "Please don't mix two or more packages in a single chargeslip.";
        // With mixing allowed, AP01 joins an ordinary line: that line plus its four items make 5
        // lines.
        QTest::newRow("package after ordinary lines") << "0"
                                                      << "ordinary"
                                                      << "";
    }
    void acceptRefusals()
    {
        PackageBench bench;
        QFETCH(QString, firstLine);
        QFETCH(QString, message);
        QFETCH(QString, dontMix);
        bench.setNurseSetup(QStringLiteral("DontMixPackages"), dontMix);
        ui::FlexGrid& grid = *bench.window().mshflexEntry;
        grid.setTextMatrix(1, colDept, QStringLiteral("RR"));
        grid.setTextMatrix(1, colItemCode, QStringLiteral("R002"));
        if (firstLine == QLatin1String("package"))
            grid.setTextMatrix(1, colPackageID, QStringLiteral("AP01"));
        if (firstLine == QLatin1String("other package"))
            grid.setTextMatrix(1, colPackageID, QStringLiteral("AP02"));
        bench.view([&](frmListPackage& picker) {
            clickPackage(picker, QStringLiteral("AP01"));
            // The inner responder must sit inside the handler, because the notice appears while
            // the picker is open.
            testing::UiResponder inner;
            if (!message.isEmpty())
                inner.expect(message).title(QStringLiteral("Notification"));
            QCOMPARE(picker.Accept(), message.isEmpty());
            // A refused Accept leaves the picker open, so it is hidden here; a successful Accept
            // needs no Hide.
            if (!message.isEmpty())
                picker.Hide();
        });
        QCOMPARE(bench.lines(), message.isEmpty() ? 5 : 1);
    }

    void nothingTakenIsRefused()
    {
        PackageBench bench;
        bench.view([](frmListPackage& picker) {
            clickPackage(picker, QStringLiteral("AP02"));
            // Both AP02 items are left out, so nothing is taken.
            gui::clickCell(picker.mshflexPackageItems, 1, I::itDescription);
            gui::clickCell(picker.mshflexPackageItems, 2, I::itDescription);
            testing::UiResponder inner;
            inner.expect(QStringLiteral("Please select package items.")).buttons(ui::vbCritical);
            QVERIFY(!picker.Accept());
            picker.Hide();
        });
        QVERIFY(bench.cell(1, colDept).isEmpty());
    }

    void packageLinesAreLockedWithTheSettings()
    {
        PackageBench bench;
        bench.setNurseSetup(QStringLiteral("NoPackageItemExclude"), QStringLiteral("1"));
        bench.view([](frmListPackage& picker) {
            clickPackage(picker, QStringLiteral("AP02"));
            // Items cannot be left out.
            gui::clickCell(picker.mshflexPackageItems, 1, I::itDescription);
            // With NoPackageItemExclude, the click leaves the item in state 1.
            QCOMPARE(picker.mshflexPackageItems->TextMatrix(1, I::itState), QStringLiteral("1"));
            QVERIFY(picker.Accept());
        });
        bench.editAt(1, colItemCode);
        // Package lines open no cell editor, so their item code cannot be changed.
        QCOMPARE(bench.editorAt(), qMakePair(-1, -1));
        testing::UiResponder ui;
        ui.expectContaining(QStringLiteral("Sorry, you are not allowed to exclude package items."));
        bench.window().mshflexEntry->setRow(1);
        // Command1[4] is refused for the package line, and the line keeps its package id.
        gui::click(bench.window().Command1[4]);
        QCOMPARE(bench.cell(1, colPackageID), QStringLiteral("AP02"));
    }

    void hiddenPackagePricesAreStillThere()
    {
        PackageBench bench;
        bench.setNurseSetup(QStringLiteral("HidePackageItemPrice"), QStringLiteral("1"));
        bench.view([](frmListPackage& picker) {
            clickPackage(picker, QStringLiteral("AP02"));
            // Hiding prices sets the amount column to zero width in the picker, but the amount is
            // still copied.
            QCOMPARE(picker.mshflexPackageItems->ColWidth(I::itAmount), 0);
            QVERIFY(picker.Accept());
        });
        ui::FlexGrid& grid = *bench.window().mshflexEntry;
        // In the entry grid the amount is painted in the 0xC0C0FF fore colour, while its text 500
        // stays.
        QCOMPARE(grid.cellForeColor(1, colAmount), ui::oleColor(0xC0C0FF));
        QCOMPARE(bench.cell(1, colAmount), QStringLiteral("500"));
    }

    void untaggedPatientIsRefusedWithTheSetting()
    {
        PackageBench bench;
        bench.setNurseSetup(QStringLiteral("DisablePackageIfNotTagged"), QStringLiteral("1"));
        testing::UiResponder ui;
        ui.expect(QStringLiteral("Sorry, no package was tagged for this patient.\r\n\r\n"
                                 "Please call the Admitting Department."))
            .title(QStringLiteral("Notification"));
        // The refusal appears before any picker opens, so no modal handler is needed.
        gui::click(bench.window().Command1[1]);
        QCOMPARE(bench.lines(), 1);
    }
};

RR_REGISTER_TEST(PackagesTest);
#include "tst_packages.moc"
