// The laboratory request form: the form of a send (its lines and the report
// shown), the posted-exams form printed straight to the printer, and the
// reprint window with its list of laboratory requests.
#include "SendBench.h"

#include "platform/data/Error.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPrinter.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/frmReportViewer.h"
#include "platform/ui/FlexGrid.h"
#include "services/modGlobals.h"
#include "submission/LabRequestForm.h"
#include "submission/OrdersSave.h"
#include "submission/SubmissionVariables.h"
#include "submission/frmPrintRequestForm.h"
#include "submission/frmReprintLabForm.h"
#include "support/GuiDriver.h"
#include "support/TestRegistry.h"
#include "support/UiResponder.h"
#include "support/WindowShots.h"
#include "workspace/frmFinal.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using submission::OrderLine;
namespace gui = testing::gui;

namespace {

OrderLine labLine(const QString& code, const QString& section, const QString& stat)
{
    OrderLine l;
    l.Dept = QStringLiteral("LB");
    l.Code = code;
    l.Description = QStringLiteral("Exam ") + code;
    l.Qty = QStringLiteral("1");
    l.Amount = QStringLiteral("275");
    l.Section = section;
    l.Stat = stat;
    l.Specimen = QStringLiteral("01");
    return l;
}

OrderLine xrayLine()
{
    OrderLine l;
    l.Dept = QStringLiteral("XR");
    l.Code = QStringLiteral("2001");
    l.Description = QStringLiteral("Chest PA");
    l.Qty = QStringLiteral("1");
    l.Amount = QStringLiteral("440");
    l.Stat = QStringLiteral("N");
    return l;
}

// The form lines of a user, in request order.
data::Recordset formLines(testing::SuiteFixture& fx, const QString& user)
{
    return fx.select(QStringLiteral("SELECT FormType, ExamID, SpecimenID, SectionID, RequestedBy, Priority, "
                                    "AccountNum, RequestNum, DoctorCode, RequestDate, EncodedBy "
                                    "FROM LABORATORY.tbLabRequestForm WHERE UserID = ? "
                                    "ORDER BY CAST(RequestNum AS INTEGER)"),
        { user });
}

void addOldFormLine(testing::SuiteFixture& fx, const QString& user)
{
    fx.insert(QStringLiteral("LABORATORY..tbLabRequestForm"),
        { { "FormType", "NS" }, { "ExamID", "9999" }, { "UserID", user }, { "RequestNum", "1" } });
}

} // namespace

class LabFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the form of a send ----

    void aSendPrintsItsLaboratoryExams()
    {
        // Each case builds its own SendBench and opens the send window (frmFinal), whose header
        // SaveOrders saves; the window's patient fields also feed the report parameters checked
        // below.
        SendBench bench;
        frmFinal& w = bench.open();
        // With no user given, the send is validated as HN01, as the RequestedBy and EncodedBy
        // checks below expect.
        SendBench::validated();
        addOldFormLine(bench.fx, QStringLiteral("HN01"));
        // The send mixes two laboratory exams around an X-ray line; only the two LB lines may
        // become form lines, and only after the stale line for HN01 is cleared.
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w),
            { labLine(QStringLiteral("1001"), QStringLiteral("HEM"), QStringLiteral("N")), xrayLine(),
                labLine(QStringLiteral("1003"), QStringLiteral("CHE"), QStringLiteral("Y")) }));

        // The user's earlier lines gave way to the send's two exams.
        data::Recordset lines = formLines(bench.fx, QStringLiteral("HN01"));
        // Two rows, not three or four: the stale exam 9999 is gone and the X-ray line never
        // produced a form line.
        QCOMPARE(lines.RecordCount(), 2);
        const QStringList exams { "1001", "1003" };
        // Stat "N" is written as ROUTINE and "Y" as STAT, row by row in request order.
        const QStringList priorities { "ROUTINE", "STAT" };
        // The expected request numbers pair by row with exams 1001 and 1003, following the ORDER
        // BY in formLines.
        const QStringList requests { "100020", "100022" };
        // row indexes the expected lists; it advances together with the recordset, so both stay in
        // request order.
        for (int row = 0; !lines.EOF(); lines.MoveNext(), ++row) {
            QCOMPARE(lines.text(QStringLiteral("FormType")), QStringLiteral("NS"));
            QCOMPARE(lines.text(QStringLiteral("ExamID")), exams[row]);
            QCOMPARE(lines.text(QStringLiteral("SpecimenID")), QStringLiteral("01"));
            QCOMPARE(lines.text(QStringLiteral("RequestedBy")), QStringLiteral("HN01"));
            QCOMPARE(lines.text(QStringLiteral("Priority")), priorities[row]);
            QCOMPARE(lines.text(QStringLiteral("AccountNum")), QStringLiteral("100001"));
            QCOMPARE(lines.text(QStringLiteral("RequestNum")), requests[row]);
            QCOMPARE(lines.text(QStringLiteral("DoctorCode")), QStringLiteral("D003"));
            // RequestDate equals the fixture's clock, not the wall clock, so the case does not
            // depend on when it runs.
            QCOMPARE(lines.date(QStringLiteral("RequestDate")), bench.fx.now());
            QCOMPARE(lines.text(QStringLiteral("EncodedBy")), QStringLiteral("HN01"));
        }

        // Exactly one viewer must open for the whole send, not one per exam.
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->Caption(), QStringLiteral("LABORATORY REQUEST FORM"));
        QVERIFY(!open.first()->ShowGroupTree);
        // The global ReportObject holds the report built last, which here must be
        // LabRequestForm.RPT.
        QVERIFY(g().ReportObject);
        QCOMPARE(g().ReportObject->name(), QStringLiteral("LabRequestForm.RPT"));
        // The whole parameter list is compared in order. The "STAT" and "CHE" entries match the
        // second laboratory line (1003), not the first; "Non_Transplant" and "None" are the
        // wording flags 0 and 0 give in transplantAndDialysisWording, and the last parameter is a
        // null QVariant.
        const QVariantList expected { "1 Example Street, Demo City", "555-0100", "100001", "24000101",
            w.txtPatient->text(), w.txtAge->text(), w.txtSex->text(), "RR-01", "RECOVERY BED", "LR00000001",
            "", "STAT", "Non_Transplant", "None", "VILLANUEVA, ERNESTO", "In-Patient", "HN01", "CHE",
            QVariant() };
        QCOMPARE(testing::parameterValues(*g().ReportObject), expected);
        // The viewer's text must show the exams as CBC and FBS and the section as HEMATOLOGY,
        // which are not the lines' own "Exam 1001" style descriptions.
        const QString text = open.first()->CRViewer1->plainText();
        for (const char* shown : { "LABORATORY REQUEST FORM", "DELA CRUZ, JUAN PEDRO", "HEMATOLOGY", "CBC",
                 "FBS", "LR00000001", "VILLANUEVA, ERNESTO" })
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        // The stale exam 9999 must not reach the printed form.
        QVERIFY(!text.contains(QLatin1String("9999")));
    }

    // Each line shows its remarks and reason; the form names the requesting
    // user (the code when the user is unknown to the station).
    void theFormShowsRemarksReasonsAndTheRequestersName_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("requester");
        // HN01 is known to the station, so the form prints the user's name; ZZ09 is not, so its
        // code is printed instead.
        QTest::newRow("a station user") << "HN01"
                                        << "Requested by: HELEN DELA PAZ";
        QTest::newRow("unknown to the station") << "ZZ09"
                                                << "Requested by: ZZ09";
    }
    void theFormShowsRemarksReasonsAndTheRequestersName()
    {
        QFETCH(QString, user);
        QFETCH(QString, requester);
        SendBench bench;
        frmFinal& w = bench.open();
        // The send is validated as the row's user, who becomes the requester shown on the form.
        SendBench::validated(user);
        OrderLine first = labLine(QStringLiteral("1001"), QStringLiteral("HEM"), QStringLiteral("N"));
        first.Remarks = QStringLiteral("Fasting since midnight");
        first.Reason = QStringLiteral("Post-operative bleeding watch");
        // The second line carries a reason but no remarks, so the form must cope with an empty
        // remarks field.
        OrderLine second = labLine(QStringLiteral("1003"), QStringLiteral("CHE"), QStringLiteral("Y"));
        second.Reason = QStringLiteral("Suspected hypoglycaemia");
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w), { first, second }));

        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        const QString text = open.first()->CRViewer1->plainText();
        // qPrintable puts the missing text and the whole report text into the failure message.
        for (const QString& shown : { first.Remarks, first.Reason, second.Reason, requester })
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in ") + text));
        // For a known user the bare code must not appear, proving the name replaced it; for ZZ09
        // the code is the expected text, so this check is skipped.
        if (user == QLatin1String("HN01"))
            QVERIFY2(!text.contains(QLatin1String("HN01")), qPrintable(text));
    }

    void noLaboratoryExamNoForm()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        SendBench::validated();
        // A send of X-ray lines only.
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w), { xrayLine() }));
        // Without a laboratory line the request-number procedure is never called, so no form lines
        // are written and no viewer opens.
        QVERIFY(
            bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber")).empty());
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void aSendWhoseRequestsAreNotFoundPrintsNothing()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        SendBench::validated();
        addOldFormLine(bench.fx, QStringLiteral("HN01"));
        // The request-number procedure is redefined to return no rows (WHERE 0), so none of the
        // send's requests are found.
        bench.fx.addSqlProcedure(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
            QStringLiteral(
                "-- params: idnum, userid, referencenum\n"
                "SELECT '' AS Stat, '' AS SectionID, '' AS ExamID, '' AS SpecimenID, '' AS REQUESTNUM "
                "WHERE 0;"));
        // SaveOrders still reports success when the requests cannot be found.
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w),
            { labLine(QStringLiteral("1003"), QStringLiteral("CHE"), QStringLiteral("Y")) }));
        // With nothing found, the cleanup procedure is not called: the stale line stays (count 1)
        // and no report is shown.
        QVERIFY(bench.fx.callsTo(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm")).empty());
        QCOMPARE(formLines(bench.fx, QStringLiteral("HN01")).RecordCount(), 1);
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void aFormFailingAfterTheCommitKeepsTheRequests()
    {
        SendBench bench;
        frmFinal& w = bench.open();
        SendBench::validated();
        // Lab_SaveRequestForm is made to throw; its twelve parameter names a to l only set how
        // many arguments it takes.
        bench.fx.addProcedure(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
            QStringLiteral("a, b, c, d, e, f, g, h, i, j, k, l"),
            [](data::SqliteBackend&, const QVariantList&) -> data::Recordset {
                throw data::Error(QStringLiteral("The laboratory database is full."));
            });
        // Requests are counted before the send so the count after can be compared.
        const int before = bench.requests();
        testing::UiResponder r;
        // The error text, a blank line and the IT notice must be shown as one message.
        r.expect(QStringLiteral("The laboratory database is full.\r\n\r\nPlease notify your IT department."));
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w),
            { labLine(QStringLiteral("1003"), QStringLiteral("CHE"), QStringLiteral("Y")) }));
        QVERIFY(r.verify());
        // The request saved before the form step is kept: one more request than before, although
        // no form was shown and SaveOrders still returned true.
        QCOMPARE(bench.requests(), before + 1);
        QVERIFY(testing::reportViewers().isEmpty());
    }

    void transplantAndDialysisWording_data()
    {
        QTest::addColumn<QString>("transplantId");
        QTest::addColumn<QString>("dialysisId");
        QTest::addColumn<QString>("transplantType");
        QTest::addColumn<QString>("dialysisType");
        QTest::newRow("none") << "0"
                              << "0"
                              << "Non_Transplant"
                              << "None";
        // Blanks around a flag are trimmed before matching: " 1 " gives Transplant and "1 " gives
        // Pre-Dialysis.
        QTest::newRow("transplant, pre-dialysis, blanks around") << " 1 "
                                                                 << "1 "
                                                                 << "Transplant"
                                                                 << "Pre-Dialysis";
        QTest::newRow("post-dialysis") << "0"
                                       << "2"
                                       << "Non_Transplant"
                                       << "Post-Dialysis";
        // An unknown transplant flag (7) or an empty dialysis flag leaves the previous global
        // wording untouched.
        QTest::newRow("unknown flags leave the wording") << "7"
                                                         << ""
                                                         << "EARLIER T"
                                                         << "EARLIER D";
    }

    void transplantAndDialysisWording()
    {
        QFETCH(QString, transplantId);
        QFETCH(QString, dialysisId);
        QFETCH(QString, transplantType);
        QFETCH(QString, dialysisType);
        // resetState runs before and after so the globals set here cannot leak into other cases.
        modGlobals::resetState();
        // Seeding known values makes a setter that changes nothing show up as EARLIER T or EARLIER
        // D.
        g().TransplantType = QStringLiteral("EARLIER T");
        g().DialysisType = QStringLiteral("EARLIER D");
        submission::SetTransplantType(transplantId);
        submission::SetDialysisType(dialysisId);
        QCOMPARE(g().TransplantType, transplantType);
        QCOMPARE(g().DialysisType, dialysisType);
        modGlobals::resetState();
    }

    // ---- the posted-exams form (frmPrintRequestForm) ----

    void postedExamsArePrintedStraightAway()
    {
        // The bench logs in SN01 while the send is validated as HN01; the form lines below show
        // both users.
        SendBench bench(QStringLiteral("SN01"));
        frmFinal& w = bench.open();
        SendBench::validated(QStringLiteral("HN01"));
        QVERIFY(submission::SaveOrders(submission::HeaderOf(w),
            { labLine(QStringLiteral("1002"), QStringLiteral("CM"), QStringLiteral("N")),
                labLine(QStringLiteral("1003"), QStringLiteral("CHE"), QStringLiteral("Y")) }));
        // The send sets the laboratory reference number that the posted-exams query uses next.
        QCOMPARE(g().LabRequestReferenceNum, QStringLiteral("LR00000001"));
        // The send's own viewer is closed first, so the final check proves that printing posted
        // exams opens none.
        for (frmReportViewer* viewer : testing::reportViewers())
            ui::forms().unload(*viewer);
        // PDFs go to a temporary folder that is emptied when the QTemporaryDir goes out of scope;
        // the folder setting is cleared at the end.
        QTemporaryDir pdfs;
        reports::setPdfFolder(pdfs.path());
        // Clearing the log leaves only the calls made by the print path.
        bench.fx.clearLog();

        frmPrintRequestForm& window = ui::forms().get<frmPrintRequestForm>();
        QCOMPARE(window.Caption(), QStringLiteral("Printing of Request Form"));
        QCOMPARE(window.cmdOption[1]->text(), QStringLiteral("REPRINT"));
        // Button 1 is REPRINT; the window unloads itself after printing.
        window.cmdOption_Click(1);

        QVERIFY(!ui::forms().isLoaded<frmPrintRequestForm>());
        const auto posted = bench.fx.callsTo(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"));
        QCOMPARE(posted.size(), size_t(1));
        // The posted-exams query gets the admission ID, the station, the reference number and "1",
        // in that order.
        QCOMPARE(posted.front().values, (QVariantList { "24000101", "RR", "LR00000001", "1" }));
        // The laboratory charged the patient's waiting CBC under the same
        // reference: three exams, the logged-in user's form.
        data::Recordset lines = formLines(bench.fx, QStringLiteral("SN01"));
        // Three lines: the send's two exams plus a CBC already waiting under the same reference.
        // The first is requested by SN01 and the other two by HN01, but all are encoded by SN01,
        // the logged-in user.
        QCOMPARE(lines.RecordCount(), 3);
        const QStringList nurses { "SN01", "HN01", "HN01" };
        for (int row = 0; !lines.EOF(); lines.MoveNext(), ++row) {
            QCOMPARE(lines.text(QStringLiteral("RequestedBy")), nurses[row]);
            QCOMPARE(lines.text(QStringLiteral("Priority")), QStringLiteral("ROUTINE")); // the first exam's
            QCOMPARE(lines.text(QStringLiteral("DoctorCode")), QStringLiteral("D003"));
            QCOMPARE(lines.text(QStringLiteral("EncodedBy")), QStringLiteral("SN01"));
        }
        // Printing goes straight out: no viewer opens and exactly one PDF is written.
        QVERIFY(testing::reportViewers().isEmpty());
        QCOMPARE(QDir(pdfs.path()).entryList(QDir::Files).size(), 1);
        // The PDF folder is cleared so later cases do not write into the removed directory.
        reports::setPdfFolder(QString());
    }

    void okClosesWithoutPrinting()
    {
        SendBench bench;
        bench.open();
        // Button 0 (OK) unloads the window without a single database call.
        ui::forms().get<frmPrintRequestForm>().cmdOption_Click(0);
        QVERIFY(!ui::forms().isLoaded<frmPrintRequestForm>());
        QVERIFY(bench.fx.calls().isEmpty());
    }

    void noPostedExamsNothingPrinted()
    {
        SendBench bench;
        bench.open();
        addOldFormLine(bench.fx, QStringLiteral("HN01"));
        // With no posted exams for this admission only the posted-exams query runs, and the stale
        // form line is left in place.
        ui::forms().get<frmPrintRequestForm>().cmdOption_Click(1);
        QVERIFY(!ui::forms().isLoaded<frmPrintRequestForm>());
        QCOMPARE(bench.fx.calls(), QStringList { "STATION..sp_Nurse_Get_LaboratoryExamPosted" });
        QCOMPARE(formLines(bench.fx, QStringLiteral("HN01")).RecordCount(), 1);
    }

    // ---- the reprint window (frmReprintLabForm) ----

    void theListShowsTheAdmissionsLaboratoryRequests()
    {
        SendBench bench;
        bench.open(QStringLiteral("100002"), QStringLiteral("24000102"));
        // The static setters run before get<> so the window loads with them; the caption is built
        // from the patient name.
        frmReprintLabForm::setPxName(QStringLiteral("HARTMANN, ELISE"));
        frmReprintLabForm::setSetIDNum(QStringLiteral("24000102"));
        frmReprintLabForm& window = ui::forms().get<frmReprintLabForm>();
        QCOMPARE(window.Caption(), QStringLiteral("List of Requested Laboratory Exams - HARTMANN, ELISE"));
        const ui::FlexGrid& list = *window.mshflexLabList;
        QVERIFY(list.isEnabled());
        // 12 columns and 8 rows: the title row, six requests and a trailing blank row.
        QCOMPARE(list.Cols(), 12);
        QCOMPARE(list.Rows(), 8); // titles, six requests, one blank row
        QCOMPARE(list.TextMatrix(0, 3), QStringLiteral("Request Date"));
        // Columns 0, 8, 9 and 10 are hidden by a zero width.
        for (int col : { 0, 8, 9, 10 })
            QCOMPARE(list.ColWidth(col), 0);
        QCOMPARE(list.TextMatrix(7, 1), QString());
        // Newest first; each request of a send carries the send's print group.
        QCOMPARE(list.TextMatrix(1, frmReprintLabForm::ColRequestNum), QStringLiteral("100012"));
        QCOMPARE(list.TextMatrix(1, frmReprintLabForm::ColType), QStringLiteral("ROUTINE"));
        QCOMPARE(list.TextMatrix(2, frmReprintLabForm::ColRequestNum), QStringLiteral("100013"));
        QCOMPARE(list.TextMatrix(2, frmReprintLabForm::ColType), QStringLiteral("STAT"));
        QCOMPARE(list.TextMatrix(2, frmReprintLabForm::ColPrintGroup), QStringLiteral("100012"));
        QCOMPARE(list.TextMatrix(2, frmReprintLabForm::ColChargeSlip), QStringLiteral("LB000103"));
        QCOMPARE(list.TextMatrix(2, frmReprintLabForm::ColSection), QStringLiteral("BLOOD CHEMISTRY"));
        QCOMPARE(list.TextMatrix(6, frmReprintLabForm::ColPrintGroup), QStringLiteral("100008"));
        // The print button stays disabled until a cell is clicked.
        QVERIFY(!window.cmdOption[0]->isEnabled());
        gui::clickCell(window.mshflexLabList, 2, 2);
        QVERIFY(window.cmdOption[0]->isEnabled());
    }

    void anAdmissionWithoutLaboratoryRequestsGetsADisabledList()
    {
        SendBench bench;
        // Admission 24000105 has no laboratory requests: the list is disabled and holds only the
        // titles and one blank row.
        bench.open(QStringLiteral("100005"), QStringLiteral("24000105"));
        frmReprintLabForm::setSetIDNum(QStringLiteral("24000105"));
        const ui::FlexGrid& list = *ui::forms().get<frmReprintLabForm>().mshflexLabList;
        QVERIFY(!list.isEnabled());
        QCOMPARE(list.Rows(), 2);
        QCOMPARE(list.TextMatrix(0, 1), QStringLiteral("Code"));
    }

    void reprintingAPrintGroup()
    {
        SendBench bench;
        bench.open(QStringLiteral("100002"), QStringLiteral("24000102"));
        frmReprintLabForm::setPxName(QStringLiteral("HARTMANN, ELISE"));
        frmReprintLabForm::setSetIDNum(QStringLiteral("24000102"));
        frmReprintLabForm& window = ui::forms().get<frmReprintLabForm>();
        window.mshflexLabList->setRow(2); // FBS, STAT, sent with a routine CBC
        bench.fx.clearLog();

        testing::UiResponder r;
        // The validation answers for HN01 are queued on the responder before the click that asks
        // for them.
        SendBench::validate(r, QStringLiteral("HN01"));
        window.cmdOption_Click(0);
        QVERIFY(r.verify());

        // The cleanup runs once before the group's lines are written again.
        QCOMPARE(
            bench.fx.callsTo(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm")).size(), size_t(1));
        data::Recordset lines = formLines(bench.fx, QStringLiteral("HN01"));
        // The group refills two lines, both ROUTINE (the group's first priority), even though the
        // selected row is STAT.
        QCOMPARE(lines.RecordCount(), 2);
        for (; !lines.EOF(); lines.MoveNext()) {
            QCOMPARE(lines.text(QStringLiteral("Priority")), QStringLiteral("ROUTINE")); // the group's first
            QCOMPARE(lines.text(QStringLiteral("RequestedBy")), QStringLiteral("LB01")); // who processed it
            QCOMPARE(lines.text(QStringLiteral("DoctorCode")), QStringLiteral("D003"));
        }
        const QList<frmReportViewer*> open = testing::reportViewers();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first()->Caption(), QStringLiteral("REPRINT LABORATORY REQUEST FORM"));
        // values.value() gives a null QVariant for a missing index, so a short parameter list
        // fails the comparisons instead of crashing.
        const QVariantList values = testing::parameterValues(*g().ReportObject);
        QCOMPARE(values.value(2), QVariant(QStringLiteral("100002")));
        QCOMPARE(values.value(4), QVariant(QStringLiteral("HARTMANN, ELISE")));
        QCOMPARE(values.value(9), QVariant(QStringLiteral("LB000103")));
        QCOMPARE(values.value(11), QVariant(QStringLiteral("ROUTINE")));
        // Parameter 16 is the validating user (HN01), while the form lines name LB01 as requester.
        QCOMPARE(values.value(16), QVariant(QStringLiteral("HN01")));
        QCOMPARE(values.value(18), QVariant(QStringLiteral("D")));
    }

    void reprintNeedsARowAndAUser()
    {
        SendBench bench;
        bench.open(QStringLiteral("100002"), QStringLiteral("24000102"));
        frmReprintLabForm::setSetIDNum(QStringLiteral("24000102"));
        frmReprintLabForm& window = ui::forms().get<frmReprintLabForm>();
        bench.fx.clearLog();
        {
            testing::UiResponder r;
            // Clicking Print on the blank row shows this notice and stops.
            r.expect(QStringLiteral("No laboratory exams was selected."))
                .title(QStringLiteral("Notification"))
                .buttons(ui::vbInformation);
            window.mshflexLabList->setRow(7); // the blank row
            window.cmdOption_Click(0);
            QVERIFY(r.verify());
        }
        {
            testing::UiResponder r;
            // Cancelling the validation also stops the reprint before anything is fetched.
            SendBench::cancelValidation(r);
            window.mshflexLabList->setRow(1);
            window.cmdOption_Click(0);
            QVERIFY(r.verify());
        }
        // Neither refusal fetches the laboratory requests or opens a viewer.
        QVERIFY(bench.fx.callsTo(QStringLiteral("STATION..Get_LaboratoryRequests")).empty());
        QVERIFY(testing::reportViewers().isEmpty());
        // Button 1 closes the window.
        window.cmdOption_Click(1);
        QVERIFY(!ui::forms().isLoaded<frmReprintLabForm>());
    }
};

// Registers the class so the suite runner executes its slots as test cases.
RR_REGISTER_TEST(LabFormTest);
#include "tst_labform.moc"
