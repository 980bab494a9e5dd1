// An animator with boolean parameters addressed by name. A scene may declare which parameters
// exist (field "parameters", all false at first); then setting or reading any other name is an
// engine error line and changes nothing. Without a declaration every name is accepted and
// starts false. Every accepted set is recorded in order, so tests can read what was set when.
//
// The state machines that would play animations from the parameters are not modelled here.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class Animator : public Component {
public:
    struct Set {
        std::string parameter;
        bool value = false;
        bool operator==(const Set&) const = default;
    };

    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter) const;
    bool hasParameter(std::string_view parameter) const;
    // Every parameter with its value: declared ones first, in their order, then the others in
    // the order first set.
    std::vector<std::pair<std::string, bool>> parameters() const;
    const std::vector<Set>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

    // Operations for scene bindings and scenario calls. Report logs
    // "NAME animator: P=true Q=false ..." in the order of parameters().
    void SetTrue(std::string_view parameter) { setBool(parameter, true); }
    void SetFalse(std::string_view parameter) { setBool(parameter, false); }
    void Report();

    static void reflect(TypeBuilder<Animator>& t);

private:
    const std::pair<std::string, bool>* findSet(std::string_view parameter) const;
    bool declared(std::string_view parameter) const;
    void reportUnknown(std::string_view parameter) const;

    std::vector<std::string> declared_;                 // field "parameters"
    std::vector<std::pair<std::string, bool>> values_;  // parameters set so far, in that order
    std::vector<Set> history_;
};

}  // namespace eng
