#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace Pendrix {

class HelpWindow;

// The help engine's commands on help windows of Qt Help, one window per
// help file, kept until the user closes it, the caller quits help or this
// service goes. The data argument is a number for every command: a context
// number, or for the keyword commands a keyword given by its number (its
// decimal text, looked up among the keywords' names and then their
// identifiers). The macro command has nothing to run in Qt Help and, like
// an unknown command, answers 0; the window-position command only brings
// the window forward.
class HelpService {
public:
    HelpService() = default;
    HelpService(const HelpService&) = delete;
    HelpService& operator=(const HelpService&) = delete;
    ~HelpService();

    // Non-zero on success; 0 when the file cannot be opened, the command is
    // unknown or the topic it names is not in the file.
    std::int32_t run(const QString& helpFile, std::uint32_t command, std::uint32_t data);

private:
    HelpWindow* windowFor(const QString& helpFile);
    void quit();

    QMap<QString, QPointer<HelpWindow>> windows_;
};

} // namespace Pendrix
