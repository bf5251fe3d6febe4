#pragma once

#include "tasquel/MessageBoxService.h"

namespace Tasquel {

// The message box as a modal Qt window.
class TASQUEL_EXPORT QtMessageBox : public MessageBoxService {
public:
    Answer show(const QString& text, int style, const QString& caption) override;
};

} // namespace Tasquel
