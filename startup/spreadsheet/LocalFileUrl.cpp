/*
 * Makes any local path absolute and cleaned, then turns it into a fully percent-encoded file URL.
 */
#include "LocalFileUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Orvelin {

QString localFileUrl(const QString& path)
{
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).toString(QUrl::FullyEncoded);
}

} // namespace Orvelin
