#pragma once

#include "automation/AutomationObject.h"
#include "startup/form/TwipsScale.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace Orvelin {

// The program's one window: one instance of each control it hosts, at the
// place and size it was designed with, in twips through the screen's
// resolution. The toolbar, the progress bar and the status bar are docked
// at the bottom and keep to it, as wide as the window, when it is resized.
// The controls that show nothing while the program runs (the dialog
// controls, the communication and mail controls, the image list) are
// objects without a window. No control has a handler: the window has no
// behaviour of its own.
//
// The dialog control cdg1 is created by name through the class registry;
// when no registry names it (or its library cannot be loaded) the window
// comes up without it.
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidthTwips = 8565;
    static constexpr int ClientHeightTwips = 6795;

    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The dialog control, or null when it could not be created.
    QObject* cdg1() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PlacedControl {
        QWidget* widget;
        QRect twips;
    };
    struct DockedBar {
        QWidget* widget;
        int heightTwips;
    };

    void createControls();
    void createDialogControl();
    void placeControls();
    void dockBars();
    TwipsScale screenScale() const;

    TwipsScale scale_;
    std::vector<PlacedControl> placed_;
    // From the bottom edge up.
    std::vector<DockedBar> docked_;
    std::optional<Automation::AutomationObject> cdg1_;
};

} // namespace Orvelin
