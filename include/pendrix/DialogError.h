#pragma once

#include "pendrix/PendrixExport.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>

namespace Pendrix {

// An error of the dialog control as its callers see it: a number and a
// description. C++ callers catch it; callers by name get it from
// DialogDispatch.
class PENDRIX_EXPORT DialogError : public std::exception {
public:
    // The numbers of the control's errors.
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        FileNotFound = 53,
        InvalidPropertyValue = 380,
        Unsupported = 438,
        NoPrinter = 484,
        Cancelled = 32755,
    };

    // An error with a number and a description.
    DialogError(int number, QString description);

    // The error's number (see Number).
    int number() const noexcept { return number_; }
    // The error's text.
    const QString& description() const noexcept { return description_; }
    // The description in UTF-8.
    const char* what() const noexcept override { return what_.constData(); }

    // The control's errors with their usual descriptions; a type mismatch names
    // the member.
    //@{
    static DialogError invalidArgument();
    static DialogError overflow();
    static DialogError subscriptOutOfRange();
    static DialogError typeMismatch(const QString& member);
    //@}
    // A member the control does not offer, or not in this build.
    static DialogError unsupported(const QString& member);
    // No printer is installed, so the current printer cannot be read.
    static DialogError noPrinter();
    // A printer refused `value` for `member`.
    static DialogError refusedValue(const QString& member, int value);
    // A program the launcher could not start, by the launcher's error (see
    // DialogPlatform::WinExec): a missing program is FileNotFound, a lack of
    // resources OutOfMemory, anything else InvalidArgument.
    static DialogError notStarted(std::uint32_t launcherError);
    // The user cancelled a dialog while CancelError was true: "Cancel was
    // selected."
    static DialogError cancelled();

private:
    int number_;
    QString description_;
    QByteArray what_;
};

} // namespace Pendrix
