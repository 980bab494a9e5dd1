// JSON resources as the game reads them: the input is both the button catalogue "btnManager"
// (a data asset) and the test panel "TaviTestCanvas" (an object tree). `check`'s validation runs
// first, then the code that uses them: the button watcher loads the catalogue and classifies
// clicks by it, and the test panel is made from its tree and opened. A bad file must be refused
// with an error line; nothing may crash or escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/catalogue/ad_list.h"
#include "ads/watcher/show_ad_manager.h"
#include "engine/core/engine.h"
#include "fuzz/json_mutator.h"
#include "fuzz/support.h"
#include "overlay/popout/native_test_manager.h"

TRUCK_FUZZ_JSON_MUTATOR

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path& assets = fuzz::assetsFolder();
    fuzz::writeFile(assets / "resources" / "btnManager.json", text);
    fuzz::writeFile(assets / "resources" / "TaviTestCanvas.json", text);
    const auto made = fuzz::makeEngine();
    eng::Engine& engine = *made;
    (void)engine.resources().validate();
    (void)engine.resources().data("btnManager");

    engine.world().createObject("Tavi_ADManager").addComponent<ShowADManager>();
    engine.frame(1.0 / 60);
    if (ADList* catalogue = ShowADManager::catalogue()) {
        for (int type = 0; type < kADTypeCount; ++type)
            if (BtnList* row = catalogue->row(static_cast<ADType>(type))) {
                const std::vector<std::string> names = row->names();  // a click may change the row
                for (const std::string& name : names) ShowADManager::ClickEvent(name);
            }
    }
    ShowADManager::ClickEvent("PlayButton");
    NativeTestManager::ShowTestNative("fuzz");
    for (int i = 0; i < 3; ++i) engine.frame(0.1);
    NativeTestManager::CloseLivePanel();
    engine.frame(0.1);
    return 0;
}
