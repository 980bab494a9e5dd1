/*
 * Carries messages from any Java thread to the one backend that currently listens, through a
 * vector under a mutex. sendMessage turns the Java strings into UTF-8 and pushes them; the backend
 * swaps the whole batch out with the token that listen gave it.
 */
#include "platform/host/jni/answer_queue.h"

#include <exception>
#include <new>
#include <utility>

#include "platform/host/jni/jni_support.h"

namespace platform::jni {

AnswerQueue& AnswerQueue::instance() {
    static AnswerQueue* const queue = new AnswerQueue;
    return *queue;
}

std::uint64_t AnswerQueue::listen() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    pending_ = false;
    listener_ = ++lastToken_;
    return listener_;
}

void AnswerQueue::stopListening(std::uint64_t token) {
    std::lock_guard lock(mutex_);
    // A backend replaced before it is destroyed arrives here late: after listen returned 1 and
    // then 2, stopListening(1) must leave listener 2 and its messages alone.
    if (listener_ != token) return;
    listener_ = 0;
    messages_.clear();
    pending_ = false;
}

bool AnswerQueue::push(HostMessage message) {
    std::lock_guard lock(mutex_);
    if (listener_ == 0) return false;
    messages_.push_back(std::move(message));
    pending_.store(true, std::memory_order_release);
    return true;
}

void AnswerQueue::takeAll(std::uint64_t token, std::vector<HostMessage>& out) {
    // A push that this unlocked look misses is found by the next call.
    if (!pending_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    if (listener_ != token) return;
    // The queue gets the empty buffer of `out` in exchange, so both capacities are reused.
    out.swap(messages_);
    pending_.store(false, std::memory_order_relaxed);
}

void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring operation, jstring value) {
    // No C++ exception may unwind into the Java frames that called us.
    try {
        AnswerQueue::instance().push({fromJava(env, object), fromJava(env, operation), fromJava(env, value)});
    } catch (const std::bad_alloc&) {
        if (LocalRef<jclass> type(env, env->FindClass("java/lang/OutOfMemoryError")); type) env->ThrowNew(type.get(), "sendMessage");
    } catch (const std::exception& e) {
        if (LocalRef<jclass> type(env, env->FindClass("java/lang/IllegalStateException")); type) env->ThrowNew(type.get(), e.what());
    }
}

}  // namespace platform::jni
