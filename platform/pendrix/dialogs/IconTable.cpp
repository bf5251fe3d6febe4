/*
 * Keeps one HandleTable of pixmaps for the whole process, created on first use as a function-local
 * static, behind IconTable's static add, find and remove.
 */
#include "platform/pendrix/dialogs/IconTable.h"

#include "platform/pendrix/dialogs/HandleTable.h"

namespace Pendrix {

namespace {

HandleTable<QPixmap>& icons()
{
    static HandleTable<QPixmap> table{0x03000000};
    return table;
}

} // namespace

HICON IconTable::add(const QPixmap& picture)
{
    return icons().add(picture);
}

const QPixmap* IconTable::find(HICON icon)
{
    return icons().find(icon);
}

bool IconTable::remove(HICON icon)
{
    return icons().remove(icon);
}

} // namespace Pendrix
