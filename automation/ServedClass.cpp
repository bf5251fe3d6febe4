/*
 * Finds a class info entry by name on the served class's meta-object and returns its value as
 * UTF-8 text.
 */
#include "automation/ServedClass.h"

#include <QMetaClassInfo>

namespace Automation {

QString ServedClass::info(const char* name) const
{
    const int index = metaObject->indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(metaObject->classInfo(index).value());
}

} // namespace Automation
