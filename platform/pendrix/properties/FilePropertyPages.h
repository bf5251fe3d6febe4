#pragma once

#include <QFileInfo>

namespace Pendrix {

class PropertySheet;

// The pages of a file's or folder's property sheet: what it is and where,
// and who may do what with it.
class FilePropertyPages {
public:
    // Adds "General" and "Permissions" for the file `info` names.
    static void addTo(PropertySheet& sheet, const QFileInfo& info);

private:
    static QWidget* general(const QFileInfo& info);
    static QWidget* permissions(const QFileInfo& info);
};

} // namespace Pendrix
