#include "platform/tasquel/database/OdbcDiagnostic.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <utility>

namespace Tasquel {

namespace {

// Callers have always been given the states of ODBC 2 (the access layer once
// asked the driver manager for them), and some compare them: the ODBC 3
// states that differ go back to their ODBC 2 form, as a driver manager maps
// them for an application of that version.
QString odbc2State(const QString& state)
{
    static const std::pair<const char*, const char*> renamed[] = {
        {"07005", "24000"}, {"07009", "S1002"}, {"22007", "22008"}, {"22018", "22005"}, {"42000", "37000"},
        {"HYT01", "S1T00"},
    };
    for (const auto& [odbc3, odbc2] : renamed) {
        if (state == QLatin1String(odbc3))
            return QString::fromLatin1(odbc2);
    }
    // HYxxx became S1xxx, and 42Sxx S00xx.
    if (state.startsWith(QLatin1String("HY")))
        return QLatin1String("S1") + state.mid(2);
    if (state.startsWith(QLatin1String("42S")))
        return QLatin1String("S00") + state.mid(3);
    return state;
}

} // namespace

// Diagnostics are read in wide characters: the driver's messages then come in
// one known encoding whatever character set the connection uses.
std::optional<Failure> odbcDiagnostic(short handleType, void* handle)
{
    if (handle == SQL_NULL_HANDLE)
        return std::nullopt;
    SQLWCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, 1, state, &native, message, SQL_MAX_MESSAGE_LENGTH, &length)))
        return std::nullopt;
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(message), qMin<int>(length, SQL_MAX_MESSAGE_LENGTH));
    const QString sqlState =
        odbc2State(QString::fromUtf16(reinterpret_cast<const char16_t*>(state), SQL_SQLSTATE_SIZE));
    // "Connection not open" and other driver-side failures have no native
    // code; -1 says so, as for other failures without one.
    return Failure(native != 0 ? int(native) : -1, text, sqlState);
}

Failure odbcFailure(short handleType, void* handle, short parentType, void* parent, const QString& fallback)
{
    if (std::optional<Failure> failure = odbcDiagnostic(handleType, handle))
        return *failure;
    if (std::optional<Failure> failure = odbcDiagnostic(parentType, parent))
        return *failure;
    return Failure(-1, fallback);
}

} // namespace Tasquel
