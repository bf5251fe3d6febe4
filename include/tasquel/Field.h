#pragma once

#include "tasquel/TasquelExport.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <memory>

namespace Tasquel {

struct RecordsetData;

// One column of a recordset; its value is that of the recordset's current row.
class TASQUEL_EXPORT Field {
public:
    Field();

    // The column's name as the server gives it.
    QString Name() const;
    // The value of the current row; a null QVariant for SQL NULL.
    QVariant Value() const;

private:
    // Only a recordset hands out its fields.
    friend class Recordset;

    TASQUEL_NO_EXPORT Field(std::shared_ptr<RecordsetData> data, int column);

    std::shared_ptr<RecordsetData> d;
    int column_ = -1;
};

} // namespace Tasquel

Q_DECLARE_METATYPE(Tasquel::Field)
