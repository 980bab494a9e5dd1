package truckgame.host;

/**
 * An activity that counts its answer delays on the engine's clock instead of the wall clock, so
 * that a headless run, whose frames go much faster than real time, stays deterministic.
 */
public interface EngineClocked {
    /** The engine's real time at the start of a frame; answers due by then are sent before this returns. */
    void advance(double realTime);

    /** A new engine: drop the answers still waiting, the clock starts again at 0. */
    void restart();
}
