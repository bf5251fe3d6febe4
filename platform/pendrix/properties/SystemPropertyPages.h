#pragma once

class QWidget;

namespace Pendrix {

class PropertySheet;

// The pages of the system's property sheet: the operating system, the
// hardware it runs on, and the machine's name on the network.
class SystemPropertyPages {
public:
    // Adds "General", "Hardware" and "Computer Name".
    static void addTo(PropertySheet& sheet);

private:
    static QWidget* general();
    static QWidget* hardware();
    static QWidget* computerName();
};

} // namespace Pendrix
