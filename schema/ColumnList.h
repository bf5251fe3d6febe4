#pragma once

#include <QString>
#include <QStringList>

namespace Tasquel {

// Column lists: items "name definition" joined by ",". The name is either
// in backquotes (read whole, spaces and commas included, doubled backquotes
// made single) or a plain word that ends at the first space.
class ColumnList {
public:
    struct Item {
        QString name;
        QString definition;
    };

    // The list's items, cut at the commas that stand outside parentheses,
    // literals and backquoted names, as in decimal(10,2), enum('a','b'), a
    // default 'a,b' or a column `a,b`. Each item is the exact text between
    // its commas, so the list is the items joined by ",".
    static QStringList items(const QString& list);

    // An item taken apart into its name and its definition, the text after
    // the space that follows the name.
    static Item split(const QString& item);

    // The form in which two definitions are compared: a default of one space
    // counts as none, and letter case does not count; spaces count only
    // inside literals, where they belong to a value.
    static QString comparisonForm(const QString& definition);
};

} // namespace Tasquel
