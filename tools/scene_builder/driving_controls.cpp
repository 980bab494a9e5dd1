#include "tools/scene_builder/driving_controls.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/controls/driving_controls.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

using eng::GameObject;

constexpr int kUnderTheGame = -10;  // sorting order: below the game's own canvases
constexpr float kMargin = 40.0f;    // canvas units from the screen's edges
constexpr float kPad = 150.0f;      // a pad's side
constexpr float kGap = 20.0f;       // between pads
constexpr float kFrame = 3.0f;      // the width of a pad's frame

// A pad in a lower corner (`right`: the right one), `slot` pads in from the edge, `height` tall;
// a large sign on it and, when given, a caption below the sign.
GameObject& makePad(const std::string& id, const std::string& name, GameObject& canvas, bool right, int slot, float height,
                    const std::string& sign, const std::string& caption, eng::Color idle) {
    const float corner = right ? 1.0f : 0.0f;
    const float x = (kMargin + static_cast<float>(slot) * (kPad + kGap)) * (right ? -1.0f : 1.0f);
    GameObject& pad = makeElement(id, name, canvas, {{corner, 0.0f}, {corner, 0.0f}, {corner, 0.0f}, {x, kMargin}, {kPad, height}});
    pad.addComponent<eng::Image>().setColor(idle);
    // A light frame along the four edges, as strips of their own: the pad shows through.
    struct Strip {
        const char* side;
        glm::vec2 anchorMin, anchorMax, size;
    };
    const Strip strips[] = {{"bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kFrame}},
                            {"top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, kFrame}},
                            {"left", {0.0f, 0.0f}, {0.0f, 1.0f}, {kFrame, 0.0f}},
                            {"right", {1.0f, 0.0f}, {1.0f, 1.0f}, {kFrame, 0.0f}}};
    for (const Strip& st : strips) {
        const glm::vec2 pivot((st.anchorMin + st.anchorMax) * 0.5f);
        GameObject& edge = makeElement(id + "/" + st.side, name + "Frame", pad, {st.anchorMin, st.anchorMax, pivot, {0.0f, 0.0f}, st.size});
        edge.addComponent<eng::Image>().setColor({1.0f, 1.0f, 1.0f, 0.85f});
    }
    const float signShare = caption.empty() ? 1.0f : 0.7f;
    const eng::Color white = eng::Color::white();
    makeLabel(id + "/sign", name + "Sign", pad, {{0.0f, 1.0f - signShare}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
              sign, 72, white);
    if (!caption.empty())
        makeLabel(id + "/caption", name + "Caption", pad, {{0.0f, 0.0f}, {1.0f, 0.3f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {0.0f, 0.0f}},
                  caption, 26, white);
    return pad;
}

}  // namespace

void addDrivingControls(GameObject& vehicle) {
    GameObject& canvas = makeCanvas("drive-controls", "DrivingControlsCanvas");
    canvas.getComponent<eng::Canvas>()->setSortingOrder(kUnderTheGame);
    auto& controls = canvas.addComponent<DrivingControls>();
    const eng::Color idle = controls.idleColor;
    controls.vehicle = &vehicle;
    controls.steerLeft = &makePad("drive-controls/left", "SteerLeftPad", canvas, false, 0, kPad, "◀", "", idle);
    controls.steerRight = &makePad("drive-controls/right", "SteerRightPad", canvas, false, 1, kPad, "▶", "", idle);
    controls.accelerate = &makePad("drive-controls/gas", "AcceleratePad", canvas, true, 0, kPad + 60.0f, "▲", "GAS", idle);
    controls.brake = &makePad("drive-controls/brake", "BrakePad", canvas, true, 1, kPad, "▼", "BRAKE", idle);
}

}  // namespace tools
