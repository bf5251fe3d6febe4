#pragma once

#include <QString>
#include <QVariant>

namespace Tasquel {

// A recordset search criterion of the form "FIELD = literal", where the
// literal is a number or a text between apostrophes or double quotes with its
// quote doubled and backslashes escaped, as SQL literals are written.
class FindCriteria {
public:
    static FindCriteria parse(const QString& criteria);

    const QString& column() const { return column_; }
    bool matches(const QVariant& value) const;

private:
    QString column_;
    QVariant literal_;
};

} // namespace Tasquel
