#pragma once

#include "tasquel/Failure.h"

#include <optional>

namespace Tasquel {

// The first diagnostic record of an ODBC handle (SQL_HANDLE_STMT or
// SQL_HANDLE_DBC and the handle), as a failure with the native number, the
// SQLSTATE and the driver's text; nothing when it holds none.
std::optional<Failure> odbcDiagnostic(short handleType, void* handle);

// The failure a call on `handle` ended with: its own diagnostic, else that of
// `parentType`/`parent` (a statement that could not even be allocated on a
// lost connection leaves the reason on the connection), else `fallback`.
Failure odbcFailure(short handleType, void* handle, short parentType, void* parent, const QString& fallback);

} // namespace Tasquel
