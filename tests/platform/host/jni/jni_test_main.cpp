// The Java host's tests: one Java VM for the whole program (a process cannot create a second),
// started before the first test; after the last, the VM's log must hold no JNI warning.
#include <gtest/gtest.h>

#include "java_test_vm.h"

namespace {

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const std::string why = jni_test::startVm();
        ASSERT_TRUE(why.empty()) << why;
    }
    void TearDown() override {
        const auto warnings = jni_test::jniWarnings();
        for (const std::string& warning : warnings) ADD_FAILURE() << "the Java VM warns: " << warning;
        if (warnings.empty()) jni_test::removeVmLog();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
