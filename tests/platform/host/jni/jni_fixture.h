// An engine with the Java host in force, the test activity in place, and an object "Inbox"
// whose operation Take(text) records what it is given and on which thread.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "java_test_vm.h"
#include "platform/host/host.h"
#include "platform/host/jni/java_host.h"

namespace jni_test {

using Lines = std::vector<std::string>;

class JniInbox : public eng::Component {
public:
    struct Taken {
        std::string value;
        std::thread::id thread;
        std::uint64_t frame;
    };
    static inline std::vector<Taken> taken;

    void Take(const std::string& value) { taken.push_back({value, std::this_thread::get_id(), eng::time().frameCount()}); }
    static void reflect(eng::TypeBuilder<JniInbox>& t) { t.op("Take", &JniInbox::Take); }

    static Lines values() {
        Lines out;
        for (const Taken& t : taken) out.push_back(t.value);
        return out;
    }
};

class JavaHostTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    JavaHostTest() : host(platform::Host::of(engine)) {
        useTestActivity();
        host.useBackend(platform::makeJavaHost());
        eng::createObject("Inbox").addComponent<JniInbox>();
        JniInbox::taken.clear();
        engine.frame(kFrame);
        log.clear();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }

    eng::Engine engine;
    eng::ConsoleCapture log{engine.console()};
    platform::Host& host;
    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace jni_test
