#pragma once

#include <cstdint>

// The status codes of the automation layer, as the platform numbers them:
// what the four entry points of a library answer, and what creating and
// calling objects by name report. Values of 0 and above are successes.
namespace Automation {

// A status code; negative values are failures.
using HRESULT = std::int32_t;

// Success, and success with a "no" (a library that cannot unload yet).
//@{
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
//@}
// General failures: not implemented, interface not offered, null pointer,
// unspecified, out of memory, invalid argument, unexpected.
//@{
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFFu);
//@}
// Loading a library: no such file, or the file lacks the function asked
// for (it is not an automation library).
//@{
constexpr HRESULT E_MODULENOTFOUND = HRESULT(0x8007007Eu);
constexpr HRESULT E_PROCNOTFOUND = HRESULT(0x8007007Fu);
//@}
// The class factory: the library does not serve the class asked for; the
// class cannot be aggregated.
//@{
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111u);
constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
//@}
// The class registry: no class of that name or identifier is registered;
// the registry cannot be read; it cannot be written.
//@{
// No running object of the class is available.
constexpr HRESULT MK_E_UNAVAILABLE = HRESULT(0x800401E3u);
constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);
constexpr HRESULT REGDB_E_READREGDB = HRESULT(0x80040150u);
constexpr HRESULT REGDB_E_WRITEREGDB = HRESULT(0x80040151u);
//@}
// Self-registration: the library's classes could not be registered or
// unregistered.
constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201u);
// Calls by name: no such member; an argument of the wrong type; the wrong
// number of arguments; the member raised an error (see ExceptionInfo); the
// object is gone.
//@{
constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003u);
constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005u);
constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009u);
constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000Eu);
constexpr HRESULT RPC_E_DISCONNECTED = HRESULT(0x80010108u);
//@}

// The error numbers a caller by name sees: the class cannot be created
// (its status code is in the error), an object has no member of that name,
// an argument of the wrong type or count, and a call on an object that is
// gone.
//@{
constexpr int ErrorCannotCreate = 429;
constexpr int ErrorObjectNotSet = 91;
constexpr int ErrorMemberNotFound = 438;
constexpr int ErrorTypeMismatch = 13;
//@}

// Whether a status code is a success.
constexpr bool succeeded(HRESULT status)
{
    return status >= 0;
}

} // namespace Automation
