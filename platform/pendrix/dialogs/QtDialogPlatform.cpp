/*
 * Implements the dialog platform on Qt. Each dialog call finds the owner widget from the record's
 * window handle and runs a modal Qt dialog. On acceptance it writes the answer into the caller's
 * record and returns 1; on cancel it returns 0. Device contexts, fonts, shell items and the module
 * path live in handle tables of this object, each numbered from its own base. Global memory lives
 * in memory_, which also holds the print dialog's settings and names blocks. GetDC, SelectObject,
 * GetTextFaceA and GetDeviceCaps work together through the context table.
 */
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/ColorDialog.h"
#include "platform/pendrix/dialogs/ColorRef.h"
#include "platform/pendrix/dialogs/FileDialogAnswer.h"
#include "platform/pendrix/dialogs/FileNameDialog.h"
#include "platform/pendrix/dialogs/FindFilesWindow.h"
#include "platform/pendrix/dialogs/FolderDialog.h"
#include "platform/pendrix/dialogs/ItemChoiceDialog.h"
#include "platform/pendrix/dialogs/FontColorDialog.h"
#include "platform/pendrix/dialogs/LogFontMapping.h"
#include "platform/pendrix/dialogs/MessageBox.h"
#include "platform/pendrix/dialogs/OwnerWindow.h"
#include "platform/pendrix/dialogs/PendrixModule.h"
#include "platform/pendrix/dialogs/PrintDialog.h"
#include "platform/pendrix/printing/PrintSystem.h"
#include "dialogs/PrinterNamesBlock.h"
#include "pendrix/DialogError.h"
#include "pendrix/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPrinter>
#include <QSysInfo>
#include <cmath>

namespace Pendrix {

namespace {

std::int32_t runFileDialog(OPENFILENAME& record, QFileDialog::AcceptMode mode)
{
    FileNameDialog dialog(record, mode, OwnerWindow::find(record.hwndOwner));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const QStringList files = dialog.selectedFiles();
    // If the answer cannot be written into the record, the call counts as a cancel and the current
    // folder is left alone.
    if (!FileDialogAnswer::write(record, files, dialog.openReadOnly()))
        return 0;
    // The platform moves the process into the chosen folder unless told not to.
    if (!(record.Flags & OpenFileNameFlag::NoChangeDir))
        QDir::setCurrent(QFileInfo(files.first()).absolutePath());
    return 1;
}

// The font record's height is in whole pixels, too coarse for the size in
// tenths of a point the record also carries: 10 pt at 96 dpi is 13 px,
// which reads back as 9.75 pt. The tenths count wherever the height is
// what they round to.
QFont startingFont(const CHOOSEFONT& record, int pixelsPerInch)
{
    QFont font = LogFontMapping::toFont(*record.lpLogFont, pixelsPerInch);
    // With iPointSize 100 at 96 dpi, points is 10 and pixels is 13.33. A height of -13 is 0.33
    // away, so 10 pt is kept rather than 9.75. A height of -16 is 2.67 away, so the height decides
    // instead. abs allows for negative heights.
    const double points = record.iPointSize / 10.0;
    const double pixels = points * pixelsPerInch / 72.0;
    if (record.iPointSize > 0 && std::abs(pixels - std::abs(double(record.lpLogFont->lfHeight))) <= 0.5)
        font.setPointSizeF(points);
    return font;
}

} // namespace

QtDialogPlatform::QtDialogPlatform() = default;
QtDialogPlatform::~QtDialogPlatform() = default;

std::int32_t QtDialogPlatform::GetOpenFileNameA(OPENFILENAME& record)
{
    return runFileDialog(record, QFileDialog::AcceptOpen);
}

std::int32_t QtDialogPlatform::GetSaveFileNameA(OPENFILENAME& record)
{
    return runFileDialog(record, QFileDialog::AcceptSave);
}

std::int32_t QtDialogPlatform::ChooseColorA(CHOOSECOLOR& record)
{
    ColorDialog dialog(record, OwnerWindow::find(record.hwndOwner));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The custom colours are copied back into the record's array as well as the chosen colour.
    record.rgbResult = ColorRef::fromColor(dialog.selectedColor());
    ColorDialog::readCustomColors(record.lpCustColors);
    return 1;
}

std::int32_t QtDialogPlatform::ChooseFontA(CHOOSEFONT& record)
{
    // The resolution comes from the window of the record's device context, or from the primary
    // screen when the context is unknown or names no window. The same value converts the font in
    // both directions.
    const int pixelsPerInch = OwnerWindow::pixelsPerInch(windowOf(record.hDC), Qt::Vertical);
    const bool effects = record.Flags & ChooseFontFlag::Effects;
    FontColorDialog dialog(OwnerWindow::find(record.hwndOwner));
    // A starting font is set only when the record has a font and asks for it with InitToLogFont.
    if (record.lpLogFont && (record.Flags & ChooseFontFlag::InitToLogFont))
        dialog.setCurrentFont(startingFont(record, pixelsPerInch));
    dialog.setColor(ColorRef::toColor(record.rgbColors));
    dialog.setEffectsShown(effects);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const QFont font = dialog.currentFont();
    if (record.lpLogFont)
        LogFontMapping::write(*record.lpLogFont, font, pixelsPerInch);
    // The size is stored in tenths of a point, so 10.5 pt becomes 105.
    record.iPointSize = std::int32_t(std::lround(font.pointSizeF() * 10));
    // The colour is written back only with Effects, the same flag that decides whether the colour
    // choice is shown.
    if (effects)
        record.rgbColors = ColorRef::fromColor(dialog.color());
    record.nFontType = LogFontMapping::fontType(font);
    return 1;
}

std::int32_t QtDialogPlatform::PrintDlgA(PRINTDLG& record)
{
    PrintDialog dialog(record, memory_.bytes(record.hDevMode), memory_.bytes(record.hDevNames),
                       OwnerWindow::find(record.hwndOwner));
    // On cancel, the record's blocks stay as they were.
    if (dialog.dialog().exec() != QDialog::Accepted)
        return 0;
    answerPrintDialog(record, dialog.answer(), dialog.printerName());
    return 1;
}

// The answer comes in new blocks, as the platform's dialog may move them.
void QtDialogPlatform::answerPrintDialog(PRINTDLG& record, const PrinterSettingsBlock& settings,
                                         const QString& printer)
{
    // The old blocks are freed and new ones take their handles, so the caller must use the handles
    // in the record afterwards.
    memory_.free(record.hDevMode);
    memory_.free(record.hDevNames);
    record.hDevMode = memory_.allocWith(settings.bytes());
    record.hDevNames = memory_.allocWith(namesOf(printer));
    if (record.Flags & (PrintDlgFlag::ReturnDC | PrintDlgFlag::ReturnIC)) {
        // ReturnIC without ReturnDC gives an information-only context. In either case the context
        // has no window, so GetDeviceCaps answers from the printer.
        const bool informationOnly = !(record.Flags & PrintDlgFlag::ReturnDC);
        record.hDC = contexts_.add(DeviceContext{nullptr, 0, printer, informationOnly});
    }
}

// The names of an installed printer; a printer that cannot tell its
// driver or port leaves them empty.
QByteArray QtDialogPlatform::namesOf(const QString& printer)
{
    QString driver, port;
    // The loop goes on after a match, so the last printer with that name gives the driver and
    // port. A printer that throws DialogError is skipped on its own.
    for (const Printer* installed : RunTimePrinters().installed()) {
        try {
            if (installed->DeviceName() != printer)
                continue;
            driver = installed->DriverName();
            port = installed->Port();
        } catch (const DialogError&) {
        }
    }
    return PrinterNamesBlock::build(driver, printer, port);
}

std::int32_t QtDialogPlatform::MessageBoxA(HWND owner, const char* text, const char* caption, std::uint32_t style)
{
    return MessageBox::show(OwnerWindow::find(owner), ByteText::decode(QByteArray(text)),
                            ByteText::decode(QByteArray(caption)), style);
}

// Global memory calls go straight to memory_, the same store that holds the print dialog's blocks.
HGLOBAL QtDialogPlatform::GlobalAlloc(std::uint32_t flags, std::uint32_t bytes)
{
    return memory_.alloc(flags, bytes);
}

void* QtDialogPlatform::GlobalLock(HGLOBAL block)
{
    return memory_.lock(block);
}

std::int32_t QtDialogPlatform::GlobalUnlock(HGLOBAL block)
{
    return memory_.unlock(block);
}

HGLOBAL QtDialogPlatform::GlobalFree(HGLOBAL block)
{
    return memory_.free(block);
}

Printers& QtDialogPlatform::RunTimePrinters()
{
    return PrintSystem::forThisThread();
}

// A number that names no window of this application (0 among them) gets
// a context of the screen, so that a foreign owner still yields the
// screen's resolution rather than none.
HDC QtDialogPlatform::GetDC(HWND window)
{
    // The window is held by a QPointer. If it is destroyed, the context falls back to the screen.
    return contexts_.add(DeviceContext{OwnerWindow::find(window), 0, {}, false});
}

std::int32_t QtDialogPlatform::ReleaseDC(HWND, HDC dc)
{
    // An unknown context gives 0. The window argument is not checked.
    return contexts_.remove(dc) ? 1 : 0;
}

QWidget* QtDialogPlatform::windowOf(HDC dc)
{
    const DeviceContext* context = contexts_.find(dc);
    return context ? context->window.data() : nullptr;
}

std::int32_t QtDialogPlatform::GetDeviceCaps(HDC dc, std::int32_t index)
{
    const DeviceContext* context = contexts_.find(dc);
    if (!context)
        return 0;
    // A printer's context answers from the printer. Any other context answers only LOGPIXELSX and
    // LOGPIXELSY, and every other index gives 0.
    if (!context->printer.isEmpty())
        return printerCaps(context->printer, index);
    switch (index) {
    case LOGPIXELSX:
        return OwnerWindow::pixelsPerInch(windowOf(dc), Qt::Horizontal);
    case LOGPIXELSY:
        return OwnerWindow::pixelsPerInch(windowOf(dc), Qt::Vertical);
    default:
        return 0;
    }
}

// A printer's context reports the resolution its jobs print at.
std::int32_t QtDialogPlatform::printerCaps(const QString& printer, std::int32_t index)
{
    if (index != LOGPIXELSX && index != LOGPIXELSY)
        return 0;
    // The printer's high-resolution job reports one resolution, which is used for both directions.
    QPrinter job(QPrinter::HighResolution);
    job.setPrinterName(printer);
    return job.resolution();
}

HFONT QtDialogPlatform::CreateFontIndirectA(const LOGFONT& font)
{
    // Fonts made here use the primary screen's vertical resolution, whatever context they are
    // later selected into.
    return fonts_.add(LogFontMapping::toFont(font, OwnerWindow::pixelsPerInch(nullptr, Qt::Vertical)));
}

HGDIOBJ QtDialogPlatform::SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* context = contexts_.find(dc);
    // Only fonts in this object's table can be selected. Anything else gives 0 and leaves the
    // context unchanged. On success the previous font is returned, which is 0 if none was
    // selected.
    if (!context || !fonts_.find(object))
        return 0;
    const HGDIOBJ previous = context->font;
    context->font = object;
    return previous;
}

std::int32_t QtDialogPlatform::DeleteObject(HGDIOBJ object)
{
    // A context still holding a deleted font falls back to the application's font in GetTextFaceA.
    return fonts_.remove(object) ? 1 : 0;
}

// The face is the family of the font the system really uses for the
// selected one, which may differ from the family asked for.
std::int32_t QtDialogPlatform::GetTextFaceA(HDC dc, std::int32_t count, char* faceName)
{
    const DeviceContext* context = contexts_.find(dc);
    if (!context || !faceName || count <= 0)
        return 0;
    const QFont* selected = fonts_.find(context->font);
    const QString family = QFontInfo(selected ? *selected : QApplication::font()).family();
    // This leaves room for count - 1 bytes plus the NUL, so count 1 yields an empty face. The
    // return value counts the bytes without the NUL.
    const QByteArray face = ByteText::encodeFitting(family, count - 1);
    ByteText::copyWithNul(face, faceName, count);
    return std::int32_t(face.size());
}

HINSTANCE QtDialogPlatform::LibraryInstance()
{
    // The module handle is made on the first call, and the same handle is returned afterwards.
    if (!library_)
        library_ = modules_.add(PendrixModule::filePath());
    return library_;
}

QString QtDialogPlatform::LibraryFolder()
{
    return PendrixModule::folder();
}

PIDLIST QtDialogPlatform::SHBrowseForFolderA(BROWSEINFO& record)
{
    QWidget* owner = OwnerWindow::find(record.hwndOwner);
    // Printers are checked before computers, so a record with both flags gets the printer list.
    if (record.ulFlags & BrowseInfoFlag::BrowseForPrinter)
        return chooseItem(record, printerNames(), owner);
    if (record.ulFlags & BrowseInfoFlag::BrowseForComputer)
        return chooseItem(record, {QSysInfo::machineHostName()}, owner);
    // The root is a handle from this object's items. An unknown root starts the chooser with no
    // folder.
    const ShellItem* root = items_.find(record.pidlRoot);
    FolderDialog dialog(record, root ? root->path : QString(), owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    const QString path = dialog.selectedFiles().first();
    // The item's name is the last component of the path.
    return answerItem(record, ShellItem{path, QFileInfo(path).fileName()});
}

PIDLIST QtDialogPlatform::chooseItem(const BROWSEINFO& record, const QStringList& names, QWidget* owner)
{
    const QString prompt = record.lpszTitle ? ByteText::decode(QByteArray(record.lpszTitle)) : QString();
    ItemChoiceDialog dialog(prompt, prompt, names, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return 0;
    // Items picked from a list have no path, so SHGetPathFromIDListA gives 0 for them.
    return answerItem(record, ShellItem{QString(), dialog.chosen()});
}

// The record's display-name buffer, when it has one, receives the item's name.
PIDLIST QtDialogPlatform::answerItem(const BROWSEINFO& record, ShellItem item)
{
    if (record.pszDisplayName)
        ByteText::copyWithNul(ByteText::encodeFitting(item.name, MAX_PATH - 1), record.pszDisplayName, MAX_PATH);
    // The handle stays valid until CoTaskMemFree removes it.
    return items_.add(std::move(item));
}

// A printer that cannot tell its name is left out.
QStringList QtDialogPlatform::printerNames()
{
    QStringList names;
    for (const Printer* installed : RunTimePrinters().installed()) {
        try {
            names.append(installed->DeviceName());
        } catch (const DialogError&) {
        }
    }
    return names;
}

std::int32_t QtDialogPlatform::SHGetPathFromIDListA(PIDLIST item, char* path)
{
    const ShellItem* found = items_.find(item);
    if (!path)
        return 0;
    // The buffer is emptied before the remaining checks, so any later failure leaves an empty
    // string.
    path[0] = '\0';
    if (!found || found->path.isEmpty())
        return 0;
    // The answer follows whether copyWithNul managed to copy the encoded path into a MAX_PATH
    // buffer.
    return ByteText::copyWithNul(ByteText::encode(found->path), path, MAX_PATH) ? 1 : 0;
}

PIDLIST QtDialogPlatform::IDListFromPath(const char* path)
{
    // A null or empty path gives no item.
    if (!path || !*path)
        return 0;
    const QString decoded = ByteText::decode(QByteArray(path));
    return items_.add(ShellItem{decoded, QFileInfo(decoded).fileName()});
}

void QtDialogPlatform::CoTaskMemFree(PIDLIST item)
{
    items_.remove(item);
}

// Identifier lists are not offered by this layer, so the window always
// starts afresh in the home folder.
std::int32_t QtDialogPlatform::SHFindFiles(std::int32_t, std::int32_t)
{
    // The window is shown without an owner and is not kept by this object, and the call returns at
    // once.
    auto* window = new FindFilesWindow(QDir::toNativeSeparators(QDir::homePath()));
    window->show();
    return 1;
}

// Help windows stand beside the application's, so the owner is not used.
std::int32_t QtDialogPlatform::WinHelpA(HWND, const char* helpFile, std::uint32_t command, std::uint32_t data)
{
    // The help file's name is decoded from the platform's bytes before help_ runs the command.
    return help_.run(ByteText::decode(QByteArray(helpFile)), command, data);
}

} // namespace Pendrix
