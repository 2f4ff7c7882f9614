// The program over the demo hospital with the workspace open for the demo
// patient in the Recovery Room (100001, admission 24000101), and the answers
// to the transaction validation.
#pragma once

#include "support/ProgramBench.h"
#include "support/UiResponder.h"

#include "workspace/frmFinal.h"

#include <QList>

class frmFinal;

class ClinicalBench : public testing::ProgramBench
{
public:
    explicit ClinicalBench(const QString& user = QStringLiteral("HN01"));

    // Opens the workspace on `tab` for `idNum` of `hospNum`.
    frmFinal& open(int tab, const QString& hospNum = QStringLiteral("100001"),
        const QString& idNum = QStringLiteral("24000101"));

    // The same, shown and active; null when the window does not come up.
    frmFinal* openShown(int tab, const QString& hospNum = QStringLiteral("100001"),
        const QString& idNum = QStringLiteral("24000101"));

    // The page of class Page of the workspace opened and shown on `tab`.
    template <class Page>
    Page* openPage(int tab, const QString& hospNum = QStringLiteral("100001"),
        const QString& idNum = QStringLiteral("24000101"))
    {
        frmFinal* w = openShown(tab, hospNum, idNum);
        return w ? w->findChild<Page*>() : nullptr;
    }

    // The next transaction validation is answered as `user` (code "1234"),
    // or closed without a user.
    static void validate(testing::UiResponder& r, const QString& user = QStringLiteral("HN01"));
    static void cancelValidation(testing::UiResponder& r);
};
