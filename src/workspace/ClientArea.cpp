/*
 * Moves a form's MDI sub-window to the top-left corner and stretches it over the whole viewport;
 * returns false without an MDI area.
 */
#include "workspace/ClientArea.h"

#include "platform/ui/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace workspace {

bool fillClientArea(ui::Form& form)
{
    QMdiSubWindow* sub = form.mdiSubWindow();
    if (sub == nullptr || sub->mdiArea() == nullptr)
        return false;
    sub->move(0, 0);
    sub->resize(sub->mdiArea()->viewport()->size());
    return true;
}

} // namespace workspace
