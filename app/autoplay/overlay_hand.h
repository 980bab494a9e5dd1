// The player's hand on the publisher's overlay: it sees which overlay panel is up (the canvas's
// information panel, the tip manager's tip and pause panels, the countdown tip) and presses
// the panel's button once the button takes the press, as a player who wants to go on would.
#pragma once

namespace eng {
class Engine;
class Button;
}  // namespace eng

namespace app {

class OverlayHand {
public:
    explicit OverlayHand(eng::Engine& engine) : engine_(engine) {}

    // Presses the button of each shown panel that takes a press now; true when one did.
    bool pressReady();
    // Whether a shown panel stands in the player's way and will take a press by waiting: every
    // panel but a countdown tip whose count stands still (the game is frozen), which leaves
    // the game's own buttons free.
    bool inTheWay() const;

private:
    template <class Visit>
    void forEachShown(Visit&& visit) const;

    eng::Engine& engine_;
};

}  // namespace app
