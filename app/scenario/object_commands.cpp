// The scenario commands on objects and their components as code would change them: registered
// fields read and set, components switched on and off, objects destroyed, and the world
// rotation of an object.
//
//   expect field TARGET Type.field VALUE   the field holds VALUE (see field_values.h)
//   set TARGET Type.field VALUE            sets it, as a scene file would (no hook runs)
//   enable TARGET Type | disable TARGET Type
//   destroy TARGET                         found no more at once; its hooks run and it is
//                                          gone at the end of the next frame
//   expect rotation TARGET X Y Z [TOL]     Euler angles in degrees as in scene files, within
//                                          TOL degrees of turn (default 0.01)
#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "app/scenario/command_set.h"
#include "app/scenario/field_values.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"

namespace app {

namespace {

void expectField(Scenario& s, const Args& a) {
    const FieldSlot slot = fieldOf(s, a[0], a[1]);
    const auto wanted = wantedValue(s, slot, a[2]);
    const auto found = readField(slot);
    s.expect(sameValue(found, wanted), fmt::format("{} {} {}", a[0], a[1], describeValue(wanted)), describeValue(found));
}

void setEnabled(Scenario& s, const Args& a, bool enabled) { componentOf(s, a[0], a[1]).setEnabled(enabled); }

// The angle of the turn from one rotation to the other, in degrees; in double precision, so
// that rotations a hundredth of a degree apart are told apart.
double degreesBetween(const glm::quat& a, const glm::quat& b) {
    const glm::dquat d = glm::inverse(glm::dquat(a)) * glm::dquat(b);
    const double vector = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return glm::degrees(2.0 * std::atan2(vector, std::abs(d.w)));
}

void expectRotation(Scenario& s, const Args& a) {
    const eng::Transform& transform = s.target(a[0]).transform();
    const glm::vec3 angles(static_cast<float>(toNumber(a[1])), static_cast<float>(toNumber(a[2])),
                           static_cast<float>(toNumber(a[3])));
    const double tolerance = a.size() > 4 ? toNumber(a[4]) : 0.01;
    const double off = degreesBetween(transform.rotation(), eng::quatFromEuler(angles));
    const glm::vec3 found = transform.eulerAngles();
    s.expect(off <= tolerance, fmt::format("{} turned ({}, {}, {}) within {} degrees", a[0], a[1], a[2], a[3], tolerance),
             fmt::format("({:.3f}, {:.3f}, {:.3f}), {:.3f} degrees off", found.x, found.y, found.z, off));
}

const CommandRegistrar registrar({
    {"expect field", {Form::Any, Form::Any, Form::Any}, {}, false, "expect field TARGET Type.field VALUE", expectField},
    {"set", {Form::Any, Form::Any, Form::Any}, {}, false, "set TARGET Type.field VALUE",
     [](Scenario& s, const Args& a) { writeField(s, fieldOf(s, a[0], a[1]), a[2]); }},
    {"enable", {Form::Any, Form::Any}, {}, false, "enable TARGET Type",
     [](Scenario& s, const Args& a) { setEnabled(s, a, true); }},
    {"disable", {Form::Any, Form::Any}, {}, false, "disable TARGET Type",
     [](Scenario& s, const Args& a) { setEnabled(s, a, false); }},
    {"destroy", {Form::Any}, {}, false, "destroy TARGET",
     [](Scenario& s, const Args& a) { s.engine().world().destroy(s.target(a[0])); }},
    {"expect rotation", {Form::Any, Form::Number, Form::Number, Form::Number}, {Form::Number}, false,
     "expect rotation TARGET X Y Z [TOLERANCE]", expectRotation},
});

}  // namespace

}  // namespace app
