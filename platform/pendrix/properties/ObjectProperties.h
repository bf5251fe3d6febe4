#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace Pendrix {

// The property sheet of a printer (SHOP_PRINTERNAME) or of a file, a folder
// or, by the empty name, the system (SHOP_FILEPATH), shown modal to `owner`.
class ObjectProperties {
public:
    // Non-zero once the sheet was shown; 0 for an object that is not there
    // (after telling the user) and for a type that has no sheet.
    static std::int32_t show(QWidget* owner, std::uint32_t type, const QString& name, const QString& page);

private:
    static std::int32_t showFile(QWidget* owner, const QString& path, const QString& page);
    static std::int32_t showPrinter(QWidget* owner, const QString& printer, const QString& page);
    static std::int32_t showSystem(QWidget* owner, const QString& page);
};

} // namespace Pendrix
