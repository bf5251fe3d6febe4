#pragma once

#include "automation/AutomationObject.h"
#include "automation/CallTarget.h"

#include <QMetaObject>
#include <memory>
#include <optional>

namespace Tasquel {
class nkMySQL;
}

namespace Tasquel::Cli {

// The nkMySQL a call runs on: the class the tool links, or, with --by-name,
// one created through the class registry as a client that does not link the
// library would, whose calls then run inside the library.
class LibraryObject {
public:
    // Throws CommandError when the class cannot be created by name.
    explicit LibraryObject(bool byName);
    ~LibraryObject();

    const QMetaObject& metaObject() const;
    Automation::CallTarget target() const;

private:
    static Automation::AutomationObject createByName();

    std::unique_ptr<nkMySQL> linked_;
    std::optional<Automation::AutomationObject> created_;
};

} // namespace Tasquel::Cli
