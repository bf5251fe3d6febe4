#pragma once

#include "automation/CallTarget.h"
#include "automation/MetaValue.h"
#include "MethodSignature.h"

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tasquel::Cli {

class OpenedConnections;

// One call of a method through the meta-object. Every argument lives in
// storage of its parameter's type, so the method writes its by-reference
// arguments there and their final values can be read after the call.
class MethodCall {
public:
    // Converts the positional arguments into the parameters they fill, in
    // order; parameters left out keep their type's zero. Throws CommandError
    // for a text that does not convert or a type the command line cannot
    // pass.
    MethodCall(const MethodSignature& signature, const QStringList& arguments);

    // Hands each connection parameter its connection.
    void setConnections(const OpenedConnections& connections);

    // Runs the method on the target's object. A failure the library
    // reports by name comes back as Automation::CallError.
    void invoke(const Automation::CallTarget& target);

    const MethodSignature& signature() const { return signature_; }
    // Nothing for a method that returns nothing.
    const std::optional<Automation::MetaValue>& result() const { return result_; }
    const Automation::MetaValue& argument(int index) const { return arguments_.at(index); }

private:
    static Automation::MetaValue storageFor(QMetaType type, const QByteArray& typeName);

    const MethodSignature& signature_;
    std::optional<Automation::MetaValue> result_;
    std::vector<Automation::MetaValue> arguments_;
};

} // namespace Tasquel::Cli
