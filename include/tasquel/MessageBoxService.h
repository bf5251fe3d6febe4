#pragma once

#include "tasquel/Answer.h"
#include "tasquel/ScopedHook.h"
#include "tasquel/TasquelExport.h"

#include <QString>
#include <memory>

namespace Tasquel {

// The platform's message box. Styles keep the platform's codes, since
// callers store and compare them.
class TASQUEL_EXPORT MessageBoxService {
public:
    // A button set (OkOnly, AbortRetryIgnore) plus an icon (Critical,
    // Question).
    enum Style {
        OkOnly = 0,
        AbortRetryIgnore = 2,
        Critical = 16,
        Question = 32,
    };

    virtual ~MessageBoxService();

    // Shows `text` and returns the button chosen. An empty caption shows the
    // library's default caption.
    virtual Answer show(const QString& text, int style, const QString& caption) = 0;

    // "Tasquel", the caption of a box shown without one.
    static QString defaultCaption();
    // The parts of a style: its buttons and its icon.
    //@{
    static int buttons(int style) { return style & 0xF; }
    static int icon(int style) { return style & 0x70; }
    //@}

    // The box every message of the library goes to: the newest one
    // installed, or else a window on the thread of a running widget
    // application and the terminal elsewhere.
    static MessageBoxService& current();
    // Puts `service` in place for every thread until the returned hook
    // goes; null brings back the default for that long.
    [[nodiscard]] static ScopedHook<MessageBoxService> install(std::shared_ptr<MessageBoxService> service);
};

} // namespace Tasquel
