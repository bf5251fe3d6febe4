#pragma once

#include <QString>

#include <rtl/ustring.hxx>

namespace Orvelin {

// Texts between Qt and UNO: both are UTF-16.
inline rtl::OUString toOUString(const QString& text)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), text.size());
}

} // namespace Orvelin
