#pragma once

#include "pendrix/CommonDialogEnums.h"
#include "pendrix/PendrixExport.h"

#include <QString>
#include <cstdint>

// The function table of cdg for callers in C++, in interface order. Texts
// are taken by reference; only the IconSize setter writes to its argument.
// Errors are thrown as Pendrix::DialogError.
class PENDRIX_EXPORT _cdg {
public:
    virtual ~_cdg();

    // Runs the dialog the action number selects; stores nothing.
    virtual void setAction(Pendrix::CommonDialog_Actions value) = 0;
    virtual void setCancelError(bool value) = 0;
    virtual bool CancelError() const = 0;
    virtual std::int32_t hOwner() const = 0;
    virtual void setHOwner(std::int32_t value) = 0;
    virtual Pendrix::CommonDialog_Flags flags() const = 0;
    virtual void setFlags(Pendrix::CommonDialog_Flags value) = 0;
    virtual QString DialogTitle() const = 0;
    virtual void setDialogTitle(const QString& value) = 0;
    virtual QString DialogPrompt() const = 0;
    virtual void setDialogPrompt(const QString& value) = 0;
    virtual QString AppName() const = 0;
    virtual void setAppName(const QString& value) = 0;
    virtual void setHIcon(std::int32_t value) = 0;
    virtual std::int32_t hIcon() const = 0;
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
    virtual QString DefaultExt() const = 0;
    virtual void setDefaultExt(const QString& value) = 0;
    virtual QString FileName() const = 0;
    virtual void setFileName(const QString& value) = 0;
    virtual QString FileTitle() const = 0;
    virtual void setFileTitle(const QString& value) = 0;
    virtual QString Filter() const = 0;
    virtual void setFilter(const QString& value) = 0;
    virtual std::int32_t FilterIndex() const = 0;
    virtual void setFilterIndex(std::int32_t value) = 0;
    virtual QString InitDir() const = 0;
    virtual void setInitDir(const QString& value) = 0;
    // A stored value other than 16 or 32 becomes 32 on reading.
    virtual Pendrix::CommonDialog_IconSize IconSize() = 0;
    // A value other than 16 or 32 is stored, and left in value, as 32.
    virtual void setIconSize(Pendrix::CommonDialog_IconSize& value) = 0;
    virtual Pendrix::CommonDialog_HelpCommand HelpCommand() const = 0;
    virtual void setHelpCommand(Pendrix::CommonDialog_HelpCommand value) = 0;
    virtual QString HelpFile() const = 0;
    virtual void setHelpFile(const QString& value) = 0;
    virtual std::int32_t HelpKey() const = 0;
    virtual void setHelpKey(std::int32_t value) = 0;
    virtual std::int32_t RGBResult() const = 0;
    virtual void setRGBResult(std::int32_t value) = 0;

    virtual void ShowOpen() = 0;
    virtual void ShowSave() = 0;
    virtual void ShowColor() = 0;
    virtual void ShowFont() = 0;
};
