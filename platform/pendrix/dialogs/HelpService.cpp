/*
 * Turns help-engine commands into calls on HelpWindow. run checks the command, then finds or opens
 * the window for the file (with any '>' suffix cut off and the path made absolute), runs the
 * command there and brings the window forward. Windows are kept by path as QPointer, so a window
 * the user closes reads null and is opened anew on the next run. quit deletes every window still
 * alive.
 */
#include "platform/pendrix/dialogs/HelpService.h"

#include "platform/pendrix/dialogs/HelpWindow.h"

#include <QFileInfo>

namespace Pendrix {

namespace {

// The help engine's command numbers.
enum HelpCommandNumber : std::uint32_t {
    Context = 0x1,
    Quit = 0x2,
    Contents = 0x3,
    HelpOnHelp = 0x4,
    SetContents = 0x5,
    ContextPopup = 0x8,
    ForceFile = 0x9,
    Key = 0x101,
    Macro = 0x102,
    PartialKey = 0x105,
    MultiKey = 0x201,
    SetWindowPosition = 0x203,
};

// Quit is handled before this test; Macro, like any number not listed, makes run answer 0.
bool isKnown(std::uint32_t command)
{
    switch (command) {
    case Context: case Contents: case HelpOnHelp: case SetContents: case ContextPopup: case ForceFile:
    case Key: case PartialKey: case MultiKey: case SetWindowPosition:
        return true;
    default:
        return false;
    }
}

// A file may name the window to show it in after a '>', which this
// service has only one of.
QString fileOnly(const QString& helpFile)
{
    // For "guide.qch>main" this keeps "guide.qch" and makes it absolute against the current
    // folder, so a relative and an absolute name of one file share a window.
    return QFileInfo(helpFile.section(QLatin1Char('>'), 0, 0)).absoluteFilePath();
}

// False only when a numbered topic is missing from the file. SetWindowPosition falls to the
// default and succeeds without doing anything, so run only raises the window.
bool runOn(HelpWindow& window, std::uint32_t command, std::uint32_t data)
{
    switch (command) {
    case Context:
    case ContextPopup:
        return window.showContext(data);
    case SetContents:
        return window.setContentsTopic(data);
    case HelpOnHelp:
        window.showHelpOnHelp();
        return true;
    case Key:
    case MultiKey:
        window.showKeyword(QString::number(data));
        return true;
    case PartialKey:
        // A data of 0 opens the index unfiltered; any other number narrows it to the entries that
        // start with its decimal text.
        window.showIndex(data == 0 ? QString() : QString::number(data));
        return true;
    case Contents:
    case ForceFile:
        window.showContents();
        return true;
    default:
        return true;
    }
}

} // namespace

HelpService::~HelpService()
{
    quit();
}

std::int32_t HelpService::run(const QString& helpFile, std::uint32_t command, std::uint32_t data)
{
    if (command == Quit) {
        quit();
        return 1;
    }
    if (!isKnown(command))
        return 0;
    HelpWindow* window = windowFor(fileOnly(helpFile));
    if (!window)
        return 0;
    if (!runOn(*window, command, data))
        return 0;
    // SetContents only records the start topic, so the window is left hidden or wherever it
    // already is.
    if (command != SetContents) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return 1;
}

HelpWindow* HelpService::windowFor(const QString& helpFile)
{
    // A window the user closed has deleted itself, so its entry reads null and a new window
    // replaces it.
    if (HelpWindow* open = windows_.value(helpFile))
        return open;
    auto* window = new HelpWindow(helpFile);
    // A file that cannot be opened leaves no window behind, and run answers 0.
    if (!window->isOpen()) {
        delete window;
        return nullptr;
    }
    windows_.insert(helpFile, window);
    return window;
}

void HelpService::quit()
{
    // Deleting a null pointer does nothing, so windows already closed are skipped.
    for (const QPointer<HelpWindow>& window : std::as_const(windows_))
        delete window.data();
    windows_.clear();
}

} // namespace Pendrix
