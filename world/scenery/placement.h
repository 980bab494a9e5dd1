// Where one piece of scenery stands: a position (m), a heading about y (degrees) and a uniform
// scale. In files: a list of five numbers, [x, y, z, heading, scale].
#pragma once

#include <glm/vec3.hpp>

#include "engine/registry/field_traits.h"

namespace world {

struct Placement {
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    float scale = 1.0f;
    bool operator==(const Placement&) const = default;
};

}  // namespace world

template <>
struct eng::FieldTraits<world::Placement> {
    static constexpr std::string_view kind = "a placement (a list of x, y, z, heading and a scale above 0)";
    static void read(const json& j, world::Placement& out, FieldReader&) {
        if (!j.is_array() || j.size() != 5) throwExpected(kind, j);
        float v[5];
        for (int i = 0; i < 5; ++i) {
            if (!j[i].is_number() || !(std::abs(j[i].get<double>()) <= std::numeric_limits<float>::max())) throwExpected(kind, j);
            v[i] = j[i].get<float>();
        }
        if (!(v[4] > 0.0f)) throwExpected(kind, j);
        out = {{v[0], v[1], v[2]}, v[3], v[4]};
    }
    static json write(const world::Placement& p, FieldWriter&) {
        return json::array({p.position.x, p.position.y, p.position.z, p.heading, p.scale});
    }
};
