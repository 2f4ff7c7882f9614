// The heading bar lives with the other controls (platform/ui/HeadingBar.h),
// where the pages of every area reach it.
#pragma once

#include "platform/ui/HeadingBar.h"

namespace workspace {

using ui::headingBar;

} // namespace workspace
