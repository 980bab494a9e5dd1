/*
 * Brings up the Java side in one pass and publishes it only when every step has worked. bringUp
 * obtains a VM, looks up the player class and its members, binds the native answer method and, if
 * wanted, installs a desktop host; the finished Runtime then goes into `started`, where runtime()
 * reads it. A step that fails returns a line of text instead, and `started` stays null. threadEnv
 * serves later calls from any thread, and bringUp itself when the VM was already running.
 */
#include "platform/host/jni/java_runtime.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host_backend.h"
#include "platform/host/jni/answer_queue.h"
#include "platform/host/jni/java_host.h"
#include "platform/host/jni/jni_support.h"

namespace platform {

namespace jni {

namespace {

// Set once, as the last step of bringUp, and never freed, so references to the Runtime stay valid.
// The atomic store also makes the fields filled in before it visible to a thread that loads the
// pointer.
std::atomic<const Runtime*> started{nullptr};

constexpr const char* kPlayerClass = "truckgame/host/HostPlayer";
constexpr const char* kDesktopClass = "truckgame/host/DesktopHost";

std::string defaultClassPath() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TRUCKGAME_CLASSPATH"); env && *env) return env;
    return TRUCK_JAVA_CLASSPATH;
}

// -Xrs: the VM leaves SIGINT, SIGTERM, SIGHUP and SIGQUIT to the game (it still needs SIGSEGV
// for its own null checks). A small serial heap: the host's objects are few and short-lived,
// and a phone's VM is no bigger.
std::vector<std::string> vmOptions(const JavaHostSettings& settings, const std::string& classPath) {
    std::vector<std::string> options{"-Djava.class.path=" + classPath, "-Xrs", "-Xmx64m", "-XX:+UseSerialGC"};
    options.insert(options.end(), settings.vmOptions.begin(), settings.vmOptions.end());
    return options;
}

// The VM this process runs in, or a new one; `env` is then the calling thread's.
std::string obtainVm(const JavaHostSettings& settings, JavaVM*& vm, JNIEnv*& env, std::string& classPath) {
    jsize count = 0;
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK) return "the Java VM cannot be asked whether it runs";
    if (count > 0) {
        // threadEnv reads only `vm`, so a Runtime without the class and method IDs is enough here.
        // `classPath` stays empty, which bringUp takes as the sign of a VM it did not create.
        env = threadEnv(Runtime{vm});
        return {};
    }
    classPath = settings.classPath.empty() ? defaultClassPath() : settings.classPath;
    std::vector<std::string> texts = vmOptions(settings, classPath);
    std::vector<JavaVMOption> options;
    // The options point into the strings of `texts`, which must therefore stay alive and unchanged
    // until JNI_CreateJavaVM has returned.
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes the creation fail with an error code instead of being
    // dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    if (const jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args); rc != JNI_OK)
        return fmt::format("the Java VM could not be created (JNI error {})", rc);
    return {};
}

std::string bringUp(const JavaHostSettings& settings) {
    auto runtime = std::make_unique<Runtime>();
    JNIEnv* env = nullptr;
    std::string classPath;
    try {
        if (std::string why = obtainVm(settings, runtime->vm, env, classPath); !why.empty()) return why;
    } catch (const HostError& e) {
        return e.what();
    }
    const std::string where = classPath.empty() ? "in the running VM" : "on the class path " + classPath;

    LocalRef<jclass> player(env, env->FindClass(kPlayerClass));
    if (!player) return fmt::format("the Java host class truckgame.host.HostPlayer is not {} ({})", where, takeException(env));
    // The local reference ends with this function and belongs to this thread. The global one
    // serves all threads and keeps the class loaded, without which the field and method IDs would
    // become invalid.
    runtime->hostPlayer = static_cast<jclass>(env->NewGlobalRef(player.get()));
    runtime->currentActivity = env->GetStaticFieldID(player.get(), "currentActivity", "Ljava/lang/Object;");
    // Each lookup runs only if the one before it succeeded, since a failed one leaves an exception
    // pending and JNI allows few calls in that state. A non-null `engineStarted` thus proves that
    // all three were found.
    runtime->advance = runtime->currentActivity ? env->GetStaticMethodID(player.get(), "advance", "(D)V") : nullptr;
    runtime->engineStarted = runtime->advance ? env->GetStaticMethodID(player.get(), "engineStarted", "()V") : nullptr;
    if (!runtime->hostPlayer || !runtime->engineStarted)
        return "truckgame.host.HostPlayer is not the engine's player class: " + takeException(env);

    const JNINativeMethod natives[] = {
        {const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&sendMessage)},
    };
    // Bound before a desktop host is installed below, so that Java code started by the install can
    // already call sendMessage.
    if (env->RegisterNatives(player.get(), natives, 1) != JNI_OK)
        return "HostPlayer.sendMessage could not be registered: " + takeException(env);

    LocalRef<jobject> activity(env, env->GetStaticObjectField(player.get(), runtime->currentActivity));
    // An activity that is already in place is kept, whatever the settings say.
    if (!activity && settings.desktopHost) {
        LocalRef<jclass> desktop(env, env->FindClass(kDesktopClass));
        const jmethodID install =
            desktop ? env->GetStaticMethodID(desktop.get(), "install", "(DZZ)Ltruckgame/host/DesktopHost;") : nullptr;
        if (!install) return fmt::format("the desktop host truckgame.host.DesktopHost is not {} ({})", where, takeException(env));
        // The arguments are variadic, so the compiler cannot check them: their order and types
        // must follow "(DZZ)", a double and then two booleans.
        LocalRef<jobject> host(env, env->CallStaticObjectMethod(desktop.get(), install, settings.answerDelay,
                                                                static_cast<jboolean>(settings.engineClock),
                                                                static_cast<jboolean>(settings.log)));
        if (env->ExceptionCheck()) return "the desktop host could not be installed: " + takeException(env);
    }
    started = runtime.release();
    return {};
}

}  // namespace

const Runtime* runtime() { return started.load(); }

// GetEnv answers at once for a thread the VM knows; only JNI_EDETACHED leads to an attach, and any
// other error falls through to the throw.
JNIEnv* threadEnv(const Runtime& runtime) {
    JNIEnv* env = nullptr;
    jint rc = runtime.vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED) {
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**.
        rc = runtime.vm->AttachCurrentThreadAsDaemon(&env, nullptr);
#else
        rc = runtime.vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
#endif
    }
    if (rc != JNI_OK || !env) throw HostError(fmt::format("this thread cannot reach the Java VM (JNI error {})", rc));
    return env;
}

}  // namespace jni

bool javaHostBuilt() { return true; }

// Threads that make the first call together run bringUp once: initialising the static makes the
// others wait for its result.
std::string startJavaHost(const JavaHostSettings& settings) {
    // Once per process: the first outcome stands (a VM that failed to come up cannot be tried again).
    static const std::string outcome = jni::bringUp(settings);
    return outcome;
}

}  // namespace platform
