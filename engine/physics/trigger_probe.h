// A component that makes trigger calls visible in the transcript, for demo scenes and for anyone
// reproducing a physics problem with a scene and a scenario script. Lines start with the label
// (the object's name by default), then the call and the other collider's object name:
// "Zone enter Ball", "Zone stay Ball 3" (the third stay since that enter), "Zone exit Ball".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class TriggerProbe : public Component {
public:
    std::string label;
    bool logStays = true;
    Ref<GameObject> offOnEnter;  // switched off from inside every enter call, after its line

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    static void reflect(TypeBuilder<TriggerProbe>& t);

private:
    std::string prefix() const;
    int& stays(Collider& other);

    std::vector<std::pair<Ref<Collider>, int>> stays_;
};

}  // namespace eng
