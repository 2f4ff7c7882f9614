// The "&Send Requests" page of a workspace window, for the tests that reach
// its catalogue lists, its orders cart and its buttons.
#pragma once

#include "ordering/SendRequestsPage.h"

#include <QWidget>
#include <QtGlobal>

namespace testing {

inline ordering::SendRequestsPage& orderingPage(const QWidget& workspace)
{
    auto* page = workspace.findChild<ordering::SendRequestsPage*>();
    if (page == nullptr)
        qFatal("The workspace has no \"&Send Requests\" page.");
    return *page;
}

} // namespace testing
