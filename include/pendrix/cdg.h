#pragma once

#include "pendrix/ByNameControl.h"
#include "pendrix/FileDialogRecord.h"
#include "pendrix/FontSettings.h"
#include "pendrix/_cdg.h"
#include "pendrix/DialogPlatform.h"

#include <memory>

// The dialog control. A form creates it with itself; the application sets
// properties, runs a dialog with a Show method (or by setting Action), and
// reads the results back from the same properties. Members can be called by
// name (Q_PROPERTY, Q_INVOKABLE in interface order) and through _cdg.
//
// Errors: the members of _cdg, which this class implements, throw
// Pendrix::DialogError. The members called by name through Qt's meta-object
// never throw, since the exception would cross Qt's own code and, from the
// event loop, end the process: the Action property, the Show methods and
// the printer properties (see ByNameControl) keep the error instead in the
// read-only properties LastErrorNumber and LastErrorDescription, cleared at
// the start of each such call. DialogDispatch returns it as a failed call.
//
// On the form the control keeps a fixed size of 480 by 465 twips and shows
// its icon.
//
// CancelError: when it is true, a dialog the user cancels (or that could
// not run) raises Pendrix::DialogError::Cancelled, "Cancel was selected.",
// with every property as it was; when it is false the call just returns.
class PENDRIX_EXPORT cdg : public Pendrix::ByNameControl, public _cdg {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Pendrix.cdg")
    Q_CLASSINFO("ClassId", "{61240E0D-1FC9-467C-BD8F-83EBD3AB7B71}")
    Q_CLASSINFO("InterfaceId", "{976E2A61-E008-4984-9CDB-D7207758F704}")
    Q_CLASSINFO("InterfaceName", "_cdg")
    Q_CLASSINFO("EventInterfaceId", "{2A37F2B6-9720-43CD-BAF6-FFC83679BEF2}")
    Q_CLASSINFO("TypeLibrary", "Pendrix {5604F75C-020E-4E15-9649-EF7C46B0DE50} 10.0")
    Q_CLASSINFO("TypeLibraryLocale", "0x409")
    // The properties of _cdg, each read and written through the accessors of
    // its name.
    // Action, the first member, and the Show methods are ByNameControl's.
    // Handles, errors and the run-time's printer exist only at run time, so
    // form designers do not offer them (DESIGNABLE false); nor IconSize, whose setter writes back
    // into its argument and so cannot take the constant a form's generated
    // code would pass.
    //@{
    Q_PROPERTY(bool CancelError READ CancelError WRITE setCancelError)
    Q_PROPERTY(int hOwner READ hOwner WRITE setHOwner DESIGNABLE false)
    Q_PROPERTY(Pendrix::CommonDialog_Flags flags READ flags WRITE setFlags)
    Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE setDialogTitle)
    Q_PROPERTY(QString DialogPrompt READ DialogPrompt WRITE setDialogPrompt)
    Q_PROPERTY(QString AppName READ AppName WRITE setAppName)
    Q_PROPERTY(int hIcon READ hIcon WRITE setHIcon DESIGNABLE false)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(int FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(bool StrikeThru READ StrikeThru WRITE setStrikeThru)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE setDefaultExt)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString FileTitle READ FileTitle WRITE setFileTitle)
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(int FilterIndex READ FilterIndex WRITE setFilterIndex)
    Q_PROPERTY(QString InitDir READ InitDir WRITE setInitDir)
    Q_PROPERTY(Pendrix::CommonDialog_IconSize IconSize READ IconSize WRITE setIconSize DESIGNABLE false)
    Q_PROPERTY(Pendrix::CommonDialog_HelpCommand HelpCommand READ HelpCommand WRITE setHelpCommand)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE setHelpFile)
    Q_PROPERTY(int HelpKey READ HelpKey WRITE setHelpKey)
    Q_PROPERTY(int RGBResult READ RGBResult WRITE setRGBResult)
    Q_PROPERTY(QString DeviceName READ DeviceNameByName STORED false DESIGNABLE false)
    Q_PROPERTY(qint16 Copies READ noCopies WRITE setCopiesByName STORED false DESIGNABLE false)
    Q_PROPERTY(qint16 Orientation READ OrientationByName WRITE setOrientationByName STORED false DESIGNABLE false)
    Q_PROPERTY(QObject* Impresora READ ImpresoraByName STORED false DESIGNABLE false)
    //@}
    // Not in _cdg: the error a call by name kept (ByNameControl).
    //@{
    Q_PROPERTY(int LastErrorNumber READ LastErrorNumber STORED false DESIGNABLE false)
    Q_PROPERTY(QString LastErrorDescription READ LastErrorDescription STORED false DESIGNABLE false)
    //@}

public:
    // The control on Qt's dialogs.
    explicit cdg(QWidget* parent = nullptr);
    // The control on other dialog services, such as a test's double.
    explicit cdg(std::shared_ptr<Pendrix::DialogPlatform> platform, QWidget* parent = nullptr);
    ~cdg() override;

    // The size the control keeps on its form.
    //@{
    static constexpr int WidthTwips = 480;
    static constexpr int HeightTwips = 465;
    //@}

    void setAction(Pendrix::CommonDialog_Actions value) override;
    void setCancelError(bool value) override { CancelError_ = value; }
    bool CancelError() const override { return CancelError_; }
    std::int32_t hOwner() const override { return hOwner_; }
    void setHOwner(std::int32_t value) override { hOwner_ = value; }
    Pendrix::CommonDialog_Flags flags() const override { return flags_; }
    void setFlags(Pendrix::CommonDialog_Flags value) override { flags_ = value; }
    QString DialogTitle() const override { return DialogTitle_; }
    void setDialogTitle(const QString& value) override { DialogTitle_ = value; }
    QString DialogPrompt() const override { return DialogPrompt_; }
    void setDialogPrompt(const QString& value) override { DialogPrompt_ = value; }
    QString AppName() const override { return AppName_; }
    void setAppName(const QString& value) override { AppName_ = value; }
    void setHIcon(std::int32_t value) override { hIcon_ = value; }
    std::int32_t hIcon() const override { return hIcon_; }
    bool Bold() const override { return font_.bold; }
    void setBold(bool value) override { font_.bold = value; }
    QString FontName() const override { return font_.name; }
    void setFontName(const QString& value) override { font_.name = value; }
    std::int32_t FontSize() const override { return font_.size; }
    void setFontSize(std::int32_t value) override { font_.size = value; }
    bool Italic() const override { return font_.italic; }
    void setItalic(bool value) override { font_.italic = value; }
    bool StrikeThru() const override { return font_.strikeThru; }
    void setStrikeThru(bool value) override { font_.strikeThru = value; }
    bool Underline() const override { return font_.underline; }
    void setUnderline(bool value) override { font_.underline = value; }
    QString DefaultExt() const override { return DefaultExt_; }
    void setDefaultExt(const QString& value) override { DefaultExt_ = value; }
    QString FileName() const override { return FileName_; }
    void setFileName(const QString& value) override { FileName_ = value; }
    QString FileTitle() const override { return FileTitle_; }
    void setFileTitle(const QString& value) override { FileTitle_ = value; }
    QString Filter() const override { return Filter_; }
    void setFilter(const QString& value) override { Filter_ = value; }
    std::int32_t FilterIndex() const override { return FilterIndex_; }
    void setFilterIndex(std::int32_t value) override { FilterIndex_ = value; }
    QString InitDir() const override { return InitDir_; }
    void setInitDir(const QString& value) override { InitDir_ = value; }
    Pendrix::CommonDialog_IconSize IconSize() override;
    void setIconSize(Pendrix::CommonDialog_IconSize& value) override;
    Pendrix::CommonDialog_HelpCommand HelpCommand() const override { return HelpCommand_; }
    void setHelpCommand(Pendrix::CommonDialog_HelpCommand value) override { HelpCommand_ = value; }
    QString HelpFile() const override { return HelpFile_; }
    void setHelpFile(const QString& value) override { HelpFile_ = value; }
    std::int32_t HelpKey() const override { return HelpKey_; }
    void setHelpKey(std::int32_t value) override { HelpKey_ = value; }
    std::int32_t RGBResult() const override { return std::int32_t(font_.color); }
    void setRGBResult(std::int32_t value) override { font_.color = Pendrix::COLORREF(value); }

    QString ShowFolder() override;
    void ShowOpen() override;
    void ShowSave() override;
    void ShowColor() override;
    void ShowFont() override;
    void ShowPrinter() override;
    QVariant ShowIcon() override;
    QVariant ShowAbout() override;
    void ShowHelp() override;
    void ShowFindFiles() override;
    QVariant ShowRun() override;
    QVariant ShowRestart() override;
    QVariant ShowShutDown() override;
    std::int32_t ShowFormat(std::int32_t iDrive = 0, std::int32_t iCapacity = 0, std::int32_t iFormatType = 0) override;
    QVariant ShowObjectProp(const QString& sObjectName = QString(), const QString& sTab = QString()) override;
    // What the last platform dialog call answered (0 on a fresh control).
    std::int32_t lastResult() const { return lastResult_; }

    QString DeviceName() override;
    void setCopies(std::int16_t value) override;
    void setOrientation(std::int16_t value) override;
    std::int16_t Orientation() override;
    Pendrix::Printer& Impresora() override;

protected:
    // Draws the control's icon face.
    void paintEvent(QPaintEvent* event) override;
    // Takes the fixed size on the screen the control is shown on.
    void showEvent(QShowEvent* event) override;

private:
    using FileDialogCall = std::int32_t (Pendrix::DialogPlatform::*)(Pendrix::OPENFILENAME&);

    _cdg& members() override { return *this; }
    void keepFixedSize();
    void runFileDialog(FileDialogCall call);
    Pendrix::FileDialogSettings fileDialogSettings() const;
    void handleCancel() const;
    Pendrix::Printer& currentPrinter();
    void showPrinterError(const Pendrix::DialogError& error);
    void pickIcon(QByteArray& path);

    std::shared_ptr<Pendrix::DialogPlatform> platform_;
    Pendrix::FileDialogRecord fileRecord_;

    bool CancelError_ = false;
    std::int32_t hOwner_ = 0;
    Pendrix::CommonDialog_Flags flags_{};
    QString DialogTitle_;
    QString DialogPrompt_;
    QString AppName_;
    std::int32_t hIcon_ = 0;
    // The font properties and RGBResult, which the colour dialog shares.
    Pendrix::FontSettings font_;
    QString DefaultExt_;
    QString FileName_;
    QString FileTitle_;
    QString Filter_;
    std::int32_t FilterIndex_ = 0;
    QString InitDir_;
    // 0 until the getter or setter settles it on 16 or 32.
    Pendrix::CommonDialog_IconSize IconSize_{};
    Pendrix::CommonDialog_HelpCommand HelpCommand_{};
    QString HelpFile_;
    std::int32_t HelpKey_ = 0;
    std::int32_t lastResult_ = 0;
};
