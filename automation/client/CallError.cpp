/*
 * Builds the CallError exceptions thrown by the automation client. Each named constructor pairs a
 * fixed error number and message pattern with an HRESULT and the source that raised the error.
 * fromCall maps the status of a failed dispatched call onto one of them. The constructor makes the
 * UTF-8 copy of the description once and keeps it in what_.
 */
#include "automation/CallError.h"

#include "automation/ClassFactory.h"

namespace Automation {

CallError::CallError(int number, QString description, HRESULT status, QString source)
    : number_(number), description_(std::move(description)), status_(status), source_(std::move(source)),
      what_(description_.toUtf8())
{
}

QString CallError::statusText(HRESULT status)
{
    // Reads the status as unsigned, so failure codes print as hex rather than as a negative
    // number, and pads it to eight upper-case digits. For example, 1 becomes 0x00000001.
    return QStringLiteral("0x") + QString::number(quint32(status), 16).toUpper().rightJustified(8, u'0');
}

CallError CallError::cannotCreate(const QString& className, const QString& why, HRESULT status)
{
    return CallError(ErrorCannotCreate, QStringLiteral("Cannot create an object of class %1: %2").arg(className, why),
                     status, className);
}

CallError CallError::memberNotFound(const QString& member, const QString& source)
{
    return CallError(ErrorMemberNotFound,
                     QStringLiteral("Object doesn't support this property or method: %1").arg(member),
                     DISP_E_MEMBERNOTFOUND, source);
}

CallError CallError::typeMismatch(const QString& member, const QString& source)
{
    return CallError(ErrorTypeMismatch, QStringLiteral("Type mismatch: %1").arg(member), DISP_E_TYPEMISMATCH,
                     source);
}

CallError CallError::wrongArgumentCount(const QString& member, const QString& source)
{
    return CallError(ErrorTypeMismatch, QStringLiteral("Wrong number of arguments: %1").arg(member),
                     DISP_E_BADPARAMCOUNT, source);
}

CallError CallError::objectGone(const QString& member, const QString& source)
{
    return CallError(ErrorObjectNotSet, QStringLiteral("The object no longer exists: %1").arg(member),
                     RPC_E_DISCONNECTED, source);
}

CallError CallError::fromCall(HRESULT status, const ExceptionInfo& info, const QString& member,
                              const QString& source)
{
    switch (status) {
    case DISP_E_EXCEPTION:
        // A DISP_E_EXCEPTION carries the callee's own error number and description in the
        // exception info. The callee's source wins, and the caller's source is used only when that
        // one is empty.
        return CallError(info.number, info.description, status, info.source.isEmpty() ? source : info.source);
    case DISP_E_MEMBERNOTFOUND:
        return memberNotFound(member, source);
    case DISP_E_TYPEMISMATCH:
        return typeMismatch(member, source);
    case DISP_E_BADPARAMCOUNT:
        return wrongArgumentCount(member, source);
    default:
        // Any other status becomes the error number itself, with the member and the hex status in
        // the message, such as "Open failed with status 0x80004005".
        return CallError(int(status),
                         QStringLiteral("%1 failed with status %2").arg(member, statusText(status)),
                         status, source);
    }
}

} // namespace Automation
