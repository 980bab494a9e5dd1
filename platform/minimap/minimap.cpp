#include "platform/minimap/minimap.h"

namespace platform {

ENG_REGISTER(Minimap);

}  // namespace platform
