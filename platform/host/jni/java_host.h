// The host activity on a Java VM (`--host jni`): the engine calls the methods of the Java object
// in `truckgame.host.HostPlayer.currentActivity` by name, and the host answers through the
// native `HostPlayer.sendMessage(object, operation, value)` from any Java thread.
//
//     if (std::string why = platform::startJavaHost(); !why.empty()) report(why);
//     host.useBackend(platform::makeJavaHost());
//
// The Java side comes up once per process and stays until it exits: a VM cannot be created
// again in a process once destroyed, and Java threads may call in until the end. Builds made
// without a JDK have the same functions; startJavaHost then says that there is no Java host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host_backend.h"

namespace platform {

struct JavaHostSettings {
    // Where our Java classes are, for a VM this process creates. Empty: $TRUCKGAME_CLASSPATH,
    // else the classes the build made.
    std::string classPath;
    // More options for a VM this process creates ("-Xcheck:jni", ...).
    std::vector<std::string> vmOptions;
    // When no activity is in place once the VM is up: put a desktop host there
    // (truckgame.host.DesktopHost), with these settings.
    bool desktopHost = true;
    double answerDelay = 1.0;  // seconds, as the simulator's
    bool engineClock = true;   // the delay counts the engine's real time, not the wall clock
    bool log = true;           // the desktop host logs every call on standard error
};

// Whether this build has the Java host at all (a JDK was found when it was built).
bool javaHostBuilt();

// Creates the process's Java VM, or attaches to the VM this process already runs in, finds our
// classes and registers the native answer method: once per process; later calls return the
// first outcome and ignore their settings. Empty when the Java host is up, else one line that
// says why not.
std::string startJavaHost(const JavaHostSettings& settings = {});

// A backend over the started Java host; throws HostError when startJavaHost did not succeed.
// Making one drops the answers that were still on their way to an earlier one.
std::unique_ptr<HostBackend> makeJavaHost();

}  // namespace platform
