#include "pendrix/DialogPlatform.h"

namespace Pendrix {

DialogPlatform::~DialogPlatform() = default;

} // namespace Pendrix
