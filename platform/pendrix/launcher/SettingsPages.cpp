/*
 * Maps a control-panel command line to the settings programs of the running desktop.
 * controlPanelLine recognises the line and captures the applet name. pages holds one row per
 * applet with the GNOME panel, the KDE module and XFCE's complete commands. commands picks the row
 * and builds the candidate list for the desktop named in $XDG_CURRENT_DESKTOP.
 */
#include "platform/pendrix/launcher/SettingsPages.h"

#include <QRegularExpression>

namespace Pendrix {

namespace {

// The three C strings are an applet name and two panel or module names, each passed as an
// argument. xfce holds whole commands, each one a program followed by its arguments.
struct Page {
    const char* applet;
    const char* gnome;
    const char* kde;
    QList<QStringList> xfce;
};

const QString Manager = QStringLiteral("xfce4-settings-manager");

const QList<Page>& pages()
{
    static const QList<Page> table{
        {"main", "mouse", "kcm_mouse", {{QStringLiteral("xfce4-mouse-settings")}}},
        {"intl", "region", "kcm_regionandlang", {{Manager}}},
        {"mmsys", "sound", "kcm_pulseaudio", {{QStringLiteral("pavucontrol")}, {Manager}}},
        {"timedate", "datetime", "kcm_clock", {{Manager}}},
        {"netcpl", "network", "kcm_networkmanagement", {{QStringLiteral("nm-connection-editor")}}},
        {"desk", "display", "kcm_kscreen", {{QStringLiteral("xfce4-display-settings")}}},
        {"inetcpl", "network", "kcm_proxy", {{Manager}}},
    };
    return table;
}

// "rundll32.exe shell32.dll,Control_RunDLL <applet>.cpl[,...]".
const QRegularExpression& controlPanelLine()
{
    // Group 3 captures the applet name without .cpl. The \b lets "main.cpl,,0" match, and whatever
    // follows the name is ignored.
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*rundll32(\.exe)?\s+shell32(\.dll)?,\s*Control_RunDLL\s+(\w+)\.cpl\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return line;
}

QList<QStringList> gnome(const Page& page, bool budgie)
{
    const QString panel = QLatin1String(page.gnome);
    QList<QStringList> commands{{QStringLiteral("gnome-control-center"), panel}};
    if (budgie)
        commands.prepend({QStringLiteral("budgie-control-center"), panel});
    return commands;
}

QList<QStringList> kde(const Page& page)
{
    const QString module = QLatin1String(page.kde);
    return {{QStringLiteral("systemsettings"), module}, {QStringLiteral("systemsettings5"), module}};
}

} // namespace

bool SettingsPages::isControlPanel(const QString& commandLine)
{
    return controlPanelLine().match(commandLine).hasMatch();
}

QList<QStringList> SettingsPages::commands(const QString& commandLine)
{
    const QString applet = controlPanelLine().match(commandLine).captured(3).toLower();
    // Upper-casing lets any spelling match. Without SkipEmptyParts an unset variable gives one
    // empty name, which matches none of the checks.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper().split(u':');
    for (const Page& page : pages()) {
        if (applet != QLatin1String(page.applet))
            continue;
        // The checks run KDE, then XFCE, then GNOME or Budgie, so a value naming both KDE and
        // GNOME gets KDE's commands.
        if (desktops.contains(u"KDE"))
            return kde(page);
        if (desktops.contains(u"XFCE"))
            return page.xfce;
        if (desktops.contains(u"GNOME") || desktops.contains(u"BUDGIE"))
            return gnome(page, desktops.contains(u"BUDGIE"));
        // On any other desktop the order is gnome-control-center, then systemsettings, then
        // systemsettings5.
        return gnome(page, false) + kde(page);
    }
    // An applet missing from the table, or a line that is not a control-panel line, gives an empty
    // list.
    return {};
}

} // namespace Pendrix
