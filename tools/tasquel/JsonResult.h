#pragma once

#include "MethodCall.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace Tasquel::Cli {

// What a call gives back, as one JSON object:
//     {"result": ..., "args": {"sTexto": ..., ...}}
// with the final value of every argument passed by reference, under its
// parameter's name. Objects without a text of their own (a recordset) are
// left out; a connection shows its connection string, password masked.
class JsonResult {
public:
    static QJsonObject of(const MethodCall& call);
    // Compact, on one line, UTF-8.
    static QByteArray text(const MethodCall& call);

private:
    static QJsonObject byReferenceArguments(const MethodCall& call);
    static std::optional<QJsonValue> valueOf(const Automation::MetaValue& value);
    static std::optional<QJsonValue> valueOf(const QVariant& value);
};

} // namespace Tasquel::Cli
