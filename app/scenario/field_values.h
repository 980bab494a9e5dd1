// Registered fields as scripts read and set them: one word a value, as the field's kind
// suggests. Numbers, texts and booleans are written plainly ("0.3", "好的", "true"); a reference
// is an object's name (a target when setting) or "none"; any other kind (lists, colours,
// curves) is its JSON as in a scene file, with object references as names.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace eng {
class Component;
struct Field;
struct TypeInfo;
}  // namespace eng

namespace app {

class Scenario;

// The component of the registered type `typeName` on the target, and its field `fieldName`;
// the script is at fault when there is none.
struct FieldSlot {
    eng::Component* component = nullptr;
    const eng::Field* field = nullptr;
};
FieldSlot fieldOf(Scenario& s, const std::string& target, const std::string& typeAndField);
// The first live component of that registered type on the target.
eng::Component& componentOf(Scenario& s, const std::string& target, const std::string& typeName);

// The field's value, with objects by name (null for none).
nlohmann::json readField(const FieldSlot& slot);
// Sets the field from a word; references name scenario targets.
void writeField(Scenario& s, const FieldSlot& slot, const std::string& word);
// The word as a value of the field's kind, to compare with readField.
nlohmann::json wantedValue(Scenario& s, const FieldSlot& slot, const std::string& word);
// Equal values, numbers within float precision.
bool sameValue(const nlohmann::json& found, const nlohmann::json& wanted);
// A value as a script would write it: none, "text", 0.3, [1, 2].
std::string describeValue(const nlohmann::json& value);

}  // namespace app
