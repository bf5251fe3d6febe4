#pragma once

#include <QString>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <optional>

namespace Orvelin {

// A connection over UNO to the LibreOffice of this user: its desktop, the
// object that loads documents and ends the application. The connection
// goes through a named pipe of ours ("orvelin_calc"): LibreOffice accepts
// on it once it has been started, or asked while it runs, with
// `--accept=pipe,name=orvelin_calc;urp;`. Releasing the last reference to
// the desktop closes the bridge and leaves LibreOffice running.
class OfficeConnection {
public:
    // Attaches to the LibreOffice this user already runs: connects to the
    // pipe, or when LibreOffice runs without accepting on it, launches
    // `soffice --accept=...`, which hands the argument to the running
    // instance and ends (no second instance starts). Nothing when no
    // LibreOffice of this user runs.
    static std::optional<OfficeConnection> attachRunning();
    // Starts LibreOffice, accepting on the pipe and showing nothing of its
    // own, and connects to it (retrying for up to a minute). Nothing when
    // it cannot be started or does not answer.
    static std::optional<OfficeConnection> start();

    const css::uno::Reference<css::frame::XDesktop2>& desktop() const { return desktop_; }
    // Whether this connection started LibreOffice.
    bool started() const { return started_; }

    // The pipe's name and the UNO address that reaches it.
    static QString pipeName();
    static QString unoUrl();

private:
    OfficeConnection(css::uno::Reference<css::frame::XDesktop2> desktop, bool started);

    static css::uno::Reference<css::frame::XDesktop2> connect();
    static css::uno::Reference<css::frame::XDesktop2> connectWithin(int milliseconds);

    css::uno::Reference<css::frame::XDesktop2> desktop_;
    bool started_ = false;
};

} // namespace Orvelin
