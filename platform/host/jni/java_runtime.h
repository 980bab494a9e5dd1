// The Java side of the process, as the backend uses it: the VM, our player class and what the
// engine calls on it. Made once by startJavaHost and kept until the process exits.
#pragma once

#include <jni.h>

namespace platform::jni {

struct Runtime {
    JavaVM* vm = nullptr;
    jclass hostPlayer = nullptr;           // truckgame.host.HostPlayer (a global reference)
    jfieldID currentActivity = nullptr;    // static Object currentActivity
    jmethodID advance = nullptr;           // static void advance(double realTime)
    jmethodID engineStarted = nullptr;     // static void engineStarted()
};

// Null until startJavaHost has succeeded.
const Runtime* runtime();

// The calling thread's JNI environment; a thread new to the VM is attached (as a daemon, so it
// never holds the VM up). Throws HostError when the VM refuses it.
JNIEnv* threadEnv(const Runtime& runtime);

}  // namespace platform::jni
