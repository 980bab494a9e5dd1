#include "tools/scene_builder/ad_watch_objects.h"

#include "ads/watcher/show_ad_manager.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

void makeAdWatchObjects() {
    // Attaching the watcher in edit mode pairs it with the bridge and names the object.
    makeObject("ad-watch", "Tavi_ADManager").addComponent<ShowADManager>();
}

}  // namespace tools
