#pragma once

#include "pendrix/PendrixExport.h"

#include <QString>

namespace Pendrix {

// What this machine is, as the about box and the system's property sheet
// show it: read from os-release, uname and /proc each time it is asked.
class PENDRIX_EXPORT MachineFacts {
public:
    // "NAME VERSION" of os-release, its PRETTY_NAME when it has one.
    static QString operatingSystem();
    // The kernel's name and release, as uname gives them; empty when it fails.
    static QString kernel();
    static QString hostName();
    // The model name of the first processor of /proc/cpuinfo; empty when it
    // names none (some architectures do not).
    static QString processorModel();
    // The processors /proc/cpuinfo lists.
    static int processorCount();
    // MemTotal of /proc/meminfo in KB; 0 when it cannot be read.
    static qint64 memoryKilobytes();
};

} // namespace Pendrix
