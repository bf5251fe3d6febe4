#pragma once

#include "pendrix/CommonDialogEnums.h"
#include "pendrix/DialogError.h"
#include "pendrix/PendrixExport.h"

#include <QWidget>
#include <functional>
#include <optional>

class _cdg;

namespace Pendrix {

// The members of the control that Qt's meta-object reaches by name and that
// can fail: the Action property and the Show methods. Qt's own callers
// (QObject::setProperty, QMetaObject::invokeMethod, queued calls from the
// event loop) are not built for C++ exceptions passing through them, so
// these entry points run the throwing member of _cdg, keep its error as the
// last error and return normally. cdg derives from this class; its own
// members, the ones of _cdg, still throw.
class PENDRIX_EXPORT ByNameControl : public QWidget {
    Q_OBJECT
    // Qt needs a getter for every property; Action stores nothing and reads 0.
    Q_PROPERTY(Pendrix::CommonDialog_Actions Action READ noAction WRITE runAction STORED false DESIGNABLE false)

public:
    // The error of the last Action write or Show method called by name,
    // each of which clears it first; 0 and empty after a success. cdg
    // offers them as read-only properties after those of _cdg.
    //@{
    int LastErrorNumber() const;
    QString LastErrorDescription() const;
    //@}
    // The same error whole; none after a success.
    const std::optional<DialogError>& lastError() const { return lastError_; }
    // Forgets the last error.
    void clearLastError() { lastError_.reset(); }

    // Runs _cdg's ShowFolder, keeping an error instead of throwing it;
    // answers the empty text.
    Q_INVOKABLE QString ShowFolder();
    // Run the dialogs of _cdg's Show methods, keeping an error instead of
    // throwing it.
    //@{
    Q_INVOKABLE void ShowOpen();
    Q_INVOKABLE void ShowSave();
    Q_INVOKABLE void ShowHelp();
    Q_INVOKABLE void ShowColor();
    Q_INVOKABLE void ShowFont();
    Q_INVOKABLE void ShowPrinter();
    Q_INVOKABLE void ShowFindFiles();
    //@}
    // The same for the icon picker and the about box, answering an empty
    // variant.
    //@{
    Q_INVOKABLE QVariant ShowIcon();
    Q_INVOKABLE QVariant ShowAbout();
    Q_INVOKABLE QVariant ShowShutDown();
    Q_INVOKABLE QVariant ShowRestart();
    Q_INVOKABLE QVariant ShowRun();
    //@}
    // The drive format and object properties, whose arguments may be left
    // out (0 and the empty text); a failed call answers 0 and an empty
    // variant.
    //@{
    Q_INVOKABLE int ShowFormat(int iDrive = 0, int iCapacity = 0, int iFormatType = 0);
    Q_INVOKABLE QVariant ShowObjectProp(const QString& sObjectName = QString(), const QString& sTab = QString());
    //@}

    // The printer properties by name, keeping an error instead of throwing
    // it: a failed read answers an empty name, orientation 0.
    //@{
    QString DeviceNameByName();
    void setCopiesByName(qint16 value);
    qint16 OrientationByName();
    void setOrientationByName(qint16 value);
    QObject* ImpresoraByName();
    //@}
    // Qt needs a getter for every property; Copies has none and reads 0.
    qint16 noCopies() const { return 0; }

protected:
    // Only cdg is built on this class.
    explicit ByNameControl(QWidget* parent);

private:
    // The throwing members these entry points run.
    virtual _cdg& members() = 0;

    CommonDialog_Actions noAction() const { return {}; }
    void runAction(CommonDialog_Actions value);
    void keepError(const std::function<void(_cdg&)>& call);

    std::optional<DialogError> lastError_;
};

} // namespace Pendrix
