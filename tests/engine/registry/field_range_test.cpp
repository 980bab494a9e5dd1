// Numbers that a field's type cannot hold are refused, not turned into infinity or wrapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/registry/field_traits.h"

namespace {

using nlohmann::json;

// The underlying type sets the accepted range, not the two names: 7 matches neither A nor B but
// fits in eight bits and is taken, while 256 and -1 do not fit and are refused.
enum class RangeByte : std::uint8_t { A, B };

// Wraps the read for one field type in a common signature, so that a single table can mix floats,
// vectors, rotations and enumerations. The result is the refusal's text, or an empty string when
// the value was taken.
template <class T>
std::function<std::string(const json&)> reader() {
    return [](const json& j) -> std::string {
        T value{};
        eng::NullReader none;
        try {
            eng::FieldTraits<T>::read(j, value, none);
        } catch (const eng::FieldError& e) {
            return e.what();
        }
        return "";
    };
}

TEST(FieldRange, NumbersBeyondTheFieldsTypeAreRefused) {
    struct Case {
        const char* name;
        std::function<std::string(const json&)> read;
        const char* text;
        const char* refusal;  // empty: accepted
    };
    const Case cases[] = {
        {"float", reader<float>(), "3.4e38", ""},
        {"float", reader<float>(), "1e39", "expected a number in range, found 1e+39"},
        {"float", reader<float>(), "-1e39", "expected a number in range"},
        {"double", reader<double>(), "1e300", ""},
        {"vec3", reader<glm::vec3>(), "[0, -3e38, 0]", ""},
        {"vec3", reader<glm::vec3>(), "[0, 1e39, 0]", "expected a list of 3 numbers"},
        {"vec4", reader<glm::vec4>(), "[0, 0, 0, 1e300]", "expected a list of 4 numbers"},
        {"rotation", reader<glm::quat>(), "[1e39, 0, 0]", "expected a list of 3 angles in degrees"},
        {"enumeration", reader<RangeByte>(), "7", ""},
        {"enumeration", reader<RangeByte>(), "256", "expected an integer in range, found 256"},
        {"enumeration", reader<RangeByte>(), "-1", "expected an integer in range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        const std::string refusal = c.read(json::parse(c.text));
        // Accepted rows need their own branch: searching for an empty text succeeds in any string,
        // so the check below would pass even if the number had been refused.
        if (*c.refusal == '\0') {
            EXPECT_EQ(refusal, "");
        } else {
            // A row may give only the start of the message.
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}

}  // namespace
