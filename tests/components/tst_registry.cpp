// The component registry and the start-up hand-overs of every stand-in.
#include "components/ChargeSlipList.h"
#include "components/CodeSearch.h"
#include "components/ComponentRegistry.h"
#include "components/CurrentUser.h"
#include "components/Drug.h"
#include "components/IcdSearch.h"
#include "components/IssuedMedicines.h"
#include "components/ItemPickList.h"
#include "components/KeyFilter.h"
#include "components/LabResultViewer.h"
#include "components/NurseActivity.h"
#include "components/PatientRecord.h"
#include "components/PatientSearch.h"
#include "components/ProgIds.h"
#include "platform/data/Backend.h"
#include "platform/data/Connection.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace components;

namespace {

// A backend that only answers its connection string: enough for hand-overs.
class NamedBackend final : public data::Backend
{
public:
    // The name is the backend's only state and is what connectionString() hands back, so each test
    // can tell the program's database from another one by this string alone.
    explicit NamedBackend(QString name)
        : m_name(std::move(name))
    {
    }
    // Queries and calls give an empty recordset and execute reports zero rows, so no hand-over in
    // these tests ever reaches a real database.
    data::Recordset query(const QString&, const QVariantList&) override { return {}; }
    int execute(const QString&, const QVariantList&) override { return 0; }
    data::Recordset call(const QString&, const QVariantList&) override { return {}; }
    // Transactions are no-ops and inTransaction() stays false, since the hand-overs under test
    // never need one.
    void begin() override { }
    void commit() override { }
    void rollback() override { }
    bool inTransaction() const override { return false; }
    QString connectionString() const override { return m_name; }

private:
    QString m_name;
};

// The connection is held by a shared_ptr so the registry's context can keep the very same object,
// and the tests then compare handedOver() with it by pointer.
std::shared_ptr<data::Connection> namedConnection(const QString& name)
{
    return std::make_shared<data::Connection>(std::make_unique<NamedBackend>(name));
}

// A null component gives false as well, because dynamic_cast of a null pointer yields null, so a
// failed create and a wrong interface both show up as a false row.
template <class T> bool implements(IComponent* component)
{
    return dynamic_cast<T*>(component) != nullptr;
}

// Every hand-over of the start-up, as the program makes them; answers the
// results of the chain's Boolean steps.
struct HandOvers
{
    // One field for each hand-over that answers a Boolean, in the order handOverAll calls them;
    // the three setter hand-overs have no result and are checked only through the registry's
    // context.
    bool patientSearch, drug, drugList, patientRecord, issued, chargeSlip;
};

// Creates all nine components, hands the connection to each, and returns the six Boolean answers;
// PatientSearch gets the Connection object with a server name of "LOCAL", while the five others
// get only the connection string.
HandOvers handOverAll(
    ComponentRegistry& registry, data::Connection& connection, const QString& connectionString)
{
    auto patientSearch = registry.createAs<IPatientSearch>(progid::PatientSearch);
    auto drug = registry.createAs<IDrug>(progid::Drug);
    auto drugList = registry.createAs<IItemPickList>(progid::ListDrugs);
    auto record = registry.createAs<IPatientRecord>(progid::Patient);
    auto issued = registry.createAs<IIssuedMedicines>(progid::IssuedMedicines);
    auto chargeSlip = registry.createAs<IChargeSlipList>(progid::ChargeSlip);
    // The created component is a temporary that dies at the end of this statement, so whatever the
    // setter records must live in the registry's context for handedOver() to see it afterwards.
    registry.createAs<ICodeSearch>(progid::CodeSearch)->setConnection(connection);
    registry.createAs<IIcdSearch>(progid::IcdCodeSearch)->setActiveConnection(connection);
    registry.createAs<ILabResultViewer>(progid::LabResultViewer)->setSqlconnection(connection);
    // A braced initializer list is evaluated left to right, so the six Boolean hand-overs always
    // run in the order of the HandOvers fields, after the three setters above.
    return { patientSearch->InitConnection(connection, QStringLiteral("LOCAL")),
        drug->InitConnect(connectionString), drugList->InitConnection(connectionString),
        record->InitConnect(connectionString), issued->InitConnection(connectionString),
        chargeSlip->InitConnection(connectionString) };
}

// The nine ProgIDs that handOverAll creates; ListGeneric is deliberately absent so
// handOverAfterLogin can check that an uncreated ProgID stays unrecorded.
const QStringList HandOverProgIds
    = { progid::PatientSearch, progid::Drug, progid::ListDrugs, progid::Patient, progid::IssuedMedicines,
          progid::ChargeSlip, progid::CodeSearch, progid::IcdCodeSearch, progid::LabResultViewer };

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void createsEveryProgId_data()
    {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<bool>("rightInterface");
        // A single registry serves all sixteen rows, so each row also shows that earlier creates
        // do not disturb later ones.
        auto registry = ComponentRegistry::withStandIns();
        // Each row stores only whether the created object casts to the expected interface; a null
        // create and a wrong type both give false.
        auto check = [&](const QString& progId, auto probe) {
            auto component = registry->create(progId);
            QTest::newRow(qPrintable(progId)) << progId << probe(component.get());
        };
        check(progid::CurrentUser, implements<ICurrentUser>);
        check(progid::ListGeneric, implements<IItemPickList>);
        check(progid::ListDrugs, implements<IItemPickList>);
        check(progid::PatientSearch, implements<IPatientSearch>);
        check(progid::Drug, implements<IDrug>);
        check(progid::LabResultViewer, implements<ILabResultViewer>);
        check(progid::KeyPress, implements<IKeyFilter>);
        check(progid::CodeSearch, implements<ICodeSearch>);
        check(progid::IcdCodeSearch, implements<IIcdSearch>);
        check(progid::NurseRequest, implements<INurseRequest>);
        check(progid::NurseResults, implements<INurseResults>);
        check(progid::NurseConfinementResults, implements<INurseConfinementResults>);
        check(progid::NurseConfinement, implements<INurseConfinement>);
        check(progid::ChargeSlip, implements<IChargeSlipList>);
        check(progid::IssuedMedicines, implements<IIssuedMedicines>);
        check(progid::Patient, implements<IPatientRecord>);
    }
    void createsEveryProgId()
    {
        QFETCH(bool, rightInterface);
        QVERIFY(rightInterface);
    }

    // The whole list is compared with progid::all(), so any extra or missing registration fails
    // the test.
    void registersExactlyTheProgramsProgIds()
    {
        auto registry = ComponentRegistry::withStandIns();
        QCOMPARE(registry->progIds(), progid::all());
    }

    void progIdsIgnoreCase()
    {
        auto registry = ComponentRegistry::withStandIns();
        // An all-upper spelling and an all-lower spelling must both resolve, so ProgID lookup
        // cannot depend on letter case.
        QVERIFY(registry->createAs<ICurrentUser>(QStringLiteral("HALCYRA_USER.CLSCURRENTUSER")));
        QVERIFY(registry->createAs<IKeyFilter>(QStringLiteral("brindavo.keypress")));
    }

    // The key filter and the brand list are created twice: each create gives
    // an instance of its own.
    void independentInstances()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto keyFilter = registry->create(progid::KeyPress);
        auto keyFilter2 = registry->create(progid::KeyPress);
        QVERIFY(keyFilter.get() != keyFilter2.get());

        auto drugList = registry->createAs<IItemPickList>(progid::ListDrugs);
        auto supplyList = registry->createAs<IItemPickList>(progid::ListDrugs);
        // DrugsORCSR starts true; turning it off on one instance must leave the other true, which
        // proves the two instances share no state.
        supplyList->setDrugsORCSR(false);
        QVERIFY(drugList->DrugsORCSR());
        QVERIFY(!supplyList->DrugsORCSR());
        // Destroying the first key filter must leave the second working: 'a' still maps to 'A'.
        keyFilter.reset();
        QCOMPARE(static_cast<IKeyFilter*>(keyFilter2.get())->AllUppers(int('a')), int('A'));
    }

    void missingProgId_data()
    {
        QTest::addColumn<QString>("progId");
        QTest::addColumn<bool>("marked");
        // A registered ProgID that has been marked missing has to fail exactly like one that was
        // never registered.
        QTest::newRow("marked missing") << progid::Drug << true;
        QTest::newRow("never registered") << QStringLiteral("Ghostly.clsNothing") << false;
    }
    void missingProgId()
    {
        QFETCH(QString, progId);
        QFETCH(bool, marked);
        auto registry = ComponentRegistry::withStandIns();
        if (marked)
            registry->markMissing(progId);
        try {
            registry->create(progId);
            // Reached only when create() returned without throwing ComponentMissing.
            QFAIL("no ComponentMissing");
        } catch (const ComponentMissing& missing) {
            // For the second row this expects "Cannot create object Ghostly.clsNothing. Register
            // this DLL.".
            QCOMPARE(missing.message(), "Cannot create object " + progId + ". Register this DLL.");
            QCOMPARE(missing.progId(), progId);
        }
        // A missing ProgID affects only that ProgID; the registry keeps creating the others.
        QVERIFY(registry->create(progid::PatientSearch));
    }

    void replaceInjectsAFake()
    {
        struct FakeChargeSlip final : IChargeSlipList
        {
            bool InitConnection(const QString&) override { return true; }
        };
        auto registry = ComponentRegistry::withStandIns();
        // The mixed-case name is expected to match progid::ChargeSlip, and the unchanged progIds()
        // count shows that replace swaps the factory instead of adding an entry.
        registry->replace(QStringLiteral("ferrosk.CLSCHARGESLIP"),
            [](const auto&) { return std::make_unique<FakeChargeSlip>(); });
        auto slip = registry->create(progid::ChargeSlip);
        QVERIFY(dynamic_cast<FakeChargeSlip*>(slip.get()));
        QCOMPARE(registry->progIds().size(), progid::all().size());
        // Asking for an interface the component lacks throws std::logic_error rather than handing
        // back null.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, registry->createAs<IDrug>(progid::ChargeSlip));
    }

    void defaultRegistry()
    {
        // The default registry is process-wide, so it is reset first to drop marks left by other
        // tests; the mark set on the next line lasts until the next reset.
        components::resetDefaultRegistry();
        components::defaultRegistry().markMissing(progid::Patient);
        QVERIFY(components::create(progid::CurrentUser));
        QVERIFY_THROWS_EXCEPTION(ComponentMissing, components::create(progid::Patient));
        components::resetDefaultRegistry();
        QVERIFY(components::createAs<IPatientRecord>(progid::Patient));
    }

    // Before the login's connection exists every hand-over answers False,
    // without an error, and no stand-in holds a connection.
    void handOverBeforeLogin()
    {
        // No context connection is set, so the login's connection does not exist yet.
        auto registry = ComponentRegistry::withStandIns();
        auto stray = namedConnection(QStringLiteral("Stray"));
        const HandOvers result = handOverAll(*registry, *stray, QStringLiteral("Stray"));
        QVERIFY(!result.patientSearch && !result.drug && !result.drugList && !result.patientRecord
            && !result.issued && !result.chargeSlip);
        for (const QString& progId : HandOverProgIds)
            QVERIFY2(!registry->context().handedOver(progId), qPrintable(progId));
    }

    void handOverAfterLogin()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto program = namedConnection(QStringLiteral("Suite=embedded"));
        // The context connection must be set before any create or hand-over; without it every
        // hand-over answers false, as handOverBeforeLogin shows.
        registry->context().connection = program;
        const HandOvers result = handOverAll(*registry, *program, program->ConnectionString());
        QVERIFY(result.patientSearch && result.drug && result.drugList && result.patientRecord
            && result.issued && result.chargeSlip);
        for (const QString& progId : HandOverProgIds)
            QCOMPARE(registry->context().handedOver(progId), program);
        // ListGeneric was never created here, so nothing was recorded for it.
        QVERIFY(!registry->context().handedOver(progid::ListGeneric));
    }

    // Only the program's own database is taken.
    void handOverOfAnotherDatabase()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto program = namedConnection(QStringLiteral("Suite=embedded"));
        auto other = namedConnection(QStringLiteral("Suite=other"));
        registry->context().connection = program;
        // The hand-overs receive "Suite=other" while the context holds "Suite=embedded", so every
        // one of them is refused.
        const HandOvers result = handOverAll(*registry, *other, other->ConnectionString());
        QVERIFY(!result.patientSearch && !result.drug && !result.drugList && !result.patientRecord
            && !result.issued && !result.chargeSlip);
        for (const QString& progId : HandOverProgIds)
            QVERIFY2(!registry->context().handedOver(progId), qPrintable(progId));
    }

    // With drugs listed by brand only DrugList gets the hand-over; SupplyList,
    // the other instance of the ProgID, works through it.
    void handOverCountsPerProgId()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto program = namedConnection(QStringLiteral("Suite=embedded"));
        registry->context().connection = program;
        auto drugList = registry->createAs<IItemPickList>(progid::ListDrugs);
        // The mixed-case spelling is taken as the same ListDrugs ProgID, giving a second instance
        // that is never handed the connection.
        auto supplyList = registry->createAs<IItemPickList>(QStringLiteral("TESSIVAR.clsListDrugs"));
        QVERIFY(supplyList);
        QVERIFY(drugList->InitConnection(program->ConnectionString()));
        // The record is kept per ProgID, so a single hand-over through drugList counts for
        // ListDrugs even though supplyList never received one.
        QCOMPARE(registry->context().handedOver(progid::ListDrugs), program);
    }

    void failHandOver()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto program = namedConnection(QStringLiteral("Suite=embedded"));
        registry->context().connection = program;
        // The lower-case spelling is expected to target progid::Drug; IcdCodeSearch has a setter
        // with no result, so its failure shows only as an absent record.
        registry->failHandOver(QStringLiteral("omberlin.clsdrug"));
        registry->failHandOver(progid::IcdCodeSearch);
        const HandOvers result = handOverAll(*registry, *program, program->ConnectionString());
        QVERIFY(result.patientSearch);
        QVERIFY(!result.drug);
        QVERIFY(result.drugList && result.patientRecord && result.issued && result.chargeSlip);
        QVERIFY(!registry->context().handedOver(progid::Drug));
        QVERIFY(!registry->context().handedOver(progid::IcdCodeSearch));
        // CodeSearch is still recorded, which shows that a failed hand-over leaves every other
        // ProgID untouched.
        QVERIFY(registry->context().handedOver(progid::CodeSearch));
    }

    void codeSearchKeepsWhatItIsGiven()
    {
        auto registry = ComponentRegistry::withStandIns();
        auto codeSearch = registry->createAs<ICodeSearch>(progid::CodeSearch);
        // SearchMode starts false, so the later true reading can only come from the setter.
        QVERIFY(!codeSearch->SearchMode());
        codeSearch->setMTS_Server(QStringLiteral("LOCAL"));
        codeSearch->setSearchMode(true);
        // Initialize_Classes runs between the setters and the getters and must not reset anything
        // already set.
        codeSearch->Initialize_Classes();
        codeSearch->setCompanyName(QStringLiteral("DEMO GENERAL HOSPITAL"));
        QCOMPARE(codeSearch->MTS_Server(), QStringLiteral("LOCAL"));
        QVERIFY(codeSearch->SearchMode());
        QCOMPARE(codeSearch->CompanyName(), QStringLiteral("DEMO GENERAL HOSPITAL"));
    }
};
RR_REGISTER_TEST(RegistryTest);

#include "tst_registry.moc"
