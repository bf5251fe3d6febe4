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
    std::int32_t SHFindFiles(std::int32_t folder, std::int32_t savedSearch) override;
    std::int32_t WinHelpA(Pendrix::HWND owner, const char* helpFile, std::uint32_t command,
                          std::uint32_t data) override;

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

private:
    std::int32_t recordFileDialog(Pendrix::OPENFILENAME& record, bool save);

    Pendrix::HDC nextDc_ = 0x100;
};
