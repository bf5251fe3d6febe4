#pragma once

#include <QString>
#include <QStringList>

namespace Tasquel::Bench {

// One index of a generated table.
class Index {
public:
    enum class Kind { Plain, Unique, FullText };

    Kind kind = Kind::Plain;
    QString name;
    QStringList columns;

    // "UNIQUE KEY name (a, b)" as a line of CREATE TABLE shows it.
    QString definition() const;
};

} // namespace Tasquel::Bench
