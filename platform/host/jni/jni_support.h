// Small pieces of JNI use: local references that delete themselves, Java strings to and from
// UTF-8, and the pending exception taken and described.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

namespace platform::jni {

// One local reference, deleted when it goes out of scope, also when a call fails on the way.
// The engine's main thread never returns to Java, so nothing else would ever free it.
template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// Clears the pending Java exception and describes it as Throwable.toString() does
// ("java.lang.IllegalStateException: text"); empty when none is pending.
std::string takeException(JNIEnv* env);

// A new Java string holding `text`; throws HostError (the exception cleared) when the VM
// cannot make it.
LocalRef<jstring> javaString(JNIEnv* env, std::string_view text);
// The string as UTF-8; null reads as empty.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace platform::jni
