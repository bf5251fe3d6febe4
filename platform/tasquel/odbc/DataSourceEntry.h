#pragma once

#include <QString>
#include <optional>

namespace Tasquel {

// What a connection string sets for a key, counting what its data source
// sets: the string's own pair first, else the entry of the data source it
// names (DSN, in the user's or the system's odbc.ini), else the file data
// source (FILEDSN). The driver reads the same places in the same order.
class DataSourceEntry {
public:
    static std::optional<QString> value(const QString& connectionString, const QString& key);
};

} // namespace Tasquel
