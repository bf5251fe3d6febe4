#pragma once

#include "pendrix/OPENFILENAME.h"

#include <QStringList>

namespace Pendrix {

// Writes the files a user chose into a file-dialog record, as the platform
// answers: one file as its full path in the file buffer and its name in the
// title buffer; several files of a multiple selection as the folder, NUL,
// each name, NUL, and one more NUL, in the file buffer alone.
class FileDialogAnswer {
public:
    // False, leaving the buffers as they were, when the answer does not fit.
    static bool write(OPENFILENAME& record, const QStringList& files, bool openReadOnly);

private:
    static bool writeOne(OPENFILENAME& record, const QString& path);
    static bool writeList(OPENFILENAME& record, const QStringList& files);
    static void setFlags(OPENFILENAME& record, const QString& path, bool openReadOnly);
};

} // namespace Pendrix
