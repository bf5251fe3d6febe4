#pragma once

#include "platform/tasquel/database/ResultReader.h"

#include <QString>
#include <array>

namespace Tasquel {

class RowTable;

// An open ODBC connection. Calls are narrow: text goes to the driver and comes back in the
// connection's character set, which the connection string fixes as UTF-8.
class OdbcConnection {
public:
    // Connects with `driverConnectionString` as the driver manager takes it;
    // fails with the driver's number and text.
    explicit OdbcConnection(const QString& driverConnectionString);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Runs `commandText`. The rows it returns go to `rows` (the answer is then
    // -1); otherwise `rows` is left without columns and the answer is the
    // number of rows it affected.
    int run(const QString& commandText, RowTable& rows);

private:
    // A result's columns and how its rows are read.
    void readResult(void* statement, short columnCount, RowTable& rows);
    qsizetype rowsPerBlock(const RowTable& rows) const;
    qsizetype rowArraySize(void* statement, qsizetype rows);
    [[noreturn]] void fail(void* statement, const QString& fallback) const;

    void* connection_ = nullptr;
    bool readsBound_ = false;
    bool readsBlocks_ = false;
    ResultReader::Buffers buffers_;
    unsigned long rowsFetched_ = 0;
    std::array<unsigned short, 128> rowStatus_{};
};

} // namespace Tasquel
