#pragma once

#include "tasquel/TasquelExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Tasquel {

// The encoding in which the library reads text files (scripts and
// NKFile2String). A file that begins with a byte-order mark is read in the
// encoding the mark names. Any other file is read as 8-bit text in the code
// page of the user's locale: the codeset of the LC_CTYPE that the
// environment names (LC_ALL, LC_CTYPE, LANG), whatever locale the process
// has set for itself. A program may choose another encoding for the whole
// process instead.
class TASQUEL_EXPORT TextEncoding {
public:
    // From now on, in every thread, files without a byte-order mark are read
    // in `name`, a name that the C library's conversion knows (such as
    // windows-1252, ISO-8859-15 or UTF-8); empty text goes back to the
    // locale's code page. Returns false, and changes nothing, for a name the
    // C library does not know.
    static bool choose(const QString& name);

    // The chosen name; empty while the locale's code page is used.
    static QString chosen();

    // The codeset of the environment's LC_CTYPE. The C locale names only
    // ASCII, which says that no code page was chosen, and a locale that is
    // not installed leaves the C library in the C locale: both read as UTF-8,
    // which agrees with ASCII on every ASCII file.
    static QByteArray localeCodeset();

    // `bytes` as text, in the encoding of its byte-order mark (which is
    // dropped), else in the chosen encoding, else in the locale's. Throws a
    // Failure naming the line of bytes that are not text in that encoding.
    static QString decode(QByteArrayView bytes);
};

} // namespace Tasquel
