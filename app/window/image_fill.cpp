/*
 * Turns an image's fill settings into the numbers the fragment shader tests each pixel against. An
 * image drawn whole keeps the default cut, a straight fill returns early with only its axis and
 * end set, and a radial fill picks a centre, a start direction and a full angle by origin before
 * the shared last lines mark it radial.
 */
#include "app/window/image_fill.h"

#include <glm/gtc/constants.hpp>

#include "engine/ui/image.h"

namespace app {

FillCut fillCut(const eng::Image& image) {
    FillCut cut;
    if (image.imageType() != eng::Image::Type::Filled || image.fillAmount() >= 1.0f) return cut;
    cut.amount = image.fillAmount();
    // The origin indexes the four-entry tables below, so it must be brought into 0 to 3 first.
    const int origin = image.fillOrigin() >= 0 && image.fillOrigin() <= 3 ? image.fillOrigin() : 0;
    using Method = eng::Image::FillMethod;
    switch (image.fillMethod()) {
        case Method::Horizontal:
        case Method::Vertical:
            cut.kind = image.fillMethod() == Method::Horizontal ? FillCut::Kind::Horizontal : FillCut::Kind::Vertical;
            cut.fromEnd = origin == 1;
            return cut;
        case Method::Radial90: {
            // Origin 0 turns about (0, 0) from straight up, clockwise to (1, 0), so one quarter
            // turn sweeps the whole square.
            const glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const glm::vec2 starts[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            cut.center = corners[origin];
            cut.start = starts[origin];
            cut.sweep = glm::half_pi<float>();
            break;
        }
        case Method::Radial180: {
            const glm::vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const glm::vec2 starts[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            cut.center = edges[origin];
            cut.start = starts[origin];
            cut.sweep = glm::pi<float>();
            break;
        }
        case Method::Radial360: {
            const glm::vec2 starts[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            cut.center = glm::vec2(0.5f);
            cut.start = starts[origin];
            cut.sweep = glm::two_pi<float>();
            break;
        }
    }
    cut.kind = FillCut::Kind::Radial;
    return cut;
}

}  // namespace app
