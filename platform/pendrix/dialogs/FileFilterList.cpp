#include "platform/pendrix/dialogs/FileFilterList.h"

#include "platform/pendrix/dialogs/ByteText.h"

#include <cstring>

namespace Pendrix {

namespace {

// The item at `text`, moving `text` past it and its NUL.
QString nextItem(const char*& text)
{
    const size_t length = std::strlen(text);
    const QString item = ByteText::decode(QByteArray(text, qsizetype(length)));
    text += length + 1;
    return item;
}

// Qt reads the patterns inside the last parentheses, separated by spaces.
// It also reads "*.*" as names that hold a dot, where the platform's lists
// mean every file, "Makefile" included.
QString qtPatterns(const QString& patterns)
{
    QStringList list = patterns.split(u';');
    for (QString& pattern : list)
        if (pattern.trimmed() == u"*.*")
            pattern = QStringLiteral("*");
    return list.join(u' ');
}

} // namespace

QStringList FileFilterList::fromText(const char* text)
{
    QStringList filters;
    if (!text)
        return filters;
    for (;;) {
        const QString description = nextItem(text);
        if (description.isEmpty())
            break;
        const QString patterns = nextItem(text);
        if (patterns.isEmpty())
            break;
        // The dialog hides the part in parentheses, so the user sees the
        // description as the caller wrote it.
        filters.append(description + QStringLiteral(" (") + qtPatterns(patterns) + u')');
    }
    return filters;
}

QString FileFilterList::selected(const QStringList& filters, std::uint32_t index)
{
    if (filters.isEmpty())
        return {};
    return index >= 1 && index <= std::uint32_t(filters.size()) ? filters[qsizetype(index) - 1] : filters.first();
}

} // namespace Pendrix
