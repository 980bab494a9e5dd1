package truckgame.host.test;

import java.util.concurrent.atomic.AtomicLong;
import truckgame.host.HostPlayer;

/**
 * An activity for the engine's JNI tests: a method of every call form, methods that throw,
 * methods of other signatures, and answers sent inside a call and from other threads.
 */
public final class TestActivity {
    private static final AtomicLong calls = new AtomicLong();
    private static volatile String last = "";

    public static long callCount() { return calls.get(); }
    public static String lastCall() { return last; }

    public void Zero() { asked("Zero()"); }
    public void One(String a) { asked("One(" + a + ")"); }
    public void Two(String a, String b) { asked("Two(" + a + ", " + b + ")"); }
    public void Three(String a, String b, String c) { asked("Three(" + a + ", " + b + ", " + c + ")"); }

    public void Throws() { throw new IllegalStateException("the host failed"); }
    public void ThrowsThree(String a, String b, String c) { throw new UnsupportedOperationException("no " + a); }
    /** Fails with an Error, not an Exception. */
    public void Fails(String a) { throw new AssertionError("failed on " + a); }

    // Methods that the engine's call forms do not reach.
    public void Number(int n) { asked("Number(" + n + ")"); }
    public boolean Answers() { asked("Answers()"); return true; }
    public static void Static() { last = "Static()"; }

    /** Answers inside the call, from the engine's own thread. */
    public void ReplyNow(String object, String operation, String value) {
        asked("ReplyNow");
        HostPlayer.sendMessage(object, operation, value);
    }

    /** Sends `count` messages "tag0", "tag1", ... from a new thread and waits until it has. */
    public static void sendFromThread(String object, String operation, String tag, int count) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < count; ++i) HostPlayer.sendMessage(object, operation, tag + i);
        }, "test-answers");
        thread.start();
        thread.join();
    }

    private static void asked(String call) {
        calls.incrementAndGet();
        last = call;
    }
}
