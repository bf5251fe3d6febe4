/*
 * Runs each call on the control's _cdg members so that a DialogError it raises is kept instead of
 * thrown, for callers that reach the control by name. Every call goes through keepError, which
 * clears the last error, runs the call on members() and keeps any DialogError it catches.
 * LastErrorNumber and LastErrorDescription read that back, giving 0 and an empty string after a
 * call that threw nothing. A call that answers a value returns it only when nothing was thrown;
 * otherwise it returns the value it started with.
 */
#include "pendrix/ByNameControl.h"

#include "pendrix/Printer.h"
#include "pendrix/_cdg.h"

namespace Pendrix {

ByNameControl::ByNameControl(QWidget* parent) : QWidget(parent)
{
}

int ByNameControl::LastErrorNumber() const
{
    // 0 is what a call that threw nothing leaves behind.
    return lastError_ ? lastError_->number() : 0;
}

QString ByNameControl::LastErrorDescription() const
{
    return lastError_ ? lastError_->description() : QString();
}

void ByNameControl::ShowOpen()
{
    keepError([](_cdg& control) { control.ShowOpen(); });
}

void ByNameControl::ShowSave()
{
    keepError([](_cdg& control) { control.ShowSave(); });
}

void ByNameControl::ShowColor()
{
    keepError([](_cdg& control) { control.ShowColor(); });
}

void ByNameControl::ShowFont()
{
    keepError([](_cdg& control) { control.ShowFont(); });
}

void ByNameControl::ShowPrinter()
{
    keepError([](_cdg& control) { control.ShowPrinter(); });
}

QVariant ByNameControl::ShowIcon()
{
    keepError([](_cdg& control) { control.ShowIcon(); });
    // Always an empty variant, whatever the dialog did; failure shows only through the kept error.
    return {};
}

QVariant ByNameControl::ShowAbout()
{
    keepError([](_cdg& control) { control.ShowAbout(); });
    return {};
}

QVariant ByNameControl::ShowShutDown()
{
    keepError([](_cdg& control) { control.ShowShutDown(); });
    return {};
}

QVariant ByNameControl::ShowRestart()
{
    keepError([](_cdg& control) { control.ShowRestart(); });
    return {};
}

QVariant ByNameControl::ShowRun()
{
    keepError([](_cdg& control) { control.ShowRun(); });
    return {};
}

int ByNameControl::ShowFormat(int iDrive, int iCapacity, int iFormatType)
{
    int result = 0;
    // result stays 0 when ShowFormat throws, so 0 comes back together with the kept error.
    keepError([&](_cdg& control) { result = control.ShowFormat(iDrive, iCapacity, iFormatType); });
    return result;
}

QVariant ByNameControl::ShowObjectProp(const QString& sObjectName, const QString& sTab)
{
    keepError([&](_cdg& control) { control.ShowObjectProp(sObjectName, sTab); });
    return {};
}

QString ByNameControl::ShowFolder()
{
    keepError([](_cdg& control) { control.ShowFolder(); });
    // The chosen folder is not returned from here; the answer is always an empty string.
    return {};
}

void ByNameControl::ShowHelp()
{
    keepError([](_cdg& control) { control.ShowHelp(); });
}

void ByNameControl::ShowFindFiles()
{
    keepError([](_cdg& control) { control.ShowFindFiles(); });
}

QString ByNameControl::DeviceNameByName()
{
    QString name;
    keepError([&name](_cdg& control) { name = control.DeviceName(); });
    return name;
}

void ByNameControl::setCopiesByName(qint16 value)
{
    keepError([value](_cdg& control) { control.setCopies(value); });
}

qint16 ByNameControl::OrientationByName()
{
    qint16 orientation = 0;
    keepError([&orientation](_cdg& control) { orientation = control.Orientation(); });
    return orientation;
}

void ByNameControl::setOrientationByName(qint16 value)
{
    keepError([value](_cdg& control) { control.setOrientation(value); });
}

QObject* ByNameControl::ImpresoraByName()
{
    QObject* printer = nullptr;
    // Points at the object Impresora refers to, not at a copy; stays null if the call throws.
    keepError([&printer](_cdg& control) { printer = &control.Impresora(); });
    return printer;
}

void ByNameControl::runAction(CommonDialog_Actions value)
{
    // Goes through setAction, so the kept error is whatever setting Action threw.
    keepError([value](_cdg& control) { control.setAction(value); });
}

void ByNameControl::keepError(const std::function<void(_cdg&)>& call)
{
    // Cleared first, so a call that succeeds never reports the error of an earlier one.
    lastError_.reset();
    try {
        call(members());
    } catch (const DialogError& error) {
        lastError_ = error;
    }
}

} // namespace Pendrix
