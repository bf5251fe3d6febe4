#pragma once

#include "tasquel/Recordset.h"

#include <QString>

namespace Tasquel {

// The text of `column` in the recordset's current row, found without regard
// to case; SQL NULL reads as empty text.
QString fieldText(const Recordset& rs, const char* column);

} // namespace Tasquel
