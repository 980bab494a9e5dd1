/*
 * Starts the Java VM for the tests and drives its Java classes through raw JNI calls. startVm must
 * succeed first, because the other helpers that reach Java go through env(), which throws until
 * the host runtime exists. Each of them looks up its class and member by name and signature, makes
 * the call and runs check, so a Java exception becomes a C++ one. The activity helpers share one
 * piece of state, the static field HostPlayer.currentActivity. The log file connects startVm,
 * which has the VM write it, with jniWarnings, which searches it.
 */
#include "java_test_vm.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/host/jni/java_host.h"
#include "platform/host/jni/java_runtime.h"
#include "platform/host/jni/jni_support.h"

namespace jni_test {

namespace {

using platform::jni::LocalRef;

// The process id keeps test programs that run at the same time from writing to one another's log.
const std::string& logPath() {
    static const std::string path = "/tmp/jni_host_tests." + std::to_string(::getpid()) + ".vm.log";
    return path;
}

// Fails loudly: a helper that cannot reach Java makes every later expectation meaningless.
void check(JNIEnv* e, const char* what) {
    // This has to run before the next ordinary JNI call, since most JNI functions must not be
    // called while an exception is pending.
    if (e->ExceptionCheck()) throw std::runtime_error(std::string(what) + ": " + platform::jni::takeException(e));
}

LocalRef<jclass> findClass(const char* name) {
    LocalRef<jclass> type(env(), env()->FindClass(name));
    check(env(), name);
    return type;
}

// A null activity is valid and empties the field. The static field holds its own reference, so the
// object outlives the caller's local one.
void setActivity(jobject activity) {
    LocalRef<jclass> player = findClass("truckgame/host/HostPlayer");
    const jfieldID field = env()->GetStaticFieldID(player.get(), "currentActivity", "Ljava/lang/Object;");
    check(env(), "currentActivity");
    env()->SetStaticObjectField(player.get(), field, activity);
}

}  // namespace

std::string startVm() {
    std::remove(logPath().c_str());
    platform::JavaHostSettings settings;
    settings.classPath = TRUCK_JNI_TEST_CLASSPATH;
    // LogVMOutput and LogFile are diagnostic options, so the unlocking option stands ahead of
    // them. They bring the warnings of -Xcheck:jni into the file that jniWarnings reads.
    settings.vmOptions = {"-Xcheck:jni", "-XX:+UnlockDiagnosticVMOptions", "-XX:+LogVMOutput", "-XX:LogFile=" + logPath()};
    settings.log = false;
    return platform::startJavaHost(settings);
}

// Rereads the whole log on each call, so earlier warnings are reported again. A log that cannot be
// opened gives an empty list, just like a run without warnings.
std::vector<std::string> jniWarnings() {
    std::vector<std::string> found;
    std::ifstream in(logPath());
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("WARNING") && (line.find("JNI") != std::string::npos || line.find("native method") != std::string::npos))
            found.push_back(line);
    return found;
}

void removeVmLog() { std::remove(logPath().c_str()); }

// Asked for anew at each use because a JNIEnv belongs to one thread and must not be cached for
// another.
JNIEnv* env() {
    const platform::jni::Runtime* runtime = platform::jni::runtime();
    if (!runtime) throw std::runtime_error("the Java host has not started");
    return platform::jni::threadEnv(*runtime);
}

void useTestActivity() {
    LocalRef<jclass> type = findClass("truckgame/host/test/TestActivity");
    const jmethodID make = env()->GetMethodID(type.get(), "<init>", "()V");
    check(env(), "TestActivity()");
    LocalRef<jobject> activity(env(), env()->NewObject(type.get(), make));
    check(env(), "new TestActivity");
    setActivity(activity.get());
}

void useDesktopHost(double delaySeconds, bool engineClock) {
    LocalRef<jclass> type = findClass("truckgame/host/DesktopHost");
    // The signature stands for a double and two booleans, returning a DesktopHost; it must change
    // together with the Java method, or the lookup fails.
    const jmethodID install = env()->GetStaticMethodID(type.get(), "install", "(DZZ)Ltruckgame/host/DesktopHost;");
    check(env(), "DesktopHost.install");
    // The returned host is held only so that its local reference is released; currentActivity is
    // not set here, unlike in useTestActivity.
    LocalRef<jobject> host(env(), env()->CallStaticObjectMethod(type.get(), install, delaySeconds,
                                                                static_cast<jboolean>(engineClock), JNI_FALSE));
    check(env(), "DesktopHost.install");
}

void useNoActivity() { setActivity(nullptr); }

long long testCallCount() {
    LocalRef<jclass> type = findClass("truckgame/host/test/TestActivity");
    const jmethodID count = env()->GetStaticMethodID(type.get(), "callCount", "()J");
    check(env(), "callCount");
    const jlong n = env()->CallStaticLongMethod(type.get(), count);
    check(env(), "callCount");
    return n;
}

std::string testLastCall() {
    LocalRef<jclass> type = findClass("truckgame/host/test/TestActivity");
    const jmethodID last = env()->GetStaticMethodID(type.get(), "lastCall", "()Ljava/lang/String;");
    check(env(), "lastCall");
    LocalRef<jstring> text(env(), static_cast<jstring>(env()->CallStaticObjectMethod(type.get(), last)));
    check(env(), "lastCall");
    return platform::jni::fromJava(env(), text.get());
}

void sendFromThread(const std::string& object, const std::string& operation, const std::string& tag, int count) {
    LocalRef<jclass> type = findClass("truckgame/host/test/TestActivity");
    const jmethodID send =
        env()->GetStaticMethodID(type.get(), "sendFromThread", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    check(env(), "sendFromThread");
    auto a = platform::jni::javaString(env(), object);
    auto b = platform::jni::javaString(env(), operation);
    auto c = platform::jni::javaString(env(), tag);
    env()->CallStaticVoidMethod(type.get(), send, a.get(), b.get(), c.get(), static_cast<jint>(count));
    check(env(), "sendFromThread");
}

}  // namespace jni_test
