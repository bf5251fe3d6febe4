#pragma once

#include "platform/export/TasquelExport.h"

#include <QString>

// Where the library itself lies, whichever program loaded it.
class TASQUEL_EXPORT LibraryLocation {
public:
    // The full path of the folder that holds the library's file.
    static QString folder();
};
