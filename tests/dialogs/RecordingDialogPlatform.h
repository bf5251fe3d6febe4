#pragma once

#include "TestPrinters.h"
#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/dialogs/GlobalMemory.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Stands in for the dialog services: keeps a copy of every record the
// control hands over, with the texts its pointers reach at that moment, logs
// every other service call, and answers as the test has set it up. Dialogs
// answer 0 (cancel) unless told otherwise.
class RecordingDialogPlatform : public Pendrix::DialogPlatform {
public:
    struct FileDialogCall {
        bool save = false;
        Pendrix::OPENFILENAME record;
        QByteArray filter;      // through the double NUL after the last item
        QByteArray file;        // all nMaxFile bytes
        QByteArray fileTitle;   // all nMaxFileTitle bytes
        QByteArray initialDir;
        QByteArray title;
        QByteArray defaultExt;
    };
    struct ColorDialogCall {
        Pendrix::CHOOSECOLOR record;
        std::array<Pendrix::COLORREF, Pendrix::CustomColorCount> customColors{};
    };
    struct FontDialogCall {
        Pendrix::CHOOSEFONT record;
        Pendrix::LOGFONT font;
        QByteArray templateName;
        QByteArray style;
    };

    struct PrintDialogCall {
        Pendrix::PRINTDLG record;
        QByteArray settings;    // the block hDevMode held
        QByteArray names;       // the block hDevNames held
    };
    struct FindFilesCall {
        std::int32_t folder = -1;
        std::int32_t savedSearch = -1;
    };
    struct HelpCall {
        Pendrix::HWND owner = 0;
        QByteArray helpFile;
        std::uint32_t command = 0;
        std::uint32_t data = 0;
    };
    struct MessageBoxCall {
        Pendrix::HWND owner = 0;
        QByteArray text;
        QByteArray caption;
        std::uint32_t style = 0;
    };
    struct FolderBrowseCall {
        Pendrix::BROWSEINFO record;
        QByteArray title;
    };

    std::int32_t GetOpenFileNameA(Pendrix::OPENFILENAME& record) override;
    std::int32_t GetSaveFileNameA(Pendrix::OPENFILENAME& record) override;
    std::int32_t ChooseColorA(Pendrix::CHOOSECOLOR& record) override;
    std::int32_t ChooseFontA(Pendrix::CHOOSEFONT& record) override;
    std::int32_t PrintDlgA(Pendrix::PRINTDLG& record) override;
    std::int32_t MessageBoxA(Pendrix::HWND owner, const char* text, const char* caption, std::uint32_t style) override;
    Pendrix::HGLOBAL GlobalAlloc(std::uint32_t flags, std::uint32_t bytes) override;
    void* GlobalLock(Pendrix::HGLOBAL block) override;
    std::int32_t GlobalUnlock(Pendrix::HGLOBAL block) override;
    Pendrix::HGLOBAL GlobalFree(Pendrix::HGLOBAL block) override;
    Pendrix::Printers& RunTimePrinters() override { return printers; }
    Pendrix::HDC GetDC(Pendrix::HWND window) override;
    std::int32_t ReleaseDC(Pendrix::HWND window, Pendrix::HDC dc) override;
    std::int32_t GetDeviceCaps(Pendrix::HDC dc, std::int32_t index) override;
    Pendrix::HFONT CreateFontIndirectA(const Pendrix::LOGFONT& font) override;
    Pendrix::HGDIOBJ SelectObject(Pendrix::HDC dc, Pendrix::HGDIOBJ object) override;
    std::int32_t DeleteObject(Pendrix::HGDIOBJ object) override;
    std::int32_t GetTextFaceA(Pendrix::HDC dc, std::int32_t count, char* faceName) override;
    Pendrix::HINSTANCE LibraryInstance() override { return libraryInstance; }
    QString LibraryFolder() override { return libraryFolder; }
    Pendrix::PIDLIST SHBrowseForFolderA(Pendrix::BROWSEINFO& record) override;
    std::int32_t SHGetPathFromIDListA(Pendrix::PIDLIST item, char* path) override;
    Pendrix::PIDLIST IDListFromPath(const char* path) override;
    void CoTaskMemFree(Pendrix::PIDLIST item) override;

    struct PickIconCall {
        Pendrix::HWND owner = 0;
        QByteArray path;    // MAX_PATH bytes from the buffer
        std::uint32_t pathSize = 0;
        std::int32_t index = 0;
    };
    struct AboutCall {
        Pendrix::HWND owner = 0;
        QByteArray app;
        QByteArray other;
        Pendrix::HICON icon = 0;
    };
    std::int32_t PickIconDlg(Pendrix::HWND owner, char* path, std::uint32_t pathSize, std::int32_t* index) override;
    std::uint32_t ExtractIconExA(const char* file, std::int32_t index, Pendrix::HICON* large, Pendrix::HICON* small,
                                 std::uint32_t count) override;
    Pendrix::HICON CopyIcon(Pendrix::HICON icon) override;
    std::int32_t DestroyIcon(Pendrix::HICON icon) override;
    std::int32_t ShellAboutA(Pendrix::HWND owner, const char* app, const char* other, Pendrix::HICON icon) override;

    std::vector<PickIconCall> pickIconDialogs;
    std::vector<AboutCall> aboutBoxes;
    // Answers the icon picker; it may write the buffer and the index.
    std::function<std::int32_t(char* path, std::int32_t* index)> answerPickIcon;
    // What ExtractIconExA answers: how many icons, and their handles.
    std::uint32_t iconsExtracted = 1;
    Pendrix::HICON largeIcon = 0x7100;
    Pendrix::HICON smallIcon = 0x7200;
    // CopyIcon answers the icon it copies plus this.
    static constexpr Pendrix::HICON CopyOffset = 0x10000;
    // The icon services in call order, e.g. "ExtractIconExA(/a.ico,2,1)".
    QStringList iconCalls;

    std::int32_t SHFindFiles(std::int32_t folder, std::int32_t savedSearch) override;
    std::int32_t WinHelpA(Pendrix::HWND owner, const char* helpFile, std::uint32_t command,
                          std::uint32_t data) override;

    // The system services: each call as a line of its name and arguments,
    // texts in brackets, e.g. "RunFileDlg(7,0x7100,null,[Title],[Prompt],5)".
    std::int32_t RunFileDlg(Pendrix::HWND owner, Pendrix::HICON icon, const char* directory, const char* title,
                            const char* prompt, std::uint32_t flags) override;
    std::int32_t RestartDialog(Pendrix::HWND owner, const char* reason, std::uint32_t flags) override;
    std::int32_t ExitWindowsDialog(Pendrix::HWND owner) override;
    std::uint32_t SHFormatDrive(Pendrix::HWND owner, std::uint32_t drive, std::uint32_t formatId,
                                std::uint32_t options) override;
    std::int32_t SHObjectProperties(Pendrix::HWND owner, std::uint32_t type, const char* name,
                                    const char* page) override;
    std::uint32_t WinExec(const char* commandLine, std::uint32_t showCommand) override;
    QStringList systemCalls;
    // What SHFormatDrive and WinExec answer.
    std::uint32_t formatResult = 0;
    std::uint32_t launchResult = 33;

    // An answer that confirms a file dialog with these bytes at the start of
    // the file and title buffers.
    static std::function<std::int32_t(Pendrix::OPENFILENAME&)> confirmFile(const QByteArray& file,
                                                                          const QByteArray& title);

    std::vector<FileDialogCall> fileDialogs;
    std::vector<ColorDialogCall> colorDialogs;
    std::vector<FontDialogCall> fontDialogs;
    std::vector<Pendrix::LOGFONT> createdFonts;
    std::vector<PrintDialogCall> printDialogs;
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<FindFilesCall> findFiles;
    std::vector<HelpCall> helpCalls;
    // What the help engine answers.
    std::int32_t helpResult = 1;
    // The device-context, font and global-memory services in call order,
    // e.g. "GetDC(7)".
    QStringList calls;

    std::function<std::int32_t(Pendrix::OPENFILENAME&)> answerFileDialog;
    std::function<std::int32_t(Pendrix::CHOOSECOLOR&)> answerColorDialog;
    std::function<std::int32_t(Pendrix::CHOOSEFONT&)> answerFontDialog;
    // Answers the print dialog; it may replace the blocks through memory.
    std::function<std::int32_t(Pendrix::PRINTDLG&)> answerPrintDialog;
    Pendrix::GlobalMemory memory;
    bool globalAllocFails = false;
    TestPrinters printers;
    std::int32_t pixelsPerInch = 96;
    Pendrix::HFONT fontToCreate = 0x4001;
    QByteArray textFace = "DejaVu Sans";
    Pendrix::HINSTANCE libraryInstance = 0x5000;
    QString libraryFolder = QStringLiteral("/opt/pendrix/lib");

    std::vector<FolderBrowseCall> folderDialogs;
    // The shell's item services in call order, e.g. "IDListFromPath(/tmp)",
    // "SHGetPathFromIDListA(0x700,<the buffer's bytes on entry>)",
    // "CoTaskMemFree(0x700)".
    QStringList shellCalls;
    // The item the folder dialog answers (0: cancelled) and the path it has;
    // an empty path is none.
    Pendrix::PIDLIST chosenItem = 0;
    QByteArray chosenPath;
    Pendrix::PIDLIST rootItem = 0x600;

private:
    std::int32_t recordFileDialog(Pendrix::OPENFILENAME& record, bool save);

    Pendrix::HDC nextDc_ = 0x100;
};
