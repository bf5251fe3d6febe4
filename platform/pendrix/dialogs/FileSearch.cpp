#include "platform/pendrix/dialogs/FileSearch.h"

#include <QDirIterator>
#include <QFile>

namespace Pendrix {

namespace {

// Files are read in pieces this long; consecutive pieces overlap by the
// text's length so that a text across a boundary is still found.
constexpr qint64 ChunkBytes = 64 * 1024;

} // namespace

FileSearch::FileSearch(const QString& folder, const QString& namePattern, const QString& containedText,
                       QObject* parent)
    : QThread(parent), folder_(folder), namePattern_(namePattern.isEmpty() ? QStringLiteral("*") : namePattern),
      containedText_(containedText.toUtf8())
{
}

FileSearch::~FileSearch()
{
    cancel();
    wait();
}

void FileSearch::run()
{
    QDirIterator files(folder_, {namePattern_}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (!cancelled_ && files.hasNext()) {
        const QString path = files.next();
        if (containedText_.isEmpty() || contains(path))
            Q_EMIT found(path);
    }
}

bool FileSearch::contains(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 overlap = containedText_.size() - 1;
    QByteArray carried;
    while (!cancelled_ && !file.atEnd()) {
        const QByteArray piece = carried + file.read(ChunkBytes);
        if (piece.contains(containedText_))
            return true;
        carried = piece.right(overlap);
    }
    return false;
}

} // namespace Pendrix
