// The toolbar's pictures (the image list ImageList1), drawn in code so that
// they stay sharp at any size.
#pragma once

#include <QIcon>

namespace shell::icons {

QIcon patientList(); // "Open": a clipboard with a patient
QIcon reports(); // "Report": a page with a chart
QIcon exitApp(); // "Exit": a door with an arrow
QIcon buildPackage(); // "Build": a parcel
QIcon program(); // the program's own icon

} // namespace shell::icons
