#pragma once

class QWidget;

namespace Pendrix {

class PropertySheet;
class QueueAttributes;

// The pages of a printer's property sheet: what the print system says about
// the queue, and the options its jobs can choose.
class PrinterPropertyPages {
public:
    // Adds "General" and "Options".
    static void addTo(PropertySheet& sheet, const QueueAttributes& queue);

private:
    static QWidget* general(const QueueAttributes& queue);
    static QWidget* options(const QueueAttributes& queue);
};

} // namespace Pendrix
