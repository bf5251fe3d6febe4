#pragma once

#include <QString>
#include <stdexcept>

namespace Tasquel::Cli {

// A command that cannot run as written: bad usage, an argument that does not
// convert, a connection that does not open. The tool prints the message and
// exits with status 2, before or instead of calling the library.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace Tasquel::Cli
