#pragma once

#include <QString>

namespace Pendrix {

// Where libPendrix.so itself lies, whichever program loaded it.
class PendrixModule {
public:
    static QString filePath();
    static QString folder();
};

} // namespace Pendrix
