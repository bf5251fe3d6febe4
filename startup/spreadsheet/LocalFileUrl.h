#pragma once

#include <QString>

namespace Orvelin {

// The file URL LibreOffice loads a local path from, however many
// separators the path repeats: "//Prueba.xls" (a program folder at the
// root, a separator and the name) is the file at the root, not a host.
QString localFileUrl(const QString& path);

} // namespace Orvelin
