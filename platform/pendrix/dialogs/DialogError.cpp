#include "pendrix/DialogError.h"

namespace Pendrix {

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

DialogError DialogError::cancelled()
{
    return DialogError(Cancelled, QStringLiteral("Cancel was selected."));
}

} // namespace Pendrix
