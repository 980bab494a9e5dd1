// Animation curves: Hermite segments between keys, clamping outside them, and the file form.
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using eng::AnimationCurve;
using eng::Keyframe;

// Checks curve evaluation against values worked out by hand, then how keys are added or refused,
// and last how a curve is read from and written to json. Keys are listed as time, value, in
// tangent and out tangent, and their times must strictly rise. The evaluation and refusal rows are
// tables run in a loop, where SCOPED_TRACE names the row, so a failed expectation does not hide
// the rows after it.
TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutsideTheKeys) {
    const AnimationCurve linear = AnimationCurve::linear(0, 5, 1, 92.5f);
    const AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
    // Tangents are slopes per unit of time: over a segment of 2 they count twice.
    const AnimationCurve steep({{0, 0, 0, 2}, {2, 1, 0, 0}});
    // Time 2 is half way through the segment from 1 to 3. The values 10 and 0 give 5 there, and
    // the end slope of -5 over a length of 2 adds 0.125 * 2 * 5, so 6.25 is expected.
    const AnimationCurve three({{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 0, -5, -5}});
    const AnimationCurve single({{0.5f, 7, 3, 3}});
    const struct {
        const char* what;
        // A reference is enough even for the temporary curve in the last row: brace initialisation
        // of an aggregate extends its life to that of the array.
        const AnimationCurve& curve;
        float time;
        float value;
    } cases[] = {
        {"linear start", linear, 0.0f, 5.0f},
        {"linear middle", linear, 0.5f, 48.75f},
        {"linear end", linear, 1.0f, 92.5f},
        {"linear past the end", linear, 1.02f, 92.5f},
        {"linear before the start", linear, -1.0f, 5.0f},
        {"ease quarter", ease, 0.25f, 0.15625f},
        {"ease middle", ease, 0.5f, 0.5f},
        {"ease three quarters", ease, 0.75f, 0.84375f},
        {"tangent scaled by the segment", steep, 1.0f, 1.0f},
        {"first of three segments", three, 0.5f, 5.0f},
        {"second segment, end tangent", three, 2.0f, 5.0f - 0.125f * 2.0f * -5.0f},
        {"on a middle key", three, 1.0f, 10.0f},
        {"one key is a constant", single, 100.0f, 7.0f},
        {"no keys is 0", AnimationCurve(), 0.3f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Near 92.5 neighbouring floats lie about 7.6e-6 apart, so this tolerance allows roughly
        // one rounding step there.
        EXPECT_NEAR(c.curve.evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    curve.addKey({1, 10, 0, 0});
    curve.addKey({0, 0, 0, 0});
    curve.addKey({2, 4, 0, 0});
    curve.addKey({1, 20, 0, 0});  // replaces the key at 1
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0, 0, 0}, {1, 20, 0, 0}, {2, 4, 0, 0}}));
    // Two keys at one time are refused here, while addKey above lets the later one replace the
    // earlier.
    EXPECT_THROW(AnimationCurve({{1, 0, 0, 0}, {1, 1, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({{0, std::numeric_limits<float>::infinity(), 0, 0}}), std::invalid_argument);
}

TEST(AnimationCurve, FileFormIsAListOfKeys) {
    using Traits = eng::FieldTraits<AnimationCurve>;
    eng::NullReader reader;
    struct NoIds final : eng::FieldWriter {
        eng::json idOf(const eng::GameObject&) override { return nullptr; }
    } writer;

    const eng::json text = eng::json::parse(R"({"keys": [[0, 0, 0, 2.5], [1, 1, 2.5, 0]]})");
    AnimationCurve curve;
    Traits::read(text, curve, reader);
    // 2.5 has an exact binary form, so reading it into a float and writing it back can be compared
    // without a tolerance.
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0, 0, 2.5f}, {1, 1, 2.5f, 0}}));
    EXPECT_EQ(Traits::write(curve, writer), text);
    // No curve is null both ways, so defaults survive a write and read.
    Traits::read(nullptr, curve, reader);
    EXPECT_TRUE(curve.keys().empty());
    EXPECT_EQ(Traits::write(curve, writer), nullptr);

    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {R"({"keys": []})", "a curve needs at least one key"},
        {R"({"keys": [[1, 0, 0, 0], [0, 1, 0, 0]]})", "key 1 at time 0 does not come after time 1"},
        {R"({"keys": [[0, 1, 0]]})", "key 0: expected [time, value, inTangent, outTangent], found a list of 3"},
        {R"({"keys": [[0, "a", 0, 0]]})", "key 0: expected [time, value, inTangent, outTangent]"},
        {R"({"keys": [[0, 1e300, 0, 0]]})", "key 0: 1e+300 is not a finite number"},
        {R"({"keys": [[0, 0, 0, 0]], "wrap": true})", "unknown key \"wrap\""},
        {R"([[0, 0, 0, 0]])", "expected a curve"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        // Starts with keys of its own, so that a read which fails half way and leaves some new
        // keys behind is noticed below.
        AnimationCurve untouched = AnimationCurve::linear(0, 0, 1, 1);
        try {
            Traits::read(eng::json::parse(c.text), untouched, reader);
            ADD_FAILURE() << "accepted";
        } catch (const eng::FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(untouched, AnimationCurve::linear(0, 0, 1, 1));
    }
}

}  // namespace
