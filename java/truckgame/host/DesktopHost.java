package truckgame.host;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;

/**
 * The host activity of desktop play and of the tests. It implements the methods the game calls,
 * logs each call it is asked (standard error, "java host: METHOD("ARG", ...)"), and answers the
 * three-string methods after a delay from a thread of its own, with the callback value the call
 * sent: an engine message to the object and operation that the call named.
 *
 * <p>The delay runs on one of two clocks. On the wall clock an answer goes out when its delay
 * has passed in real time, whenever that falls, as a phone's activity answers. On the engine's
 * clock the delay is counted in the engine's real time, which the engine hands to
 * {@link #advance} at the start of every frame: the answers that fall due are sent from the
 * answer thread, and advance waits until they have gone, so that the engine delivers them in
 * that very frame. A headless run, much faster than real time, then gets its answers in the
 * same frames as with the engine's own simulator.
 */
public final class DesktopHost implements EngineClocked {
    /** Real-time sums land a hair below a due time; the engine allows for the same. */
    private static final double DUE_SLACK = 1e-9;

    private static final class Answer {
        final double due;
        final String object;
        final String operation;
        final String value;

        Answer(double due, String object, String operation, String value) {
            this.due = due;
            this.object = object;
            this.operation = operation;
            this.value = value;
        }
    }

    private final double delaySeconds;
    private final boolean engineClock;
    private final boolean log;
    private final ScheduledExecutorService answerThread = Executors.newSingleThreadScheduledExecutor(task -> {
        Thread thread = new Thread(task, "truckgame-host-answers");
        thread.setDaemon(true);  // never keeps the game from exiting
        return thread;
    });
    private final Object lock = new Object();
    private final List<Answer> waiting = new ArrayList<>();  // by due time, then order of the calls
    private double now;            // the engine's real time at its last frame
    private long generation;       // a new engine drops the answers of the old one
    private final AtomicLong calls = new AtomicLong();
    private volatile String lastCall = "";

    public DesktopHost(double delaySeconds, boolean engineClock, boolean log) {
        if (!(delaySeconds >= 0.0) || Double.isInfinite(delaySeconds))
            throw new IllegalArgumentException("an answer delay must be 0 s or more");
        this.delaySeconds = delaySeconds;
        this.engineClock = engineClock;
        this.log = log;
    }

    /** Makes a desktop host the current activity and returns it. */
    public static DesktopHost install(double delaySeconds, boolean engineClock, boolean log) {
        DesktopHost host = new DesktopHost(delaySeconds, engineClock, log);
        HostPlayer.currentActivity = host;
        return host;
    }

    /** How many calls it has been asked, and the last of them, as the log writes it. */
    public long callCount() { return calls.get(); }
    public String lastCall() { return lastCall; }

    // ---- methods without arguments: show what the name says; nothing comes back

    public void ShowTestNative() { asked("ShowTestNative"); }
    public void ShowTestChaPing() { asked("ShowTestChaPing"); }
    public void ShowTestTable() { asked("ShowTestTable"); }
    public void ShowADOnPlay() { asked("ShowADOnPlay"); }
    public void ShowADOnAnyWhere() { asked("ShowADOnAnyWhere"); }
    public void ShowADOnStart() { asked("ShowADOnStart"); }
    public void ShowADOnSetting() { asked("ShowADOnSetting"); }
    public void ShowADOnFinish() { asked("ShowADOnFinish"); }
    public void ShowADOnPause() { asked("ShowADOnPause"); }
    public void ShowADOnBack() { asked("ShowADOnBack"); }
    public void ShowOPPO() { asked("ShowOPPO"); }
    public void ShowVIVO() { asked("ShowVIVO"); }
    public void ShowOV() { asked("ShowOV"); }
    public void Show233() { asked("Show233"); }
    public void ShowSanXing() { asked("ShowSanXing"); }
    public void MoreGame() { asked("MoreGame"); }
    public void Policy() { asked("Policy"); }
    /** Asks the host to leave the game; the desktop host only logs it. */
    public void VantaExit() { asked("VantaExit"); }

    // ---- methods with three strings: answered later with the callback value

    /** A rewarded video that the player always watches to the end. */
    public void ShowVideo(String targetName, String method, String callbackValue) {
        askedAndAnswer("ShowVideo", targetName, method, callbackValue);
    }
    public void SetEmail(String targetName, String method, String callbackValue) {
        askedAndAnswer("SetEmail", targetName, method, callbackValue);
    }
    public void SetMoreGame(String targetName, String method, String callbackValue) {
        askedAndAnswer("SetMoreGame", targetName, method, callbackValue);
    }
    public void SetPolicy(String targetName, String method, String callbackValue) {
        askedAndAnswer("SetPolicy", targetName, method, callbackValue);
    }

    // ---- the engine's clock

    @Override
    public void advance(double realTime) {
        List<Answer> due;
        synchronized (lock) {
            now = realTime;
            if (waiting.isEmpty() || waiting.get(0).due > realTime + DUE_SLACK) return;
            due = new ArrayList<>();
            while (!waiting.isEmpty() && waiting.get(0).due <= realTime + DUE_SLACK) due.add(waiting.remove(0));
        }
        try {
            answerThread.submit(() -> {
                for (Answer a : due) send(a);
            }).get();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (ExecutionException e) {
            System.err.println("java host: an answer failed: " + e.getCause());
        }
    }

    @Override
    public void restart() {
        synchronized (lock) {
            waiting.clear();
            now = 0.0;
            ++generation;
        }
    }

    // ----

    private void asked(String method, String... args) {
        StringBuilder text = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) text.append(i == 0 ? "" : ", ").append('"').append(args[i]).append('"');
        String call = text.append(')').toString();
        calls.incrementAndGet();
        lastCall = call;
        if (log) System.err.println("java host: " + call);
    }

    private void askedAndAnswer(String method, String targetName, String answerMethod, String callbackValue) {
        asked(method, targetName, answerMethod, callbackValue);
        if (engineClock) {
            synchronized (lock) {
                Answer answer = new Answer(now + delaySeconds, targetName, answerMethod, callbackValue);
                int at = waiting.size();
                while (at > 0 && waiting.get(at - 1).due > answer.due) --at;
                waiting.add(at, answer);
            }
            return;
        }
        final long sentBy;
        synchronized (lock) {
            sentBy = generation;
        }
        Answer answer = new Answer(0.0, targetName, answerMethod, callbackValue);
        answerThread.schedule(() -> {
            synchronized (lock) {
                if (generation != sentBy) return;
            }
            send(answer);
        }, Math.round(delaySeconds * 1e9), TimeUnit.NANOSECONDS);
    }

    private static void send(Answer answer) {
        HostPlayer.sendMessage(answer.object, answer.operation, answer.value);
    }
}
