#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Pendrix {

// The control-panel command lines ("rundll32.exe shell32.dll,Control_RunDLL
// main.cpl,,0" and the like) as the desktop's own settings pages. The page
// comes from the .cpl name, the desktop from $XDG_CURRENT_DESKTOP (any of
// its names, in any case):
//
// | page          | .cpl         | GNOME (gnome-control-center) | KDE Plasma (systemsettings) | XFCE                        |
// |---------------|--------------|------------------------------|-----------------------------|-----------------------------|
// | mouse         | main.cpl     | mouse                        | kcm_mouse                   | xfce4-mouse-settings        |
// | region        | intl.cpl     | region                       | kcm_regionandlang           | xfce4-settings-manager      |
// | sound         | mmsys.cpl    | sound                        | kcm_pulseaudio              | pavucontrol, else manager   |
// | date and time | timedate.cpl | datetime                     | kcm_clock                   | xfce4-settings-manager      |
// | network       | netcpl.cpl   | network                      | kcm_networkmanagement       | nm-connection-editor        |
// | display       | desk.cpl     | display                      | kcm_kscreen                 | xfce4-display-settings      |
// | internet      | inetcpl.cpl  | network                      | kcm_proxy                   | xfce4-settings-manager      |
//
// GNOME has no page of its own for internet options: its proxy settings are
// on the network page. Budgie runs GNOME's pages through its own
// budgie-control-center, which is tried before gnome-control-center there.
// Plasma 5 releases before 5.25 call the program systemsettings5, which is
// tried after systemsettings. On any other desktop, or none, GNOME's command
// is tried and then KDE's.
class SettingsPages {
public:
    // Whether the command line is a control-panel line.
    static bool isControlPanel(const QString& commandLine);
    // The commands that may show the page, program first, to be tried in
    // order; none for a page this table does not know.
    static QList<QStringList> commands(const QString& commandLine);
};

} // namespace Pendrix
