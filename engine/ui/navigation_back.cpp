#include "engine/ui/navigation_back.h"

namespace eng {

ENG_REGISTER(NavigationBack);

}  // namespace eng
