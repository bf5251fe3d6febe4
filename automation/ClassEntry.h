#pragma once

#include <QString>

namespace Automation {

// One class in the class registry: its programmatic name
// ("Tasquel.nkMySQL"), its class identifier in braces, the absolute path of
// the library that serves it, and the interface it offers (identifier and
// name).
struct ClassEntry {
    // What the entry says of the class.
    //@{
    QString progId;
    QString classId;
    QString library;
    QString interfaceId;
    QString interfaceName;
    //@}
};

} // namespace Automation
