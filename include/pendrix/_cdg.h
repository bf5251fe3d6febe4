#pragma once

#include "pendrix/CommonDialogEnums.h"
#include "pendrix/PendrixExport.h"

namespace Pendrix {
class Printer;
}

#include <QString>
#include <QVariant>
#include <cstdint>

// The function table of cdg for callers in C++, in interface order. Texts
// are taken by reference; only the IconSize setter writes to its argument.
// Errors are thrown as Pendrix::DialogError.
class PENDRIX_EXPORT _cdg {
public:
    virtual ~_cdg();

    // Runs the dialog the action number selects; stores nothing.
    virtual void setAction(Pendrix::CommonDialog_Actions value) = 0;
    // Whether a dialog the user cancels, or that cannot run, raises
    // Pendrix::DialogError::Cancelled; false at first.
    //@{
    virtual void setCancelError(bool value) = 0;
    virtual bool CancelError() const = 0;
    //@}
    // The window that owns the dialogs, as a window handle; 0 for none.
    //@{
    virtual std::int32_t hOwner() const = 0;
    virtual void setHOwner(std::int32_t value) = 0;
    //@}
    // The dialogs' options; each dialog reads only its own bits.
    //@{
    virtual Pendrix::CommonDialog_Flags flags() const = 0;
    virtual void setFlags(Pendrix::CommonDialog_Flags value) = 0;
    //@}
    // The title of the open and save dialogs; empty for their own.
    //@{
    virtual QString DialogTitle() const = 0;
    virtual void setDialogTitle(const QString& value) = 0;
    //@}
    // The prompt of the shell dialogs; the folder-browse dialog's title.
    //@{
    virtual QString DialogPrompt() const = 0;
    virtual void setDialogPrompt(const QString& value) = 0;
    //@}
    // The application text of the about box: its title, or title#first line.
    //@{
    virtual QString AppName() const = 0;
    virtual void setAppName(const QString& value) = 0;
    //@}
    // The icon handle the icon picker answers in and the about box shows
    // (0: the application's own icon).
    //@{
    virtual void setHIcon(std::int32_t value) = 0;
    virtual std::int32_t hIcon() const = 0;
    //@}
    // The font the font dialog starts from and answers in: bold, face name,
    // size in points, italic, strikethrough and underline.
    //@{
    virtual bool Bold() const = 0;
    virtual void setBold(bool value) = 0;
    virtual QString FontName() const = 0;
    virtual void setFontName(const QString& value) = 0;
    virtual std::int32_t FontSize() const = 0;
    virtual void setFontSize(std::int32_t value) = 0;
    virtual bool Italic() const = 0;
    virtual void setItalic(bool value) = 0;
    virtual bool StrikeThru() const = 0;
    virtual void setStrikeThru(bool value) = 0;
    virtual bool Underline() const = 0;
    virtual void setUnderline(bool value) = 0;
    //@}
    // The extension the open and save dialogs give a name typed without one.
    //@{
    virtual QString DefaultExt() const = 0;
    virtual void setDefaultExt(const QString& value) = 0;
    //@}
    // The file the open and save dialogs start from, and the full path of the
    // file the user chose.
    //@{
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& value) = 0;
    //@}
    // The chosen file's name without its folder, written by the open and save
    // dialogs.
    //@{
    virtual QString FileTitle() const = 0;
    virtual void setFileTitle(const QString& value) = 0;
    //@}
    // The file types the open and save dialogs offer: description|pattern
    // pairs joined by |.
    //@{
    virtual QString Filter() const = 0;
    virtual void setFilter(const QString& value) = 0;
    //@}
    // The file type the open and save dialogs offer first, counted from 1.
    //@{
    virtual std::int32_t FilterIndex() const = 0;
    virtual void setFilterIndex(std::int32_t value) = 0;
    //@}
    // The folder the open, save and folder-browse dialogs start in; the
    // folder-browse dialog answers in it too.
    //@{
    virtual QString InitDir() const = 0;
    virtual void setInitDir(const QString& value) = 0;
    //@}
    // A stored value other than 16 or 32 becomes 32 on reading.
    virtual Pendrix::CommonDialog_IconSize IconSize() = 0;
    // A value other than 16 or 32 is stored, and left in value, as 32.
    virtual void setIconSize(Pendrix::CommonDialog_IconSize& value) = 0;
    // What the help action asks of the help engine: the command, the help
    // file and the key; the help action is not in this build.
    //@{
    virtual Pendrix::CommonDialog_HelpCommand HelpCommand() const = 0;
    virtual void setHelpCommand(Pendrix::CommonDialog_HelpCommand value) = 0;
    virtual QString HelpFile() const = 0;
    virtual void setHelpFile(const QString& value) = 0;
    virtual std::int32_t HelpKey() const = 0;
    virtual void setHelpKey(std::int32_t value) = 0;
    //@}
    // The colour the colour and font dialogs start from and answer in, red in
    // the low byte.
    //@{
    virtual std::int32_t RGBResult() const = 0;
    virtual void setRGBResult(std::int32_t value) = 0;
    //@}

    // Runs the folder-browse dialog from the folder InitDir names; a
    // confirmed folder goes into InitDir. Answers the empty text.
    virtual QString ShowFolder() = 0;
    // Run the open, save, colour and font dialogs, which write what the user
    // chose back into the properties.
    //@{
    virtual void ShowOpen() = 0;
    virtual void ShowSave() = 0;
    virtual void ShowColor() = 0;
    virtual void ShowFont() = 0;
    //@}
    // Runs HelpCommand of the help engine on HelpFile with HelpKey as its
    // number; the engine's result becomes the control's last result.
    virtual void ShowHelp() = 0;
    // Opens the find-files window, which stays open beside the application.
    virtual void ShowFindFiles() = 0;
    // Runs the print dialog preset from the current printer; a confirmed
    // choice becomes the current printer with its copies, duplex and
    // orientation, and hOwner takes the device context the dialog answered.
    virtual void ShowPrinter() = 0;
    // Runs the icon picker on FileName (which it leaves as it was); a
    // confirmed icon goes into hIcon, small if IconSize was never read or
    // set, else large. Answers an empty variant.
    virtual QVariant ShowIcon() = 0;
    // Shows the about box of AppName (title, or title#first line) with
    // DialogPrompt and hIcon; an empty AppName becomes one NUL character.
    // Answers an empty variant.
    virtual QVariant ShowAbout() = 0;
    // The run dialog with DialogTitle, DialogPrompt and hIcon; the Run_
    // bits of flags choose its options. Answers an empty variant.
    virtual QVariant ShowRun() = 0;
    // Asks the user to end the session as the Restart_ bits of flags say,
    // giving DialogPrompt as the reason. Answers an empty variant.
    virtual QVariant ShowRestart() = 0;
    // Lets the user shut down, restart or log off. Answers an empty variant.
    virtual QVariant ShowShutDown() = 0;
    // Formats drive iDrive (0: the first) after asking the user; answers the
    // platform's result: the identifier of the format made, or one of
    // SHFMT_ERROR, SHFMT_CANCEL and SHFMT_NOFORMAT as 32-bit values.
    virtual std::int32_t ShowFormat(std::int32_t iDrive = 0, std::int32_t iCapacity = 0,
                                    std::int32_t iFormatType = 0) = 0;
    // Shows what the ObjProp_ code in flags names: the property sheet of
    // the printer or file sObjectName on page sTab, a settings page of the
    // desktop, or the system's properties. A settings page that cannot be
    // started raises the launcher's error. Answers an empty variant.
    virtual QVariant ShowObjectProp(const QString& sObjectName = QString(), const QString& sTab = QString()) = 0;

    // The run-time's current printer, which every control of the thread
    // shares: its name, its copies (a value it refuses is ignored) and its
    // orientation (a refusal is thrown), and the printer itself.
    //@{
    virtual QString DeviceName() = 0;
    virtual void setCopies(std::int16_t value) = 0;
    virtual void setOrientation(std::int16_t value) = 0;
    virtual std::int16_t Orientation() = 0;
    virtual Pendrix::Printer& Impresora() = 0;
    //@}
};
