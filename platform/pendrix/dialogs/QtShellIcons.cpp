// The icon services of QtDialogPlatform: the icon picker, the process's
// icon table and the about box that shows its icons.
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "platform/pendrix/dialogs/AboutBox.h"
#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/IconFile.h"
#include "platform/pendrix/dialogs/IconPickDialog.h"
#include "platform/pendrix/dialogs/IconTable.h"
#include "platform/pendrix/dialogs/OwnerWindow.h"

namespace Pendrix {

namespace {

// A null pointer gives an empty QString without decoding anything; any other pointer is read as a
// NUL-ended byte string and decoded through ByteText.
QString text(const char* bytes)
{
    return bytes ? ByteText::decode(QByteArray(bytes)) : QString();
}

} // namespace

std::int32_t QtDialogPlatform::PickIconDlg(HWND owner, char* path, std::uint32_t pathSize, std::int32_t* index)
{
    if (!path || !index)
        return 0;
    // A pathSize of 0 falls back to MAX_PATH, so the buffer is then read and written as MAX_PATH
    // bytes long.
    const qsizetype size = pathSize ? qsizetype(pathSize) : qsizetype(MAX_PATH);
    // The starting path is the bytes before the first NUL within size; when untilNul gives no
    // value, all size bytes are decoded instead.
    const QString start = ByteText::decode(ByteText::untilNul(path, size).value_or(QByteArray(path, size)));
    IconPickDialog dialog(start, *index, OwnerWindow::find(owner));
    // A cancelled dialog, or one that ends without a valid index, returns 0 and leaves *index as
    // it was.
    if (dialog.exec() != QDialog::Accepted || dialog.index() < 0)
        return 0;
    // When copyWithNul reports failure, 0 is returned and *index is not updated, so the caller
    // never gets an index without its file.
    if (!ByteText::copyWithNul(ByteText::encode(dialog.file()), path, size))
        return 0;
    *index = dialog.index();
    return 1;
}

std::uint32_t QtDialogPlatform::ExtractIconExA(const char* file, std::int32_t index, HICON* large, HICON* small,
                                               std::uint32_t count)
{
    const QList<QIcon> icons = IconFile::icons(text(file));
    std::uint32_t made = 0;
    // The loop takes icons starting at index and stops at count, at the end of the file's icons,
    // or at once for a negative index. For example, with 5 icons, index 3 and count 4, it makes 2:
    // the icons at 3 and 4.
    for (; made < count && index >= 0 && index + qsizetype(made) < icons.size(); ++made) {
        const QIcon& icon = icons[index + qsizetype(made)];
        // Each icon gets its own table entry per requested size, 32x32 and 16x16. Both arrays are
        // indexed by made, so each needs count slots.
        if (large)
            large[made] = IconTable::add(icon.pixmap(32, 32));
        if (small)
            small[made] = IconTable::add(icon.pixmap(16, 16));
    }
    // The count of icon positions filled, not of handles: with both arrays given, twice as many
    // handles exist.
    return made;
}

HICON QtDialogPlatform::CopyIcon(HICON icon)
{
    const QPixmap* picture = IconTable::find(icon);
    // The copy is a new table entry holding the same pixmap, with its own handle; an unknown
    // handle gives 0.
    return picture ? IconTable::add(*picture) : 0;
}

std::int32_t QtDialogPlatform::DestroyIcon(HICON icon)
{
    // 1 only when the handle was in the table.
    return IconTable::remove(icon) ? 1 : 0;
}

std::int32_t QtDialogPlatform::ShellAboutA(HWND owner, const char* app, const char* other, HICON icon)
{
    const QPixmap* picture = IconTable::find(icon);
    // An unknown or null icon shows the box with an empty pixmap.
    AboutBox box(text(app), text(other), picture ? *picture : QPixmap(), OwnerWindow::find(owner));
    box.exec();
    // 1 however the box was closed.
    return 1;
}

} // namespace Pendrix
