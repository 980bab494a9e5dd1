// 100,000 calls of every form, through to Java and back, some of them failing: no local
// reference outlives its call (the VM's JNI checking reports any that pile up) and the
// process's memory stays where it was.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "ads/host_call.h"
#include "jni_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizer's quarantine holds freed memory: RSS says nothing
#else
constexpr bool kSanitized = false;
#endif

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

// Cycles through the four forms, a missing method and a method that throws; returns how many
// of the calls should have run a Java method to its end.
long long callMany(int n) {
    long long succeed = 0;
    static const std::vector<std::string> one{"进入游戏"}, two{"Tavi_RewardManager", "RewardCallBack"},
        three{"Tavi_EmailManager", "setEmail", "1234567890"};
    for (int i = 0; i < n; ++i) {
        switch (i % 6) {
            case 0: ads::callHostActivity("Zero"); break;
            case 1: ads::callHostActivity("One", one); break;
            case 2: ads::callHostActivity("Two", two); break;
            case 3: ads::callHostActivity("Three", three); break;
            case 4: ads::callHostActivity("Missing", three); break;
            default: ads::callHostActivity("Throws"); break;
        }
        if (i % 6 < 4) ++succeed;
    }
    return succeed;
}

// No console capture here: it would keep 100,000 lines.
TEST(JavaHostSoak, AHundredThousandCallsLeaveNoLocalReferenceAndNoMemoryBehind) {
    eng::Engine engine;
    jni_test::useTestActivity();
    platform::Host::of(engine).useBackend(platform::makeJavaHost());
    constexpr int kCalls = 100000;
    // A kept reference shows within a few calls; stop there, as the VM's check of every later
    // call would take longer and longer.
    callMany(1000);
    ASSERT_TRUE(jni_test::jniWarnings().empty()) << jni_test::jniWarnings().front();
    callMany(kCalls);  // warm-up: the VM compiles the paths, its heap reaches its working size
    const long long ranBefore = jni_test::testCallCount();
    const long before = residentKiB();
    const long long succeed = callMany(kCalls);
    const long after = residentKiB();
    std::cout << "RSS before " << before << " KiB, after " << kCalls << " calls " << after << " KiB (" << (after - before)
              << " KiB)" << std::endl;
    RecordProperty("rss_before_kib", std::to_string(before));
    RecordProperty("rss_after_kib", std::to_string(after));
    EXPECT_EQ(jni_test::testCallCount() - ranBefore, succeed);
    EXPECT_TRUE(jni_test::jniWarnings().empty()) << jni_test::jniWarnings().front();
    if (!kSanitized) {
        EXPECT_LT(after - before, 4096) << "KiB more resident";
    }
}

}  // namespace
