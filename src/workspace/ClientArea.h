// The working windows opened from the patient list fill the main window's
// client area on their first showing: the room the screen gives goes to
// their lists and grids.
#pragma once

namespace ui {
class Form;
}

namespace workspace {

// Moves the MDI sub-window of `form` to the client area's top-left corner and
// gives it the whole area; false (nothing done) while the form is not in an
// MDI area.
bool fillClientArea(ui::Form& form);

} // namespace workspace
