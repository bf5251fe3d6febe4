#pragma once

#include <QStringList>

namespace Pendrix {

// Reads the platform's filter text: description NUL pattern NUL ... NUL,
// ended by an empty item. Patterns are separated by ";" as in "*.txt;*.md".
class FileFilterList {
public:
    // Qt's name filters, "description (pattern pattern)". A description
    // without a pattern ends the list like an empty item does.
    static QStringList fromText(const char* text);

    // The filter a 1-based index selects; the first for 0 or an index past
    // the end.
    static QString selected(const QStringList& filters, std::uint32_t index);
};

} // namespace Pendrix
