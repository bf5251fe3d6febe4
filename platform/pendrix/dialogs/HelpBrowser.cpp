/*
 * A text browser that reads qthelp: pages and their pictures from the help engine and leaves every
 * other scheme to QTextBrowser.
 */
#include "platform/pendrix/dialogs/HelpBrowser.h"

#include <QHelpEngineCore>

namespace Pendrix {

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine)
{
    // Links that point outside the help file are handed to the desktop to open.
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& address)
{
    if (address.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(address);
    return QTextBrowser::loadResource(type, address);
}

} // namespace Pendrix
