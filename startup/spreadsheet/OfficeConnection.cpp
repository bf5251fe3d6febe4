#include "OfficeConnection.h"

#include "OfficeProcess.h"
#include "UnoText.h"

#include <QDeadlineTimer>
#include <QThread>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <cstdlib>

namespace Orvelin {

using css::uno::Reference;

namespace {

// How long LibreOffice may take: to start and answer on the pipe, to take
// over the accept argument of a second launch, to start accepting after it.
constexpr int StartMilliseconds = 60000;
constexpr int HandOverMilliseconds = 30000;
constexpr int AcceptMilliseconds = 20000;
constexpr int RetryMilliseconds = 250;

// The UNO run-time of this process, from LibreOffice's own bootstrap file
// (it names the type and service databases the bridge needs).
Reference<css::uno::XComponentContext> localContext()
{
    static const Reference<css::uno::XComponentContext> context = [] {
        setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" OFFICE_PROGRAM_DIR "/fundamentalrc", 0);
        return cppu::defaultBootstrap_InitialComponentContext();
    }();
    return context;
}

QString acceptArgument()
{
    return QStringLiteral("--accept=pipe,name=%1;urp;").arg(OfficeConnection::pipeName());
}

} // namespace

OfficeConnection::OfficeConnection(Reference<css::frame::XDesktop2> desktop, bool started)
    : desktop_(std::move(desktop))
    , started_(started)
{
}

QString OfficeConnection::pipeName()
{
    return QStringLiteral("orvelin_calc");
}

QString OfficeConnection::unoUrl()
{
    return QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName());
}

std::optional<OfficeConnection> OfficeConnection::attachRunning()
{
    try {
        if (Reference<css::frame::XDesktop2> desktop = connect(); desktop.is())
            return OfficeConnection(desktop, false);
        // Asking LibreOffice to accept would start it when none runs.
        if (!OfficeProcess::runningForProfile() || !OfficeProcess::runToEnd({acceptArgument()}, HandOverMilliseconds))
            return std::nullopt;
        if (Reference<css::frame::XDesktop2> desktop = connectWithin(AcceptMilliseconds); desktop.is())
            return OfficeConnection(desktop, false);
    } catch (const css::uno::Exception&) {
    }
    return std::nullopt;
}

std::optional<OfficeConnection> OfficeConnection::start()
{
    try {
        if (!OfficeProcess::launch({acceptArgument(), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                                    QStringLiteral("--invisible")}))
            return std::nullopt;
        if (Reference<css::frame::XDesktop2> desktop = connectWithin(StartMilliseconds); desktop.is())
            return OfficeConnection(desktop, true);
    } catch (const css::uno::Exception&) {
    }
    return std::nullopt;
}

// The desktop behind the pipe; null when nothing accepts on it.
Reference<css::frame::XDesktop2> OfficeConnection::connect()
{
    const Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(localContext());
    try {
        const Reference<css::uno::XComponentContext> remote(resolver->resolve(toOUString(unoUrl())),
                                                            css::uno::UNO_QUERY_THROW);
        return css::frame::Desktop::create(remote);
    } catch (const css::connection::NoConnectException&) {
        return {};
    }
}

Reference<css::frame::XDesktop2> OfficeConnection::connectWithin(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        if (Reference<css::frame::XDesktop2> desktop = connect(); desktop.is())
            return desktop;
        if (deadline.hasExpired())
            return {};
        QThread::msleep(RetryMilliseconds);
    }
}

} // namespace Orvelin
