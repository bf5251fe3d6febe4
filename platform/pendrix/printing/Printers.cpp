#include "pendrix/Printers.h"

namespace Pendrix {

Printers::~Printers() = default;

} // namespace Pendrix
