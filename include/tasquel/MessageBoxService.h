#pragma once

#include "tasquel/TasquelExport.h"

#include <QString>
#include <memory>

namespace Tasquel {

// The platform's message box. Styles and answers keep the platform's codes,
// since callers store and compare them.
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
    // The buttons' answers.
    enum Answer {
        Ok = 1,
        Abort = 3,
        Retry = 4,
        Ignore = 5,
    };

    virtual ~MessageBoxService();

    // Shows `text` and returns the button chosen. An empty caption shows the
    // library's default caption.
    virtual int show(const QString& text, int style, const QString& caption) = 0;

    // "Tasquel", the caption of a box shown without one.
    static QString defaultCaption();
    // The parts of a style: its buttons and its icon.
    //@{
    static int buttons(int style) { return style & 0xF; }
    static int icon(int style) { return style & 0x70; }
    //@}

    // The box every message of the library goes to: the one installed last,
    // or else a window when a widget application is running and the
    // terminal otherwise.
    static MessageBoxService& current();
    // Makes `service` the current box, for every thread.
    static void install(std::shared_ptr<MessageBoxService> service);
};

} // namespace Tasquel
