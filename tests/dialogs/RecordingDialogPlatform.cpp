/*
 * Records the control's calls to the dialog services for tests to inspect. Each dialog call copies
 * the caller's record into a call entry together with the texts and buffers its pointers reach. It
 * then defers to the matching answer function, or answers 0 when none is set. Every other service
 * appends a formatted line to calls, systemCalls, iconCalls or shellCalls and returns either a
 * fixed value or a field the test set. Global memory goes through the memory member, so PrintDlgA
 * can read the control's blocks back as bytes.
 */
#include "RecordingDialogPlatform.h"

#include <cstring>

using namespace Pendrix;

namespace {

// A null pointer gives a null array, which QByteArray's == treats as equal to an empty one, so
// tests comparing texts cannot tell a null text from an empty one.
QByteArray bytes(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

// The filter list as far as the control wrote it: a double NUL that another
// item follows does not end it, so items after an empty one are kept too.
// The control's texts are byte arrays, which hold a NUL past their end, so
// the byte after a double NUL can always be read; a NUL there, though,
// cannot be told from an empty item the control wrote.
QByteArray wholeList(const char* text)
{
    if (!text)
        return {};
    // Worked example: for "a\0\0b\0\0\0", the inner loop stops at 1 and length becomes 3. The byte
    // there is 'b', so scanning goes on, stops at 4 and length becomes 6. The byte at 6 is NUL, so
    // six bytes are kept: "a\0\0b\0\0".
    qsizetype length = 0;
    do {
        while (text[length] != '\0' || text[length + 1] != '\0')
            ++length;
        length += 2;
    } while (text[length] != '\0');
    return QByteArray(text, length);
}

} // namespace

std::int32_t RecordingDialogPlatform::recordFileDialog(OPENFILENAME& record, bool save)
{
    FileDialogCall call;
    call.save = save;
    // The record keeps the control's pointers, and so the texts behind them are copied as well,
    // since they may change after the call returns.
    call.record = record;
    call.filter = wholeList(record.lpstrFilter);
    // All nMaxFile and nMaxFileTitle bytes are kept, not just up to the first NUL, so tests can
    // see what the control left past the text.
    call.file = QByteArray(record.lpstrFile, record.nMaxFile);
    call.fileTitle = QByteArray(record.lpstrFileTitle, record.nMaxFileTitle);
    call.initialDir = bytes(record.lpstrInitialDir);
    call.title = bytes(record.lpstrTitle);
    call.defaultExt = bytes(record.lpstrDefExt);
    fileDialogs.push_back(call);
    // The answer runs after the capture, so whatever it writes into the buffers does not show in
    // the recorded call.
    return answerFileDialog ? answerFileDialog(record) : 0;
}

std::int32_t RecordingDialogPlatform::GetOpenFileNameA(OPENFILENAME& record)
{
    return recordFileDialog(record, false);
}

std::int32_t RecordingDialogPlatform::GetSaveFileNameA(OPENFILENAME& record)
{
    return recordFileDialog(record, true);
}

std::int32_t RecordingDialogPlatform::ChooseColorA(CHOOSECOLOR& record)
{
    ColorDialogCall call;
    call.record = record;
    // Exactly CustomColorCount colors are read from lpCustColors, so the control must pass an
    // array at least that long.
    std::memcpy(call.customColors.data(), record.lpCustColors, sizeof call.customColors);
    colorDialogs.push_back(call);
    return answerColorDialog ? answerColorDialog(record) : 0;
}

std::int32_t RecordingDialogPlatform::ChooseFontA(CHOOSEFONT& record)
{
    // lpLogFont is dereferenced, so the control must set it before calling ChooseFontA.
    fontDialogs.push_back({record, *record.lpLogFont, bytes(record.lpTemplateName), bytes(record.lpszStyle)});
    return answerFontDialog ? answerFontDialog(record) : 0;
}

std::int32_t RecordingDialogPlatform::PrintDlgA(PRINTDLG& record)
{
    // The blocks are read as they are before the answer runs; an answer that replaces them through
    // memory leaves this entry unchanged.
    printDialogs.push_back({record, memory.bytes(record.hDevMode), memory.bytes(record.hDevNames)});
    return answerPrintDialog ? answerPrintDialog(record) : 0;
}

std::int32_t RecordingDialogPlatform::MessageBoxA(HWND owner, const char* text, const char* caption, std::uint32_t style)
{
    messageBoxes.push_back({owner, bytes(text), bytes(caption), style});
    return 1;
}

std::int32_t RecordingDialogPlatform::SHFindFiles(std::int32_t folder, std::int32_t savedSearch)
{
    findFiles.push_back({folder, savedSearch});
    return 1;
}

std::int32_t RecordingDialogPlatform::WinHelpA(HWND owner, const char* helpFile, std::uint32_t command,
                                               std::uint32_t data)
{
    helpCalls.push_back({owner, bytes(helpFile), command, data});
    return helpResult;
}

namespace {

QString quoted(const char* text)
{
    // Keeps a null pointer apart from an empty text: null logs as null, an empty text as [], and
    // "Go" as [Go].
    return text ? QLatin1Char('[') + QString::fromLatin1(text) + QLatin1Char(']') : QStringLiteral("null");
}

} // namespace

std::int32_t RecordingDialogPlatform::RunFileDlg(HWND owner, HICON icon, const char* directory, const char* title,
                                                 const char* prompt, std::uint32_t flags)
{
    // The three texts fill %3 to %5 in one arg call, and icon is written in hex after the 0x
    // already in the pattern.
    systemCalls.append(QStringLiteral("RunFileDlg(%1,0x%2,%3,%4,%5,%6)")
                           .arg(owner)
                           .arg(icon, 0, 16)
                           .arg(quoted(directory), quoted(title), quoted(prompt))
                           .arg(flags));
    return 1;
}

std::int32_t RecordingDialogPlatform::RestartDialog(HWND owner, const char* reason, std::uint32_t flags)
{
    systemCalls.append(QStringLiteral("RestartDialog(%1,%2,%3)").arg(owner).arg(quoted(reason)).arg(flags));
    return 1;
}

std::int32_t RecordingDialogPlatform::ExitWindowsDialog(HWND owner)
{
    systemCalls.append(QStringLiteral("ExitWindowsDialog(%1)").arg(owner));
    return 1;
}

std::uint32_t RecordingDialogPlatform::SHFormatDrive(HWND owner, std::uint32_t drive, std::uint32_t formatId,
                                                    std::uint32_t options)
{
    systemCalls.append(QStringLiteral("SHFormatDrive(%1,%2,%3,%4)").arg(owner).arg(drive).arg(formatId).arg(options));
    return formatResult;
}

std::int32_t RecordingDialogPlatform::SHObjectProperties(HWND owner, std::uint32_t type, const char* name,
                                                         const char* page)
{
    systemCalls.append(
        QStringLiteral("SHObjectProperties(%1,%2,%3,%4)").arg(owner).arg(type).arg(quoted(name), quoted(page)));
    return 1;
}

std::uint32_t RecordingDialogPlatform::WinExec(const char* commandLine, std::uint32_t showCommand)
{
    systemCalls.append(QStringLiteral("WinExec(%1,%2)").arg(quoted(commandLine)).arg(showCommand));
    return launchResult;
}

HGLOBAL RecordingDialogPlatform::GlobalAlloc(std::uint32_t flags, std::uint32_t size)
{
    calls.append(QStringLiteral("GlobalAlloc(0x%1,%2)").arg(flags, 0, 16).arg(size));
    // The call is logged even when globalAllocFails makes it answer 0, so tests can see the
    // attempt.
    return globalAllocFails ? 0 : memory.alloc(flags, size);
}

void* RecordingDialogPlatform::GlobalLock(HGLOBAL block)
{
    calls.append(QStringLiteral("GlobalLock(%1)").arg(block));
    return memory.lock(block);
}

std::int32_t RecordingDialogPlatform::GlobalUnlock(HGLOBAL block)
{
    calls.append(QStringLiteral("GlobalUnlock(%1)").arg(block));
    return memory.unlock(block);
}

HGLOBAL RecordingDialogPlatform::GlobalFree(HGLOBAL block)
{
    calls.append(QStringLiteral("GlobalFree(%1)").arg(block));
    return memory.free(block);
}

HDC RecordingDialogPlatform::GetDC(HWND window)
{
    calls.append(QStringLiteral("GetDC(%1)").arg(window));
    // Each call answers a new handle: 0x100 first, then 0x101.
    return nextDc_++;
}

std::int32_t RecordingDialogPlatform::ReleaseDC(HWND window, HDC dc)
{
    calls.append(QStringLiteral("ReleaseDC(%1,%2)").arg(window).arg(dc));
    return 1;
}

std::int32_t RecordingDialogPlatform::GetDeviceCaps(HDC dc, std::int32_t index)
{
    calls.append(QStringLiteral("GetDeviceCaps(%1,%2)").arg(dc).arg(index));
    // Only LOGPIXELSY is answered; every other index gives 0.
    return index == LOGPIXELSY ? pixelsPerInch : 0;
}

HFONT RecordingDialogPlatform::CreateFontIndirectA(const LOGFONT& font)
{
    calls.append(QStringLiteral("CreateFontIndirectA"));
    createdFonts.push_back(font);
    return fontToCreate;
}

HGDIOBJ RecordingDialogPlatform::SelectObject(HDC dc, HGDIOBJ object)
{
    calls.append(QStringLiteral("SelectObject(%1,%2)").arg(dc).arg(object));
    return 0;
}

std::int32_t RecordingDialogPlatform::DeleteObject(HGDIOBJ object)
{
    calls.append(QStringLiteral("DeleteObject(%1)").arg(object));
    return 1;
}

std::int32_t RecordingDialogPlatform::GetTextFaceA(HDC dc, std::int32_t count, char* faceName)
{
    calls.append(QStringLiteral("GetTextFaceA(%1,%2)").arg(dc).arg(count));
    // At most count - 1 bytes fit before the NUL; with count 5 and "DejaVu Sans" it writes "Deja"
    // and a NUL and answers 4.
    const QByteArray face = textFace.left(count - 1);
    std::memcpy(faceName, face.constData(), size_t(face.size()));
    faceName[face.size()] = '\0';
    return std::int32_t(face.size());
}

std::function<std::int32_t(OPENFILENAME&)> RecordingDialogPlatform::confirmFile(const QByteArray& file,
                                                                                const QByteArray& title)
{
    // Only the given bytes are written, so any terminating NUL must be part of file or title or
    // already be in the buffer; file and title are captured by value, so the answer outlives its
    // arguments.
    return [file, title](OPENFILENAME& record) {
        std::memcpy(record.lpstrFile, file.constData(), size_t(file.size()));
        std::memcpy(record.lpstrFileTitle, title.constData(), size_t(title.size()));
        return 1;
    };
}

std::int32_t RecordingDialogPlatform::PickIconDlg(HWND owner, char* path, std::uint32_t pathSize, std::int32_t* index)
{
    // MAX_PATH bytes are read from path whatever pathSize says, and index is dereferenced, so both
    // must be valid.
    pickIconDialogs.push_back({owner, QByteArray(path, MAX_PATH), pathSize, *index});
    return answerPickIcon ? answerPickIcon(path, index) : 0;
}

std::uint32_t RecordingDialogPlatform::ExtractIconExA(const char* file, std::int32_t index, HICON* large, HICON* small,
                                                      std::uint32_t count)
{
    iconCalls.append(QStringLiteral("ExtractIconExA(%1,%2,%3)").arg(QString::fromUtf8(file)).arg(index).arg(count));
    // With iconsExtracted set to 0, the caller's handles are left untouched and 0 is answered.
    if (iconsExtracted > 0) {
        *large = largeIcon;
        *small = smallIcon;
    }
    return iconsExtracted;
}

HICON RecordingDialogPlatform::CopyIcon(HICON icon)
{
    iconCalls.append(QStringLiteral("CopyIcon(0x%1)").arg(icon, 0, 16));
    // The copy differs from the original by CopyOffset, so 0x7100 becomes 0x17100 and DestroyIcon
    // lines show which of the two was destroyed.
    return icon + CopyOffset;
}

std::int32_t RecordingDialogPlatform::DestroyIcon(HICON icon)
{
    iconCalls.append(QStringLiteral("DestroyIcon(0x%1)").arg(icon, 0, 16));
    return 1;
}

std::int32_t RecordingDialogPlatform::ShellAboutA(HWND owner, const char* app, const char* other, HICON icon)
{
    aboutBoxes.push_back({owner, bytes(app), bytes(other), icon});
    return 1;
}

PIDLIST RecordingDialogPlatform::SHBrowseForFolderA(BROWSEINFO& record)
{
    folderDialogs.push_back({record, bytes(record.lpszTitle)});
    return chosenItem;
}

// The buffer's bytes on entry are logged by what they hold: their count and
// whether every one of them is NUL.
std::int32_t RecordingDialogPlatform::SHGetPathFromIDListA(PIDLIST item, char* path)
{
    // The buffer is read as MAX_PATH bytes, so the logged count is always MAX_PATH, and only its
    // content decides between NUL and other.
    const QByteArray buffer(path, MAX_PATH);
    shellCalls.append(QStringLiteral("SHGetPathFromIDListA(0x%1,%2 %3)")
                          .arg(item, 0, 16)
                          .arg(buffer.size())
                          .arg(buffer.count('\0') == buffer.size() ? u"NUL"_qs : u"other"_qs));
    // An empty chosenPath answers 0 and leaves the buffer as it was.
    if (chosenPath.isEmpty())
        return 0;
    // The extra byte is the NUL that QByteArray keeps past its end, so the path arrives
    // terminated.
    std::memcpy(path, chosenPath.constData(), size_t(chosenPath.size()) + 1);
    return 1;
}

PIDLIST RecordingDialogPlatform::IDListFromPath(const char* path)
{
    shellCalls.append(QStringLiteral("IDListFromPath(%1)").arg(QString::fromUtf8(bytes(path))));
    // rootItem is answered whatever the path is, and a null path logs as IDListFromPath().
    return rootItem;
}

void RecordingDialogPlatform::CoTaskMemFree(PIDLIST item)
{
    // The call is only logged; nothing is freed.
    shellCalls.append(QStringLiteral("CoTaskMemFree(0x%1)").arg(item, 0, 16));
}
