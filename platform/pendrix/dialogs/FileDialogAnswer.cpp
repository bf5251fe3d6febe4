/*
 * write() chooses between a single-path answer and a list answer, then sets the read-only and
 * extension flags from the first file. Both writers check the sizes before copying, so on failure
 * write() returns false before any buffer or flag changes.
 */
#include "platform/pendrix/dialogs/FileDialogAnswer.h"

#include "platform/pendrix/dialogs/ByteText.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace Pendrix {

bool FileDialogAnswer::write(OPENFILENAME& record, const QStringList& files, bool openReadOnly)
{
    if (files.isEmpty())
        return false;
    // Several files without AllowMultiSelect, or a single file with it, are answered as the first
    // file's path alone.
    const bool list = files.size() > 1 && (record.Flags & OpenFileNameFlag::AllowMultiSelect);
    if (!(list ? writeList(record, files) : writeOne(record, files.first())))
        return false;
    setFlags(record, files.first(), openReadOnly);
    return true;
}

bool FileDialogAnswer::writeOne(OPENFILENAME& record, const QString& path)
{
    const QByteArray full = ByteText::encode(path);
    const QByteArray name = ByteText::encode(QFileInfo(path).fileName());
    if (full.size() >= qsizetype(record.nMaxFile))
        return false;
    if (record.lpstrFileTitle && name.size() >= qsizetype(record.nMaxFileTitle))
        return false;
    ByteText::copyWithNul(full, record.lpstrFile, record.nMaxFile);
    if (record.lpstrFileTitle)
        ByteText::copyWithNul(name, record.lpstrFileTitle, record.nMaxFileTitle);
    // Offsets are byte positions in the encoded path: for "/tmp/a.txt" with name "a.txt",
    // nFileOffset is 5 and nFileExtension is 5+1+1=7, the start of "txt"; a name without a dot
    // points it at the closing NUL.
    record.nFileOffset = std::uint16_t(full.size() - name.size());
    const qsizetype dot = name.lastIndexOf('.');
    record.nFileExtension = std::uint16_t(record.nFileOffset + (dot < 0 ? name.size() : dot + 1));
    return true;
}

bool FileDialogAnswer::writeList(OPENFILENAME& record, const QStringList& files)
{
    const QDir folder = QFileInfo(files.first()).absoluteDir();
    QByteArray answer = ByteText::encode(folder.absolutePath()) + '\0';
    const qsizetype firstName = answer.size();
    for (const QString& file : files)
        answer += ByteText::encode(folder.relativeFilePath(file)) + '\0';
    answer += '\0';
    // The list already holds both closing NULs, so unlike writeOne its size may equal nMaxFile.
    if (!record.lpstrFile || answer.size() > qsizetype(record.nMaxFile))
        return false;
    std::memcpy(record.lpstrFile, answer.constData(), size_t(answer.size()));
    record.nFileOffset = std::uint16_t(firstName);
    record.nFileExtension = 0;
    return true;
}

void FileDialogAnswer::setFlags(OPENFILENAME& record, const QString& path, bool openReadOnly)
{
    using namespace OpenFileNameFlag;
    record.Flags &= ~(ReadOnly | ExtensionDifferent);
    if (openReadOnly)
        record.Flags |= ReadOnly;
    const QString defaultExtension =
        record.lpstrDefExt ? ByteText::decode(QByteArray(record.lpstrDefExt)) : QString();
    // A leading dot in the default extension is skipped and case is ignored, so ".TXT" matches
    // "a.txt"; a file without a suffix differs from any non-empty default.
    if (!defaultExtension.isEmpty()
        && QFileInfo(path).suffix().compare(defaultExtension.mid(defaultExtension.startsWith(u'.') ? 1 : 0),
                                            Qt::CaseInsensitive) != 0)
        record.Flags |= ExtensionDifferent;
}

} // namespace Pendrix
