#pragma once

#include <QString>

// Column lists: items "name definition" joined by ",".
class ColumnList {
public:
    // Whether an item cut at a comma is still open: inside parentheses or a
    // quoted literal, as in decimal(10,2), enum('a','b') or a default that
    // holds a comma. Such an item goes on after the next comma.
    static bool isOpen(const QString& item);

    // The form in which two definitions are compared: a default of one space
    // counts as none, spaces and letter case do not count.
    static QString comparisonForm(const QString& definition);
};
