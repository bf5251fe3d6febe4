#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace Pendrix {

// A message box on Qt's QMessageBox from the platform's style number: the
// icon in bits 4 to 7, the button set in bits 0 to 3. The answer is the
// platform's number of the button pressed (OK 1, Cancel 2, Abort 3, Retry
// 4, Ignore 5, Yes 6, No 7).
class MessageBox {
public:
    static std::int32_t show(QWidget* owner, const QString& text, const QString& caption, std::uint32_t style);
};

} // namespace Pendrix
