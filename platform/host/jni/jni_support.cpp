/*
 * Converts strings by way of UTF-16 buffers, and turns a pending Java exception into text, so that
 * callers go on with a usable JNIEnv. takeException relies on fromJava for its text, and
 * javaString on takeException for its error.
 */
#include "platform/host/jni/jni_support.h"

#include "platform/host/host_backend.h"
#include "platform/host/utf16.h"

namespace platform::jni {

std::string takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return {};
    // The throwable must be fetched before the clear, which forgets it, and the clear must come
    // before the calls below, which are not allowed while an exception is pending.
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    // Describing it may throw again (a toString that fails, no memory): then say what it was.
    const char* const unknown = "a Java exception";
    if (!thrown) return unknown;
    LocalRef<jclass> type(env, env->GetObjectClass(thrown.get()));
    const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return unknown;
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return unknown;
    }
    return fromJava(env, text.get());
}

LocalRef<jstring> javaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed along, so a U+0000 inside the text does not end the string.
    LocalRef<jstring> made(env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    if (!made) throw HostError("the Java VM could not make a string: " + takeException(env));
    return made;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, so a character beyond U+FFFF takes two.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    // Copies into our buffer: nothing to release, no pinned array.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

}  // namespace platform::jni
