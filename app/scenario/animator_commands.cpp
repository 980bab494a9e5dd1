// The scenario command on an animator's parameters as they were set, in order:
//
//   expect animator TARGET "P=true, Q=false, ..."
//       the sets of TARGET's animator since the previous expect animator on it (or since the
//       start), each "NAME=VALUE", separated by ", "; "" for none
#include <fmt/format.h>

#include <vector>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/anim/animator.h"

namespace app {

namespace {

// How far each animator's history has been checked.
struct AnimatorMarks {
    std::vector<std::pair<eng::Ref<eng::Animator>, std::size_t>> marks;

    std::size_t& of(eng::Animator& animator) {
        std::erase_if(marks, [](const auto& entry) { return !entry.first; });
        for (auto& [ref, mark] : marks)
            if (ref.get() == &animator) return mark;
        return marks.emplace_back(eng::Ref<eng::Animator>(&animator), 0).second;
    }
};

void expectAnimator(Scenario& s, const Args& a) {
    eng::GameObject& object = s.target(a[0]);
    auto* animator = object.getComponent<eng::Animator>();
    if (!animator) s.fail(fmt::format("target {}: {} has no Animator", a[0], quote(object.name())));
    const auto& history = animator->history();
    std::size_t& mark = s.state<AnimatorMarks>().of(*animator);
    std::string found;
    for (std::size_t i = mark; i < history.size(); ++i)
        found += fmt::format("{}{}={}", found.empty() ? "" : ", ", history[i].parameter, history[i].value);
    mark = history.size();
    s.expect(found == a[1], fmt::format("{} animator sets {}", a[0], quote(a[1])), quote(found));
}

const CommandRegistrar registrar({
    {"expect animator", {Form::Any, Form::Any}, {}, false, "expect animator TARGET \"P=true, Q=false, ...\"", expectAnimator},
});

}  // namespace

}  // namespace app
