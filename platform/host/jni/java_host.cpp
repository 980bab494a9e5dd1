// The backend: one host call obtains the player class and from it the current activity, calls
// the activity's method of that name and form, and releases what it obtained (the strings, the
// activity's class, the activity, then the player class), also when the call fails. A missing
// method or a Java exception is cleared here and reaches the caller only as a HostError.
#include "platform/host/jni/java_host.h"

#include <array>
#include <string>
#include <vector>

#include "platform/host/jni/answer_queue.h"
#include "platform/host/jni/java_runtime.h"
#include "platform/host/jni/jni_support.h"
#include "platform/host/host.h"
#include "platform/host/utf16.h"

namespace platform {

namespace {

// The call forms: no argument; one, two or three strings; nothing returned.
constexpr std::array<const char*, 4> kSignatures{
    "()V",
    "(Ljava/lang/String;)V",
    "(Ljava/lang/String;Ljava/lang/String;)V",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
};

class JavaHost final : public HostBackend {
public:
    explicit JavaHost(const jni::Runtime& runtime) : runtime_(runtime), token_(jni::AnswerQueue::instance().listen()) {
        // A new engine: the host drops what it still meant to answer and restarts its clock.
        JNIEnv* env = jni::threadEnv(runtime_);
        env->CallStaticVoidMethod(runtime_.hostPlayer, runtime_.engineStarted);
        jni::takeException(env);
    }
    ~JavaHost() override { jni::AnswerQueue::instance().stopListening(token_); }

    std::string_view name() const override { return "jni"; }
    // A VM is there to ask; whether an activity is in place is found out by each call itself,
    // which obtains it afresh.
    bool hasActivity() const override { return true; }

    void invoke(std::string_view method, std::span<const std::string> args, HostMailbox& mailbox) override {
        if (args.size() >= kSignatures.size()) throw HostError(describeCall(method, args) + " has too many arguments");
        JNIEnv* env = jni::threadEnv(runtime_);
        // The host may time its answers by the engine's clock: let it know the time of this call.
        advanceClock(env, mailbox.realTime());

        jni::LocalRef<jclass> player(env, static_cast<jclass>(env->NewLocalRef(runtime_.hostPlayer)));
        jni::LocalRef<jobject> activity(env, env->GetStaticObjectField(player.get(), runtime_.currentActivity));
        if (!activity) throw HostError("there is no host activity");
        jni::LocalRef<jclass> type(env, env->GetObjectClass(activity.get()));
        const std::string name = modifiedUtf8FromUtf8(method);
        const jmethodID target = env->GetMethodID(type.get(), name.c_str(), kSignatures[args.size()]);
        if (!target) {
            jni::takeException(env);  // NoSuchMethodError
            throw HostError("the host activity has no method " + describeCall(method, args));
        }
        std::vector<jni::LocalRef<jstring>> strings;
        strings.reserve(args.size());
        std::array<jvalue, 3> values{};
        for (std::size_t i = 0; i < args.size(); ++i) {
            strings.push_back(jni::javaString(env, args[i]));
            values[i].l = strings.back().get();
        }
        env->CallVoidMethodA(activity.get(), target, values.data());
        if (env->ExceptionCheck()) throw HostError(std::string(method) + " threw " + jni::takeException(env));
    }

    void frameBegin(HostMailbox& mailbox) override {
        try {
            advanceClock(jni::threadEnv(runtime_), mailbox.realTime());
        } catch (const HostError&) {
            // This thread cannot reach the VM: the frame goes on; answers that came still go out.
        }
        jni::AnswerQueue::instance().takeAll(token_, arrived_);
        for (HostMessage& message : arrived_) mailbox.post(std::move(message), 0.0);
        arrived_.clear();
    }

private:
    void advanceClock(JNIEnv* env, double realTime) {
        if (realTime == clock_) return;
        clock_ = realTime;
        env->CallStaticVoidMethod(runtime_.hostPlayer, runtime_.advance, static_cast<jdouble>(realTime));
        jni::takeException(env);  // a host whose clock fails answers late or never, as any host may
    }

    const jni::Runtime& runtime_;
    const std::uint64_t token_;
    double clock_ = -1.0;                // the engine time the host was last told
    std::vector<HostMessage> arrived_;   // kept, so that frames without answers allocate nothing
};

}  // namespace

std::unique_ptr<HostBackend> makeJavaHost() {
    const jni::Runtime* runtime = jni::runtime();
    if (!runtime) throw HostError("the Java host has not started");
    return std::make_unique<JavaHost>(*runtime);
}

}  // namespace platform
