#pragma once

#include "automation/ClassFactory.h"
#include "automation/ServedClass.h"

namespace Automation {

class ServerLifetime;

// Fills *info with the number and description of the exception being
// handled (it is called inside a catch block and rethrows with `throw;`);
// answers false for an exception type the library does not know.
using ExceptionDescriber = bool (*)(ExceptionInfo* info);

// The describer of a library whose failures are one exception type with
// number() and description().
template <typename Error>
bool describeError(ExceptionInfo* info)
{
    try {
        throw;
    } catch (const Error& error) {
        info->number = error.number();
        info->description = error.description();
        return true;
    } catch (...) {
        return false;
    }
}

// The factory of one served class: makes its objects, counted by the
// library's lifetime, and runs calls on them where the library's own
// exceptions can be caught.
class ServedClassFactory final : public ClassFactory {
public:
    ServedClassFactory(ServedClass served, ServerLifetime& lifetime, ExceptionDescriber describe);

    HRESULT CreateInstance(QObject* parent, QObject** object) override;
    HRESULT Invoke(QObject* object, QMetaObject::Call call, int index, void** arguments,
                   ExceptionInfo* info) override;
    HRESULT LockServer(bool lock) override;
    HRESULT GetRunning(QObject* parent, QObject** object) override;

    // The class it makes.
    const ServedClass& served() const { return served_; }

private:
    HRESULT made(QObject* (*make)(QObject*), QObject* parent, QObject** object, HRESULT noneStatus);
    void describeCurrentException(ExceptionInfo* info) const;
    bool reportKeptError(QObject* object, ExceptionInfo* info) const;

    ServedClass served_;
    ServerLifetime& lifetime_;
    ExceptionDescriber describe_;
};

} // namespace Automation
