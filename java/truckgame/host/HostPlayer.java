package truckgame.host;

/**
 * The engine's player class: where the engine finds the current host activity, and how the host
 * answers. The engine reads {@link #currentActivity} afresh for every call and calls the
 * activity's methods by name with no argument or one, two or three strings.
 *
 * <p>On a phone the activity puts itself here when it is created. On the desktop the engine
 * puts a {@link DesktopHost} here when the field is empty.
 */
public final class HostPlayer {
    /** The activity whose methods the engine calls; null where there is none. */
    public static volatile Object currentActivity;

    private HostPlayer() {}

    /**
     * An engine message: the operation, registered by name, called with the value on every
     * component of the scene object so named. Callable from any thread; the engine delivers it
     * on its main thread at the start of its next frame, in the order of arrival. Messages sent
     * while no engine listens are dropped. The engine registers this method when it starts.
     */
    public static native void sendMessage(String object, String operation, String value);

    /**
     * Called by the engine at the start of every frame with its real time in seconds. An
     * activity that times its answers by the engine's clock ({@link EngineClocked}) sends those
     * that fall due before this returns; any other activity is left alone.
     */
    public static void advance(double realTime) {
        Object activity = currentActivity;
        if (activity instanceof EngineClocked) ((EngineClocked) activity).advance(realTime);
    }

    /** Called by the engine when a new engine starts listening: its clock starts again at 0. */
    public static void engineStarted() {
        Object activity = currentActivity;
        if (activity instanceof EngineClocked) ((EngineClocked) activity).restart();
    }
}
