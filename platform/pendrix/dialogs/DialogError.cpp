/*
 * Builds the errors the dialog layer raises, each an error number paired with an English
 * description, and keeps a UTF-8 copy of that description in what_.
 */
#include "pendrix/DialogError.h"

#include "pendrix/DialogPlatform.h"

namespace Pendrix {

// what_ is built from description_ because the parameter has already been moved from; this relies
// on description_ being initialized before what_.
DialogError::DialogError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toUtf8())
{
}

DialogError DialogError::invalidArgument()
{
    return DialogError(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

DialogError DialogError::overflow()
{
    return DialogError(Overflow, QStringLiteral("Overflow"));
}

DialogError DialogError::subscriptOutOfRange()
{
    return DialogError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

DialogError DialogError::typeMismatch(const QString& member)
{
    return DialogError(TypeMismatch, QStringLiteral("Type mismatch: ") + member);
}

DialogError DialogError::unsupported(const QString& member)
{
    return DialogError(Unsupported, QStringLiteral("Object doesn't support this property or method: ") + member);
}

DialogError DialogError::noPrinter()
{
    return DialogError(NoPrinter, QStringLiteral("No printer is installed. Install a printer and make sure it is "
                                                 "set up correctly in the print system."));
}

// The member name and the refused number are placed into the message: member "Copies" with 0 ends
// in "does not accept Copies 0".
DialogError DialogError::refusedValue(const QString& member, int value)
{
    return DialogError(InvalidPropertyValue,
                       QStringLiteral("Invalid property value: the printer does not accept %1 %2").arg(member).arg(value));
}

// Both not-found codes become FileNotFound and the out-of-resources code becomes OutOfMemory; any
// other code, zero included, falls back to invalidArgument().
DialogError DialogError::notStarted(std::uint32_t launcherError)
{
    switch (launcherError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return DialogError(FileNotFound, QStringLiteral("File not found"));
    case WINEXEC_OUT_OF_RESOURCES:
        return DialogError(OutOfMemory, QStringLiteral("Out of memory"));
    default:
        return invalidArgument();
    }
}

DialogError DialogError::cancelled()
{
    return DialogError(Cancelled, QStringLiteral("Cancel was selected."));
}

} // namespace Pendrix
