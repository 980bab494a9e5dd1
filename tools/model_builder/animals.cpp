// The animals of the ten levels, in the sizes the levels give them (width x height x length, m):
// cow 0.9 x 1.5 x 2.2, sheep 0.6 x 0.9 x 1.2, goat 0.5 x 0.8 x 1.1, pig 0.6 x 0.8 x 1.3,
// horse 0.7 x 1.7 x 2.3, chicken 0.3 x 0.4 x 0.4, donkey 0.6 x 1.3 x 1.8, camel 0.8 x 2.1 x 2.5,
// deer 0.5 x 1.2 x 1.6, llama 0.6 x 1.7 x 1.6.
//
// Each is a "body" node at the height of the tops of its legs, with the legs hanging from their
// pivots, the head on its neck pivot at the front and the tail at the back, so that presentation
// can swing legs, nod heads and wag tails by turning nodes about x.
#include <glm/gtc/matrix_transform.hpp>

#include "tools/model_builder/models.h"
#include "tools/model_builder/palette.h"

namespace mb {

namespace {

namespace p = palette;

// Callers fill this by position, so reordering the fields would silently swap measurements. Front
// is +z, which is why the rear pair's z is negative.
struct Legs {
    float length;     // m, hip to ground
    float thick;      // m
    float x;          // m from the middle
    float front;      // m, z of the front pair
    float back;       // m, z of the rear pair
    glm::vec4 coat;   // upper leg
    glm::vec4 lower;  // lower leg
    glm::vec4 hoof;
};

// The body node at the legs' height and the four legs under it; the body's index.
int quadruped(ModelDef& m, const Legs& legs) {
    // Everything under the body is measured from the tops of the legs: y = 0 is the hip line and y
    // = -length the ground. Changing the leg length therefore lifts or lowers the whole animal
    // without touching its other parts.
    const int body = m.add("body", -1, {0.0f, legs.length, 0.0f});
    const struct {
        const char* name;
        float x, z;
    } at[4] = {{"leg_fl", -legs.x, legs.front}, {"leg_fr", legs.x, legs.front}, {"leg_rl", -legs.x, legs.back}, {"leg_rr", legs.x, legs.back}};
    for (const auto& leg : at) {
        // The reference is taken after the node is added and dropped before the next add. The
        // animals below keep to the same order, finishing one node's geometry before adding
        // another, so none relies on nodes staying put in memory.
        Geometry& g = m[m.add(leg.name, body, {leg.x, 0.0f, leg.z})].geometry;
        // The hoof is 14% of the leg, at most 0.1 m: the pig's 0.24 m leg gets 0.034 m, the cow's
        // 0.72 m leg would get 0.1008 and is held to 0.1.
        const float t = legs.thick, l = legs.length, h = std::min(0.1f, l * 0.14f);
        // Reaches 0.08 m above the pivot, into the body, so that a swinging leg opens no gap at
        // the hip. It ends at 55% of the length while the lower leg starts at 53%, so the two
        // overlap at the knee.
        g.span({-t * 0.6f, -l * 0.55f, -t * 0.62f}, {t * 0.6f, 0.08f, t * 0.62f}, legs.coat, Finish::Matte);
        g.span({-t * 0.44f, -l + h, -t * 0.44f}, {t * 0.44f, -l * 0.53f, t * 0.44f}, legs.lower, Finish::Matte);
        // The sole lies at -length, which is exactly the ground. The hoof reaches further to +z
        // than to -z, so it points forward.
        g.span({-t * 0.52f, -l, -t * 0.5f}, {t * 0.52f, -l + h, t * 0.6f}, legs.hoof, Finish::Satin);
    }
    return body;
}

// Two dark eyes on the sides of a head centred at c, half as wide as `half`.
void eyes(Geometry& g, glm::vec3 c, float half, float up, float forward) {
    // Each eye is 0.02 m thick and centred at `half`, so callers pass slightly more than half the
    // head's width. The cow's head is 0.36 m wide and passes 0.185: the eye spans 0.175 to 0.195
    // and stands 0.015 m out of the cheek.
    for (float side : {-1.0f, 1.0f}) g.box(c + glm::vec3(side * half, up, forward), {0.02f, 0.035f, 0.035f}, p::eye, Finish::Glass);
}

// A node under `head` holding a flat ear pointing out to the side (or up when `lift` is large).
void ears(ModelDef& m, int head, glm::vec3 at, glm::vec3 size, float lift, glm::vec4 coat, glm::vec4 inner) {
    for (float side : {-1.0f, 1.0f}) {
        const int ear = m.add(side < 0 ? "ear_l" : "ear_r", head, {side * at.x, at.y, at.z});
        // The ears lie along x, so the angle changes sign with the side to move both tips the same
        // way. A positive lift raises them, a negative one, as on the sheep, lets them droop.
        m[ear].rotation = {0.0f, 0.0f, side * lift};
        Geometry& g = m[ear].geometry;
        // Shifted outward by half its width so that the inner edge sits on the pivot and the ear
        // turns about its root, not its middle.
        g.box({side * size.x * 0.5f, 0.0f, 0.0f}, size, coat, Finish::Matte);
        // The lining's underside rests on the ear's upper face and its top is 0.004 m higher, so
        // the two faces never coincide and flicker.
        g.box({side * size.x * 0.5f, size.y * 0.5f + 0.002f, 0.0f}, {size.x * 0.7f, 0.004f, size.z * 0.6f}, inner, Finish::Matte);
    }
}

}  // namespace

ModelDef cow() {
    ModelDef m;
    // The upper legs' outer faces are at 0.26 + 0.16 * 0.6 = 0.356 m, inside the body's half width
    // of 0.39, so the leg tops stay hidden in the body.
    const int body = quadruped(m, {0.72f, 0.16f, 0.26f, 0.58f, -0.6f, p::cowWhite, p::cowWhite, p::hoof});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.3f, 0.0f}, {0.78f, 0.62f, 1.6f}, p::cowWhite, Finish::Matte);
    b.box({0.0f, 0.64f, -0.05f}, {0.6f, 0.06f, 1.4f}, p::cowWhite, Finish::Matte);
    // Black patches, an udder.
    b.box({0.395f, 0.36f, 0.3f}, {0.02f, 0.3f, 0.46f}, p::cowBlack, Finish::Matte);
    // The side patches are 0.02 m thick and centred at 0.395 against a flank at 0.39, so they
    // stand 0.015 m proud. Set flush, they would fight with the white faces for the same pixels.
    // Move them along if the body's width changes.
    b.box({-0.395f, 0.28f, -0.35f}, {0.02f, 0.34f, 0.4f}, p::cowBlack, Finish::Matte);
    b.box({0.395f, 0.22f, -0.5f}, {0.02f, 0.2f, 0.22f}, p::cowBlack, Finish::Matte);
    // The patches on the back rest on the raised ridge, whose top is at 0.67, not on the main box,
    // which ends at 0.61.
    b.box({-0.1f, 0.675f, -0.2f}, {0.36f, 0.02f, 0.5f}, p::cowBlack, Finish::Matte);
    b.box({0.12f, 0.675f, 0.42f}, {0.3f, 0.02f, 0.34f}, p::cowBlack, Finish::Matte);
    b.box({-0.15f, 0.36f, -0.805f}, {0.32f, 0.36f, 0.02f}, p::cowBlack, Finish::Matte);
    // Hip bones, a dewlap under the neck, an udder.
    for (float side : {-1.0f, 1.0f}) b.box({side * 0.24f, 0.66f, -0.62f}, {0.14f, 0.08f, 0.16f}, p::cowWhite, Finish::Matte);
    b.taper({0.0f, 0.05f, 0.72f}, {0.26f, 0.2f}, {0.3f, 0.3f}, 0.4f, p::cowWhite, Finish::Matte);
    b.box({0.0f, -0.06f, -0.42f}, {0.3f, 0.14f, 0.3f}, p::pinkNose, Finish::Matte);
    // The pivot is 0.08 m inside the chest, whose front is at 0.8. The first head box also starts
    // 0.07 m behind the pivot, so nodding opens no gap at the neck.
    const int head = m.add("head", body, {0.0f, 0.46f, 0.72f});
    Geometry& h = m[head].geometry;
    h.box({0.0f, -0.02f, 0.1f}, {0.42f, 0.46f, 0.34f}, p::cowWhite, Finish::Matte);
    h.box({0.0f, 0.08f, 0.38f}, {0.36f, 0.38f, 0.42f}, p::cowWhite, Finish::Matte);
    h.box({0.0f, 0.2f, 0.5f}, {0.24f, 0.12f, 0.2f}, p::cowBlack, Finish::Matte);
    h.box({0.0f, -0.03f, 0.63f}, {0.34f, 0.26f, 0.16f}, p::pinkNose, Finish::Matte);
    // The muzzle ends at z = 0.71 and the nostrils at 0.717, just enough to show.
    for (float side : {-1.0f, 1.0f}) h.box({side * 0.07f, 0.0f, 0.712f}, {0.05f, 0.05f, 0.01f}, p::nose, Finish::Matte);
    eyes(h, {0.0f, 0.08f, 0.38f}, 0.185f, 0.07f, 0.05f);
    ears(m, head, {0.18f, 0.17f, 0.32f}, {0.18f, 0.05f, 0.11f}, 15.0f, p::cowWhite, p::pinkNose);
    for (float side : {-1.0f, 1.0f}) {
        Geometry& horn = m[m.add(side < 0 ? "horn_l" : "horn_r", head, {side * 0.12f, 0.26f, 0.36f})].geometry;
        horn.prism({0.0f, -0.02f, 0.0f}, {side * 0.1f, 0.06f, 0.0f}, 0.04f, 0.03f, 6, p::horn, Finish::Satin);
        // Starts at the end point and radius of the piece before it, so the bend is closed, and
        // narrows to zero for a point. Change the shared point in both calls.
        horn.prism({side * 0.1f, 0.06f, 0.0f}, {side * 0.12f, 0.16f, 0.03f}, 0.03f, 0.0f, 6, p::horn, Finish::Satin);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.56f, -0.8f})].geometry;
    // Starts 0.02 m in front of the pivot, inside the rump, so the tail stays joined when it wags.
    t.prism({0.0f, 0.0f, 0.02f}, {0.0f, -0.6f, -0.08f}, 0.035f, 0.025f, 5, p::cowWhite, Finish::Matte);
    t.box({0.0f, -0.66f, -0.085f}, {0.09f, 0.16f, 0.09f}, p::cowBlack, Finish::Matte);
    return m;
}

ModelDef sheep() {
    ModelDef m;
    const int body = quadruped(m, {0.38f, 0.08f, 0.16f, 0.27f, -0.28f, p::sheepFace, p::sheepFace, p::hoof});
    Geometry& b = m[body].geometry;
    b.blob({0.0f, 0.22f, 0.0f}, {0.3f, 0.24f, 0.44f}, p::wool, Finish::Matte, 0.1f, 11);
    // Two smaller blobs raise the shoulders and rump above the main fleece. Their tops, at 0.3 +
    // 0.2 over legs of 0.38, put the back at about 0.88 m.
    b.blob({0.0f, 0.3f, 0.18f}, {0.25f, 0.2f, 0.24f}, p::wool, Finish::Matte, 0.12f, 12);
    b.blob({0.0f, 0.3f, -0.2f}, {0.26f, 0.2f, 0.24f}, p::wool, Finish::Matte, 0.12f, 13);
    const int head = m.add("head", body, {0.0f, 0.3f, 0.36f});
    Geometry& h = m[head].geometry;
    h.blob({0.0f, -0.02f, 0.02f}, {0.15f, 0.16f, 0.14f}, p::wool, Finish::Matte, 0.1f, 14);
    h.box({0.0f, -0.01f, 0.2f}, {0.18f, 0.2f, 0.26f}, p::sheepFace, Finish::Matte);
    h.box({0.0f, -0.05f, 0.33f}, {0.14f, 0.12f, 0.04f}, p::nose, Finish::Matte);
    h.blob({0.0f, 0.1f, 0.13f}, {0.12f, 0.06f, 0.11f}, p::wool, Finish::Matte, 0.1f, 15);
    eyes(h, {0.0f, -0.01f, 0.2f}, 0.092f, 0.04f, 0.04f);
    ears(m, head, {0.09f, 0.04f, 0.14f}, {0.11f, 0.03f, 0.06f}, -15.0f, p::sheepFace, p::pinkNose);
    Geometry& t = m[m.add("tail", body, {0.0f, 0.26f, -0.42f})].geometry;
    t.blob({0.0f, -0.08f, -0.03f}, {0.06f, 0.1f, 0.05f}, p::wool, Finish::Matte, 0.1f, 16);
    return m;
}

ModelDef goat() {
    ModelDef m;
    const int body = quadruped(m, {0.38f, 0.07f, 0.12f, 0.28f, -0.28f, p::goatCoat, p::goatDark, p::hoof});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.16f, 0.0f}, {0.36f, 0.34f, 0.76f}, p::goatCoat, Finish::Matte);
    // The stripe's centre is nearly level with the back at 0.33, so about 0.011 m of it shows
    // above the coat.
    b.box({0.0f, 0.335f, 0.0f}, {0.08f, 0.012f, 0.7f}, p::goatDark, Finish::Matte);
    const int head = m.add("head", body, {0.0f, 0.2f, 0.35f});
    Geometry& h = m[head].geometry;
    // The neck belongs to the head node, so turning that node moves neck and head together from
    // the shoulders.
    h.prism({0.0f, -0.06f, -0.04f}, {0.0f, 0.1f, 0.1f}, 0.09f, 0.075f, 6, p::goatCoat, Finish::Matte);
    h.box({0.0f, 0.12f, 0.18f}, {0.16f, 0.16f, 0.24f}, p::goatCoat, Finish::Matte);
    h.box({0.0f, 0.08f, 0.32f}, {0.12f, 0.1f, 0.08f}, p::goatDark, Finish::Matte);
    h.box({0.0f, -0.01f, 0.31f}, {0.05f, 0.12f, 0.05f}, p::goatDark, Finish::Matte);
    eyes(h, {0.0f, 0.12f, 0.18f}, 0.082f, 0.03f, 0.02f);
    ears(m, head, {0.08f, 0.15f, 0.13f}, {0.13f, 0.03f, 0.05f}, 10.0f, p::goatCoat, p::pinkNose);
    for (float side : {-1.0f, 1.0f}) {
        Geometry& horn = m[m.add(side < 0 ? "horn_l" : "horn_r", head, {side * 0.045f, 0.19f, 0.16f})].geometry;
        horn.prism({0.0f, 0.0f, 0.0f}, {side * 0.02f, 0.1f, -0.06f}, 0.025f, 0.018f, 5, p::horn, Finish::Satin);
        // Continues from the first piece's end, sweeping back to -z, where the cow's horns go
        // outward and up.
        horn.prism({side * 0.02f, 0.1f, -0.06f}, {side * 0.035f, 0.12f, -0.16f}, 0.018f, 0.0f, 5, p::horn, Finish::Satin);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.3f, -0.38f})].geometry;
    t.box({0.0f, 0.05f, -0.03f}, {0.04f, 0.12f, 0.04f}, p::goatDark, Finish::Matte);
    return m;
}

ModelDef pig() {
    ModelDef m;
    const int body = quadruped(m, {0.24f, 0.1f, 0.17f, 0.33f, -0.33f, p::pig, p::pig, p::pigDark});
    Geometry& b = m[body].geometry;
    b.blob({0.0f, 0.26f, 0.0f}, {0.29f, 0.27f, 0.52f}, p::pig, Finish::Satin, 0.03f, 21);
    const int head = m.add("head", body, {0.0f, 0.28f, 0.42f});
    Geometry& h = m[head].geometry;
    h.box({0.0f, 0.0f, 0.1f}, {0.36f, 0.34f, 0.28f}, p::pig, Finish::Satin);
    // Starts at z = 0.22, inside the face that ends at 0.24, so the snout has no seam.
    h.prism({0.0f, -0.04f, 0.22f}, {0.0f, -0.04f, 0.32f}, 0.1f, 0.095f, 8, p::pigDark, Finish::Satin);
    for (float side : {-1.0f, 1.0f}) h.box({side * 0.035f, -0.04f, 0.322f}, {0.03f, 0.04f, 0.01f}, p::nose, Finish::Matte);
    eyes(h, {0.0f, 0.0f, 0.1f}, 0.182f, 0.06f, 0.06f);
    for (float side : {-1.0f, 1.0f}) {
        const int ear = m.add(side < 0 ? "ear_l" : "ear_r", head, {side * 0.12f, 0.16f, 0.08f});
        // These ears stand along +y instead of lying along x, so the shared ear helper does not
        // fit. The turn about x tips them forward. About z the sign is opposite to the helper's,
        // because a negative angle is what leans an upright right ear outward.
        m[ear].rotation = {40.0f, 0.0f, side * -20.0f};
        m[ear].geometry.taper({0.0f, 0.0f, 0.0f}, {0.13f, 0.04f}, {0.02f, 0.01f}, 0.15f, p::pigDark, Finish::Satin);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.38f, -0.5f})].geometry;
    // The curl is three pieces end to end, each taking over the last one's end point and radius:
    // 0.018, 0.016, 0.014, then a point.
    t.prism({0.0f, 0.0f, 0.0f}, {0.0f, 0.06f, -0.06f}, 0.018f, 0.016f, 4, p::pigDark, Finish::Satin);
    t.prism({0.0f, 0.06f, -0.06f}, {0.04f, 0.1f, -0.03f}, 0.016f, 0.014f, 4, p::pigDark, Finish::Satin);
    t.prism({0.04f, 0.1f, -0.03f}, {0.05f, 0.06f, 0.0f}, 0.014f, 0.0f, 4, p::pigDark, Finish::Satin);
    return m;
}

ModelDef horse() {
    ModelDef m;
    const int body = quadruped(m, {0.88f, 0.11f, 0.2f, 0.55f, -0.55f, p::horse, p::mane, p::hoof});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.28f, 0.0f}, {0.58f, 0.56f, 1.4f}, p::horse, Finish::Satin);
    b.box({0.0f, 0.58f, -0.08f}, {0.46f, 0.06f, 1.15f}, p::horse, Finish::Satin);
    const int head = m.add("head", body, {0.0f, 0.36f, 0.64f});
    Geometry& h = m[head].geometry;
    h.prism({0.0f, -0.06f, -0.06f}, {0.0f, 0.36f, 0.26f}, 0.18f, 0.12f, 6, p::horse, Finish::Satin, {1, 0, 0});
    h.prism({0.0f, 0.08f, -0.16f}, {0.0f, 0.48f, 0.18f}, 0.05f, 0.04f, 4, p::mane, Finish::Matte, {1, 0, 0});
    // Geometry added from here on is turned 32 degrees about x and then moved to the end of the
    // neck, which tips the nose down. Skull, muzzle, blaze and eyes can thus be given as if the
    // head were level. Swapping translate and rotate would swing the head's position as well.
    h.setFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.34f, 0.42f}), glm::radians(32.0f), {1.0f, 0.0f, 0.0f}));
    h.box({0.0f, 0.0f, 0.0f}, {0.24f, 0.26f, 0.52f}, p::horse, Finish::Satin);
    h.box({0.0f, -0.02f, 0.27f}, {0.2f, 0.2f, 0.04f}, p::mane, Finish::Matte);
    h.box({0.0f, 0.135f, 0.06f}, {0.06f, 0.01f, 0.3f}, p::trimWhite, Finish::Matte);
    eyes(h, {0.0f, 0.0f, 0.0f}, 0.122f, 0.06f, -0.1f);
    // Back to the head node's own space, so anything added to this geometry later is not tilted
    // too. The ears below are separate nodes, placed in that untilted space.
    h.setFrame(glm::mat4(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        Geometry& ear = m[m.add(side < 0 ? "ear_l" : "ear_r", head, {side * 0.07f, 0.5f, 0.3f})].geometry;
        ear.prism({0.0f, 0.0f, 0.0f}, {side * 0.02f, 0.14f, -0.03f}, 0.04f, 0.0f, 4, p::horse, Finish::Satin);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.5f, -0.7f})].geometry;
    t.prism({0.0f, 0.0f, 0.0f}, {0.0f, -0.22f, -0.2f}, 0.06f, 0.08f, 5, p::mane, Finish::Matte);
    // The tail is thickest, 0.08, where its two pieces meet, and thins to 0.03 at the end.
    t.prism({0.0f, -0.22f, -0.2f}, {0.0f, -0.78f, -0.26f}, 0.08f, 0.03f, 5, p::mane, Finish::Matte);
    return m;
}

ModelDef chicken() {
    ModelDef m;
    // Two legs, so the four-legged helper is not used and the body node is placed here by hand.
    const int body = m.add("body", -1, {0.0f, 0.1f, 0.0f});
    Geometry& b = m[body].geometry;
    b.blob({0.0f, 0.11f, -0.02f}, {0.12f, 0.11f, 0.15f}, p::chicken, Finish::Matte, 0.05f, 31);
    for (float side : {-1.0f, 1.0f}) b.blob({side * 0.11f, 0.11f, -0.03f}, {0.03f, 0.07f, 0.1f}, p::trimWhite, Finish::Matte, 0.05f, 32);
    for (float side : {-1.0f, 1.0f}) {
        Geometry& leg = m[m.add(side < 0 ? "leg_l" : "leg_r", body, {side * 0.045f, 0.02f, 0.0f})].geometry;
        leg.prism({0.0f, 0.0f, 0.0f}, {0.0f, -0.115f, 0.0f}, 0.012f, 0.01f, 4, p::beak, Finish::Satin);
        // The foot's underside is 0.12 m below a pivot that is 0.02 above a body node at 0.1, so
        // it lands at height 0. Changing any of the three means adjusting the others.
        leg.box({0.0f, -0.115f, 0.02f}, {0.05f, 0.01f, 0.07f}, p::beak, Finish::Satin);
    }
    const int head = m.add("head", body, {0.0f, 0.17f, 0.09f});
    Geometry& h = m[head].geometry;
    h.blob({0.0f, 0.04f, 0.03f}, {0.06f, 0.075f, 0.065f}, p::chicken, Finish::Matte, 0.05f, 33);
    h.prism({0.0f, 0.04f, 0.08f}, {0.0f, 0.03f, 0.14f}, 0.022f, 0.0f, 4, p::beak, Finish::Satin);
    h.box({0.0f, 0.12f, 0.03f}, {0.018f, 0.05f, 0.08f}, p::comb, Finish::Satin);
    h.box({0.0f, -0.01f, 0.09f}, {0.015f, 0.04f, 0.025f}, p::comb, Finish::Satin);
    eyes(h, {0.0f, 0.05f, 0.05f}, 0.055f, 0.0f, 0.0f);
    Geometry& t = m[m.add("tail", body, {0.0f, 0.15f, -0.14f})].geometry;
    t.taper({0.0f, -0.02f, 0.0f}, {0.1f, 0.08f}, {0.02f, 0.06f}, 0.12f, p::chicken, Finish::Matte, {0.0f, -0.05f});
    return m;
}

ModelDef donkey() {
    ModelDef m;
    const int body = quadruped(m, {0.55f, 0.1f, 0.17f, 0.42f, -0.42f, p::donkey, p::donkey, p::hoof});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.27f, 0.0f}, {0.5f, 0.52f, 1.1f}, p::donkey, Finish::Matte);
    // The body's underside is at 0.01 and this box reaches down to -0.02, so the pale belly shows
    // below the coat.
    b.box({0.0f, 0.0f, 0.0f}, {0.4f, 0.04f, 0.9f}, p::donkeyPale, Finish::Matte);
    b.box({0.0f, 0.535f, 0.1f}, {0.06f, 0.01f, 0.8f}, p::mane, Finish::Matte);
    const int head = m.add("head", body, {0.0f, 0.32f, 0.5f});
    Geometry& h = m[head].geometry;
    h.prism({0.0f, -0.06f, -0.04f}, {0.0f, 0.22f, 0.18f}, 0.15f, 0.11f, 6, p::donkey, Finish::Matte, {1, 0, 0});
    h.prism({0.0f, 0.06f, -0.1f}, {0.0f, 0.32f, 0.12f}, 0.04f, 0.035f, 4, p::mane, Finish::Matte, {1, 0, 0});
    // The same tilted frame as on the horse, here 35 degrees.
    h.setFrame(glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.2f, 0.34f}), glm::radians(35.0f), {1.0f, 0.0f, 0.0f}));
    h.box({0.0f, 0.0f, 0.0f}, {0.22f, 0.24f, 0.42f}, p::donkey, Finish::Matte);
    // Narrower and lower than the skull box, so only the front 0.02 m comes out, as a pale nose.
    h.box({0.0f, -0.01f, 0.16f}, {0.2f, 0.2f, 0.14f}, p::donkeyPale, Finish::Matte);
    eyes(h, {0.0f, 0.0f, 0.0f}, 0.112f, 0.05f, -0.06f);
    h.setFrame(glm::mat4(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        const int ear = m.add(side < 0 ? "ear_l" : "ear_r", head, {side * 0.07f, 0.33f, 0.22f});
        // Leans the ears back and outward; the pig's positive turn about x tips them forward.
        m[ear].rotation = {-30.0f, 0.0f, side * -12.0f};
        Geometry& g = m[ear].geometry;
        g.taper({0.0f, 0.0f, 0.0f}, {0.08f, 0.04f}, {0.05f, 0.025f}, 0.24f, p::donkey, Finish::Matte);
        // The dark tip begins at 0.24, the height of the piece below, with the same 0.05 by 0.025
        // section, so the edges meet.
        g.taper({0.0f, 0.24f, 0.0f}, {0.05f, 0.025f}, {0.01f, 0.01f}, 0.05f, p::mane, Finish::Matte);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.46f, -0.55f})].geometry;
    t.prism({0.0f, 0.0f, 0.0f}, {0.0f, -0.5f, -0.1f}, 0.025f, 0.02f, 5, p::donkey, Finish::Matte);
    t.box({0.0f, -0.56f, -0.11f}, {0.07f, 0.14f, 0.07f}, p::mane, Finish::Matte);
    return m;
}

ModelDef camel() {
    ModelDef m;
    const int body = quadruped(m, {1.05f, 0.11f, 0.22f, 0.52f, -0.52f, p::camel, p::camel, p::camelDark});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.26f, 0.0f}, {0.6f, 0.52f, 1.3f}, p::camel, Finish::Matte);
    // The lower part is buried in the body, which ends at 0.52; only the part from there to about
    // 0.86 shows as the hump.
    b.blob({0.0f, 0.56f, -0.05f}, {0.24f, 0.3f, 0.36f}, p::camel, Finish::Matte, 0.04f, 41);
    b.box({0.0f, -0.01f, 0.0f}, {0.5f, 0.04f, 1.1f}, p::camelDark, Finish::Matte);
    const int head = m.add("head", body, {0.0f, 0.3f, 0.6f});
    Geometry& h = m[head].geometry;
    h.prism({0.0f, 0.0f, -0.06f}, {0.0f, -0.06f, 0.38f}, 0.15f, 0.11f, 6, p::camel, Finish::Matte, {1, 0, 0});
    // The neck first runs forward and then climbs. This piece begins a little inside the end of
    // the first one, with the same radius of 0.11, so the sharp bend leaves no hole.
    h.prism({0.0f, -0.1f, 0.34f}, {0.0f, 0.56f, 0.58f}, 0.11f, 0.085f, 6, p::camel, Finish::Matte, {1, 0, 0});
    // The skull's top is 0.72 above the neck pivot: 1.05 + 0.3 + 0.72 = 2.07 m over the ground,
    // which is what gives the camel its height.
    h.box({0.0f, 0.62f, 0.7f}, {0.2f, 0.2f, 0.38f}, p::camel, Finish::Matte);
    h.box({0.0f, 0.58f, 0.87f}, {0.16f, 0.14f, 0.06f}, p::camelDark, Finish::Matte);
    eyes(h, {0.0f, 0.62f, 0.7f}, 0.102f, 0.05f, -0.02f);
    ears(m, head, {0.08f, 0.72f, 0.58f}, {0.07f, 0.03f, 0.05f}, 30.0f, p::camel, p::camelDark);
    Geometry& t = m[m.add("tail", body, {0.0f, 0.42f, -0.65f})].geometry;
    t.prism({0.0f, 0.0f, 0.0f}, {0.0f, -0.45f, -0.06f}, 0.03f, 0.02f, 5, p::camel, Finish::Matte);
    t.box({0.0f, -0.5f, -0.07f}, {0.06f, 0.12f, 0.06f}, p::camelDark, Finish::Matte);
    return m;
}

ModelDef deer() {
    ModelDef m;
    const int body = quadruped(m, {0.58f, 0.075f, 0.13f, 0.4f, -0.4f, p::deer, p::deer, p::hoof});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.2f, 0.0f}, {0.42f, 0.4f, 0.96f}, p::deer, Finish::Matte);
    b.box({0.0f, -0.005f, 0.0f}, {0.32f, 0.03f, 0.8f}, p::deerPale, Finish::Matte);
    b.box({0.0f, 0.22f, -0.485f}, {0.3f, 0.28f, 0.02f}, p::deerPale, Finish::Matte);
    const int head = m.add("head", body, {0.0f, 0.26f, 0.44f});
    Geometry& h = m[head].geometry;
    h.prism({0.0f, -0.04f, -0.04f}, {0.0f, 0.16f, 0.1f}, 0.09f, 0.07f, 6, p::deer, Finish::Matte, {1, 0, 0});
    h.box({0.0f, 0.18f, 0.2f}, {0.16f, 0.16f, 0.28f}, p::deer, Finish::Matte);
    h.box({0.0f, 0.15f, 0.345f}, {0.1f, 0.09f, 0.03f}, p::nose, Finish::Matte);
    eyes(h, {0.0f, 0.18f, 0.2f}, 0.082f, 0.03f, 0.0f);
    ears(m, head, {0.07f, 0.25f, 0.13f}, {0.12f, 0.03f, 0.07f}, 35.0f, p::deer, p::deerPale);
    // Both antlers share one node under the head, so they follow its nod but cannot be turned
    // separately.
    Geometry& a = m[m.add("antlers", head, {0.0f, 0.26f, 0.16f})].geometry;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 base(side * 0.04f, 0.0f, 0.0f), mid(side * 0.12f, 0.14f, -0.04f), top(side * 0.16f, 0.28f, -0.1f);
        a.prism(base, mid, 0.018f, 0.014f, 4, p::antler, Finish::Satin);
        a.prism(mid, top, 0.014f, 0.0f, 4, p::antler, Finish::Satin);
        a.prism(mid, mid + glm::vec3(side * 0.02f, 0.1f, 0.08f), 0.012f, 0.0f, 4, p::antler, Finish::Satin);
        // The lower tine leaves the beam 40% of the way from base to mid, at 0.056 m up, and
        // points forward. Deriving it from base and mid keeps it attached when those points move.
        a.prism(base + (mid - base) * 0.4f, base + (mid - base) * 0.4f + glm::vec3(0.0f, 0.07f, 0.08f), 0.01f, 0.0f, 4, p::antler,
                Finish::Satin);
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.36f, -0.48f})].geometry;
    t.box({0.0f, 0.02f, -0.03f}, {0.07f, 0.1f, 0.04f}, p::trimWhite, Finish::Matte);
    return m;
}

ModelDef llama() {
    ModelDef m;
    const int body = quadruped(m, {0.72f, 0.09f, 0.16f, 0.4f, -0.4f, p::llama, p::llama, p::llamaDark});
    Geometry& b = m[body].geometry;
    b.box({0.0f, 0.24f, 0.0f}, {0.5f, 0.5f, 1.05f}, p::llama, Finish::Matte);
    b.blob({0.0f, 0.42f, 0.0f}, {0.25f, 0.14f, 0.5f}, p::llama, Finish::Matte, 0.08f, 51);
    b.box({0.0f, 0.5f, 0.05f}, {0.54f, 0.06f, 0.4f}, p::barnRed, Finish::Matte);
    // Wider than the cloth but thinner and shorter, so it shows as a stripe standing 0.01 m out on
    // either side.
    b.box({0.0f, 0.5f, 0.05f}, {0.56f, 0.02f, 0.3f}, p::beak, Finish::Matte);
    const int head = m.add("head", body, {0.0f, 0.36f, 0.46f});
    Geometry& h = m[head].geometry;
    // The nearly upright neck is part of the head node, so a nod swings the whole 0.58 m of it
    // from the shoulders.
    h.prism({0.0f, -0.06f, 0.0f}, {0.0f, 0.52f, 0.06f}, 0.12f, 0.1f, 6, p::llama, Finish::Matte, {1, 0, 0});
    h.box({0.0f, 0.56f, 0.18f}, {0.18f, 0.18f, 0.3f}, p::llama, Finish::Matte);
    h.box({0.0f, 0.53f, 0.34f}, {0.13f, 0.11f, 0.04f}, p::llamaDark, Finish::Matte);
    eyes(h, {0.0f, 0.56f, 0.18f}, 0.092f, 0.04f, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        const int ear = m.add(side < 0 ? "ear_l" : "ear_r", head, {side * 0.06f, 0.64f, 0.1f});
        // Tips the upright ears slightly back and outward, with the same signs as the donkey's.
        m[ear].rotation = {-8.0f, 0.0f, side * -10.0f};
        Geometry& g = m[ear].geometry;
        g.taper({0.0f, 0.0f, 0.0f}, {0.05f, 0.04f}, {0.03f, 0.02f}, 0.16f, p::llama, Finish::Matte, {side * -0.015f, 0.0f});
    }
    Geometry& t = m[m.add("tail", body, {0.0f, 0.42f, -0.52f})].geometry;
    t.blob({0.0f, 0.02f, -0.04f}, {0.05f, 0.08f, 0.05f}, p::llama, Finish::Matte, 0.1f, 52);
    return m;
}

}  // namespace mb
