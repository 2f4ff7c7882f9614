// The runtime's formatting and conversion rules in one include: Format, Str,
// CStr, Val, the C* conversions, IsNumeric/IsDate, text functions, date
// arithmetic and the database date texts (dbDateTime, dbDate, dbDateTime24).
#pragma once

#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
