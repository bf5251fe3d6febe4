#pragma once

#include <QString>

namespace Tasquel {

// Where the library itself lies, whichever program loaded it.
class LibraryLocation {
public:
    // The full path of the folder that holds the library's file.
    static QString folder();
};

} // namespace Tasquel
