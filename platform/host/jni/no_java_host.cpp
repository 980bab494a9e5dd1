// The Java host of a build made without a JDK: there is none, and it says so.
#include "platform/host/jni/java_host.h"

namespace platform {

namespace {
constexpr const char* kNoJavaHost =
    "this build has no Java host: no JDK was found when it was built (install openjdk-17-jdk-headless and build again)";
}

bool javaHostBuilt() { return false; }

std::string startJavaHost(const JavaHostSettings&) { return kNoJavaHost; }

std::unique_ptr<HostBackend> makeJavaHost() { throw HostError(kNoJavaHost); }

}  // namespace platform
