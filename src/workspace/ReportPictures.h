// The pictures of the workspace's station reports list (the image list
// imgListReports): ten small pictures of 21 by 18 pixels, drawn in code.
#pragma once

#include <QPixmap>
#include <QStringList>

namespace workspace::pictures {

// The keys of the ten pictures, in order (picture 1 is "Census").
QStringList keys();

// Picture `number`, 1 to 10; a null pixmap for any other number.
QPixmap picture(int number);

// `upper` drawn over `lower`, white in the upper picture transparent.
QPixmap composite(int lower, int upper);

// The picture of data row `row` of the reports list (1 = the first data
// row): rows 1, 2 and 5 their own picture, row 3 picture 4 over picture 3,
// row 4 picture 5 over picture 6, rows 6 to 9 the picture of the row's
// number plus one; later rows none (a null pixmap).
QPixmap forRow(int row);

} // namespace workspace::pictures
