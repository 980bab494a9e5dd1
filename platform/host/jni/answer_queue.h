// The answers of the Java host on their way to the engine's main thread. Java threads call the
// native HostPlayer.sendMessage at any time; the messages wait here, in order of arrival, until
// the listening backend takes them at the start of a frame.
#pragma once

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/host/host_backend.h"

namespace platform::jni {

class AnswerQueue {
public:
    // The process's one queue. Never destroyed: Java threads may call in while the process exits.
    static AnswerQueue& instance();

    // A new listener takes over; what was queued for an earlier one is dropped.
    std::uint64_t listen();
    // The listener leaves; messages sent from now on are dropped until another one listens.
    void stopListening(std::uint64_t token);

    // From any thread. False when nobody listens (the message is dropped).
    bool push(HostMessage message);
    // Swaps the queued messages into `out` (which must be empty), for the listener with `token`.
    // Allocates nothing and takes no lock while nothing has arrived.
    void takeAll(std::uint64_t token, std::vector<HostMessage>& out);

private:
    AnswerQueue() = default;

    std::mutex mutex_;
    std::vector<HostMessage> messages_;
    std::atomic<bool> pending_{false};
    std::uint64_t listener_ = 0;  // 0: nobody
    std::uint64_t lastToken_ = 0;
};

// HostPlayer.sendMessage(String object, String operation, String value), for RegisterNatives.
void JNICALL sendMessage(JNIEnv* env, jclass player, jstring object, jstring operation, jstring value);

}  // namespace platform::jni
