/*
 * Walks the libraries loaded in the process and pins the GL driver among them, in
 * address-sanitizer builds alone.
 */
#include "app/window/leak_report_support.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer by this macro, Clang through __has_feature.
#define TRUCK_LEAK_REPORTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRUCK_LEAK_REPORTS 1
#endif
#endif

#ifdef TRUCK_LEAK_REPORTS
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace app {

void keepGlDriverLoaded() {
#ifdef TRUCK_LEAK_REPORTS
    // RTLD_NOLOAD loads nothing new: it only marks the already loaded library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // Mesa's drivers: swrast_dri.so, iris_dri.so, ...; a dlclose no longer unloads them.
            if (name.size() > 7 && name.substr(name.size() - 7) == "_dri.so")
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues the walk; another value would end it.
            return 0;
        },
        nullptr);
#endif
}

}  // namespace app
