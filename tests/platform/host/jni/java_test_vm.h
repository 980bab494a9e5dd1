// The test program's Java VM: brought up once, in main(), with JNI checking on and the VM's own
// output logged to a file, so that any misuse of JNI (a local reference kept, an exception left
// pending) fails the run. Helpers put activities in place and reach the test activity.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace jni_test {

// Starts the Java host for the tests; empty on success, else why not.
std::string startVm();
// The lines of the VM's output that report misuse of JNI, since the start.
std::vector<std::string> jniWarnings();
// Removes the VM's log file.
void removeVmLog();

JNIEnv* env();

// What HostPlayer.currentActivity holds.
void useTestActivity();
void useDesktopHost(double delaySeconds, bool engineClock);
void useNoActivity();

// The test activity's count of calls it ran, and the last of them ("Two(a, b)").
long long testCallCount();
std::string testLastCall();
// A new Java thread sends `count` messages `tag`0, `tag`1, ...; returns once it has.
void sendFromThread(const std::string& object, const std::string& operation, const std::string& tag, int count);

}  // namespace jni_test
