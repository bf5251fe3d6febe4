#pragma once

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/dialogs/GlobalMemory.h"
#include "platform/pendrix/dialogs/HandleTable.h"
#include "platform/pendrix/dialogs/HelpService.h"

#include <QFont>
#include <QString>
#include <QPointer>
#include <QWidget>

namespace Pendrix {

class PrinterSettingsBlock;

// The dialog services on Qt: Qt's own (non-native) file, colour, font and
// print dialogs and message boxes, modal to the owner window the record
// names; device contexts, fonts and global memory kept in handle tables of
// this object; the printers of the thread's print system.
class PENDRIX_EXPORT QtDialogPlatform : public DialogPlatform {
public:
    QtDialogPlatform();
    ~QtDialogPlatform() override;

    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override;
    std::int32_t GetSaveFileNameA(OPENFILENAME& record) override;
    std::int32_t ChooseColorA(CHOOSECOLOR& record) override;
    std::int32_t ChooseFontA(CHOOSEFONT& record) override;
    std::int32_t PrintDlgA(PRINTDLG& record) override;
    std::int32_t MessageBoxA(HWND owner, const char* text, const char* caption, std::uint32_t style) override;

    HGLOBAL GlobalAlloc(std::uint32_t flags, std::uint32_t bytes) override;
    void* GlobalLock(HGLOBAL block) override;
    std::int32_t GlobalUnlock(HGLOBAL block) override;
    HGLOBAL GlobalFree(HGLOBAL block) override;
    Printers& RunTimePrinters() override;

    HDC GetDC(HWND window) override;
    std::int32_t ReleaseDC(HWND window, HDC dc) override;
    std::int32_t GetDeviceCaps(HDC dc, std::int32_t index) override;
    HFONT CreateFontIndirectA(const LOGFONT& font) override;
    HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) override;
    std::int32_t DeleteObject(HGDIOBJ object) override;
    std::int32_t GetTextFaceA(HDC dc, std::int32_t count, char* faceName) override;

    HINSTANCE LibraryInstance() override;
    QString LibraryFolder() override;

    // The icon picker, icons and about box (QtShellIcons.cpp).
    //@{
    std::int32_t PickIconDlg(HWND owner, char* path, std::uint32_t pathSize, std::int32_t* index) override;
    std::uint32_t ExtractIconExA(const char* file, std::int32_t index, HICON* large, HICON* small,
                                 std::uint32_t count) override;
    HICON CopyIcon(HICON icon) override;
    std::int32_t DestroyIcon(HICON icon) override;
    std::int32_t ShellAboutA(HWND owner, const char* app, const char* other, HICON icon) override;
    //@}
    // Folders and files are browsed in Qt's folder chooser; printers (the
    // print system's) and computers (this machine, by its host name) are
    // picked from a list and have no file-system path.
    PIDLIST SHBrowseForFolderA(BROWSEINFO& record) override;
    std::int32_t SHGetPathFromIDListA(PIDLIST item, char* path) override;
    PIDLIST IDListFromPath(const char* path) override;
    void CoTaskMemFree(PIDLIST item) override;
    std::int32_t SHFindFiles(std::int32_t folder, std::int32_t savedSearch) override;
    std::int32_t WinHelpA(HWND owner, const char* helpFile, std::uint32_t command, std::uint32_t data) override;

    // The run dialog and the desktop's launcher (QtShellRun.cpp).
    //@{
    std::int32_t RunFileDlg(HWND owner, HICON icon, const char* directory, const char* title, const char* prompt,
                            std::uint32_t flags) override;
    std::uint32_t WinExec(const char* commandLine, std::uint32_t showCommand) override;
    //@}
    // Ending the session through the login manager (QtShellSession.cpp).
    //@{
    std::int32_t RestartDialog(HWND owner, const char* reason, std::uint32_t flags) override;
    std::int32_t ExitWindowsDialog(HWND owner) override;
    //@}
    // Formatting removable drives through the disk manager (QtShellFormat.cpp).
    std::uint32_t SHFormatDrive(HWND owner, std::uint32_t drive, std::uint32_t formatId,
                                std::uint32_t options) override;
    // Property sheets of files, printers and the system (QtShellProperties.cpp).
    std::int32_t SHObjectProperties(HWND owner, std::uint32_t type, const char* name, const char* page) override;

private:
    // A device context stands for its window (none: the screen) and the
    // font selected into it (0: the application's font); a printer's names
    // its printer, and may serve for information only.
    struct DeviceContext {
        QPointer<QWidget> window;
        HFONT font = 0;
        QString printer;
        bool informationOnly = false;
    };

    QWidget* windowOf(HDC dc);
    QByteArray namesOf(const QString& printer);
    static std::int32_t printerCaps(const QString& printer, std::int32_t index);
    void answerPrintDialog(PRINTDLG& record, const PrinterSettingsBlock& settings, const QString& printer);

    // An item of the folder-browse dialog: its path, or for an item
    // outside the file system only its name.
    struct ShellItem {
        QString path;
        QString name;
    };

    PIDLIST chooseItem(const BROWSEINFO& record, const QStringList& names, QWidget* owner);
    PIDLIST answerItem(const BROWSEINFO& record, ShellItem item);
    QStringList printerNames();

    HandleTable<QString> modules_{0x00010000};
    HandleTable<DeviceContext> contexts_{0x01000000};
    HandleTable<QFont> fonts_{0x02000000};
    HandleTable<ShellItem> items_{0x03000000};
    GlobalMemory memory_;
    HINSTANCE library_ = 0;
    HelpService help_;
};

} // namespace Pendrix
