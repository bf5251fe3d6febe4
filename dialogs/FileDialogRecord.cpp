#include "pendrix/FileDialogRecord.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "pendrix/DialogError.h"

namespace Pendrix {

namespace {

constexpr std::uint32_t RecordSize = 76;

std::optional<QString> textBeforeNul(const QByteArray& buffer)
{
    const std::optional<QByteArray> bytes = ByteText::untilNul(buffer.constData(), buffer.size());
    return bytes ? std::optional(ByteText::decode(*bytes)) : std::nullopt;
}

} // namespace

void FileDialogRecord::prepare(const FileDialogSettings& settings)
{
    record_.lStructSize = RecordSize;
    record_.hwndOwner = settings.owner;
    record_.Flags = std::uint32_t(settings.flags) & ~OpenFileNameFlag::HookAndTemplates;
    defaultExt_ = ByteText::encode(settings.defaultExt);
    record_.lpstrDefExt = defaultExt_.constData();
    initialDir_ = ByteText::encode(settings.initDir.isEmpty() ? settings.libraryFolder : settings.initDir);
    record_.lpstrInitialDir = initialDir_.constData();
    prepareFileBuffer(settings.fileName);
    fileTitle_ = QByteArray(TitleBufferSize, '\0');
    record_.lpstrFileTitle = fileTitle_.data();
    record_.nMaxFileTitle = TitleBufferSize;
    prepareFilter(settings.filter);
    record_.nFilterIndex = std::uint32_t(settings.filterIndex);
    title_ = ByteText::encode(settings.title);
    record_.lpstrTitle = title_.constData();
    record_.hInstance = settings.libraryInstance;
}

// The name fills the buffer from the start and NULs the rest; a name of
// exactly 255 bytes leaves no NUL at all.
void FileDialogRecord::prepareFileBuffer(const QString& fileName)
{
    // The buffer holds bytes: a name of 255 characters or fewer can still
    // be too long for it once encoded, and would then be cut.
    const QByteArray bytes = ByteText::encode(fileName);
    if (fileName.size() > FileBufferSize || bytes.size() > FileBufferSize)
        throw DialogError::invalidArgument();
    file_ = bytes.leftJustified(FileBufferSize, '\0');
    record_.lpstrFile = file_.data();
    record_.nMaxFile = FileBufferSize;
}

// "description|pattern|..." becomes the platform's list form: every item
// ended by a NUL and the list by one NUL more.
void FileDialogRecord::prepareFilter(const QString& filter)
{
    if (filter.size() > LongestFilter)
        throw DialogError::overflow();
    filter_ = ByteText::encode(filter).replace('|', '\0');
    filter_.append(2, '\0');
    record_.lpstrFilter = filter_.constData();
}

std::optional<QString> FileDialogRecord::chosenFile() const
{
    return textBeforeNul(file_);
}

std::optional<QString> FileDialogRecord::chosenTitle() const
{
    return textBeforeNul(fileTitle_);
}

} // namespace Pendrix
