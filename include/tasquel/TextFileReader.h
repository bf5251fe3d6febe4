#pragma once

#include "tasquel/TasquelExport.h"

#include <QString>

namespace Tasquel {

// Reads a text file whole, line breaks unchanged, in the encoding that
// TextEncoding gives. Failures carry the system's description, or the line
// of bytes that cannot be decoded, after the file's path.
class TASQUEL_EXPORT TextFileReader {
public:
    // The text of the file at `path`.
    static QString readAll(const QString& path);
};

} // namespace Tasquel
