// Scenario commands that read and change state: each case runs a short script on a small scene
// and checks the outcome and what the runner says, so that a command that checked nothing, or
// the wrong thing, shows as a case that passes where it must fail.
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/runner.h"
#include "app/scenario/script.h"
#include "support/temp_assets.h"

namespace {

// B (inactive) comes before A in the file, so @HookProbe shows which one a target prefers.
const char* kScene = R"({ "objects": [
  { "id": "b", "name": "B", "active": false, "components": [ { "type": "HookProbe", "fields": { "frameLines": 0 } } ] },
  { "id": "a", "name": "A", "components": [ { "type": "HookProbe", "fields": { "frameLines": 0, "peer": "b" } } ] },
  { "id": "c", "name": "C", "transform": { "rotation": [10, 90, 0] },
    "components": [ { "type": "Camera", "fields": { "fieldOfView": 45.5 } }, { "type": "Animator" } ] } ] })";

struct Case {
    const char* script;
    app::Outcome outcome;
    const char* fragment;  // in the output; null for none
};

// Parses before building the engine, because the engine takes its mode at construction and the
// script decides it. The outcome goes back through the reference, so the output is at hand to
// explain a mismatch.
std::string run(const support::TempAssets& assets, const Case& c, app::Outcome& outcome) {
    const std::vector<app::Command> script = app::parseScript(std::string("load S\n") + c.script);
    eng::Engine engine(assets.options(app::startsInEditMode(script) ? eng::World::Mode::Edit : eng::World::Mode::Play));
    std::ostringstream out;
    outcome = app::runCommands(engine, script, "case", out);
    return out.str();
}

// All cases share one asset folder holding scene S, but each gets an engine of its own, so objects
// changed or destroyed by one case are whole again in the next. The checks are EXPECTs: a case
// that goes wrong does not stop those after it.
void runCases(std::initializer_list<Case> cases) {
    support::TempAssets assets;
    assets.buildList({"S"});
    assets.scene("S", kScene);
    for (const Case& c : cases) {
        app::Outcome outcome{};
        const std::string output = run(assets, c, outcome);
        EXPECT_EQ(outcome, c.outcome) << c.script << "\n" << output;
        if (c.fragment) {
            EXPECT_NE(output.find(c.fragment), std::string::npos) << c.fragment << " not in:\n" << output;
        }
    }
}

using app::Outcome;

TEST(ScenarioCommands, ExpectLineFollowsTheOrderAcrossChannels) {
    runCases({
        {"call A Say one\nstore set K 1\nexpect line \"log: A says one\"\nexpect line \"store: K = 1\"\n", Outcome::Passed, nullptr},
        {"call A Say one\nstore set K 1\nexpect line \"store: K = 1\"\nexpect line \"log: A says one\"\n", Outcome::Failed,
         "scenario:5: expected a transcript line \"log: A says one\" after the last match, found none"},
        // Its mark is its own: a log expectation does not move it.
        {"call A Say one\nexpect log \"A says one\"\nexpect line \"log: A says one\"\n", Outcome::Passed, nullptr},
        {"call A Say one\nexpect line \"A says one\"\n", Outcome::Failed, "transcript line \"A says one\""},
        // noline looks after the mark only.
        {"call A Say one\nstore set K 1\nexpect line \"store: K = 1\"\nexpect noline \"log: A says one\"\n", Outcome::Passed,
         nullptr},
        {"call A Say one\nstore set K 1\nexpect noline \"log: A says one\"\n", Outcome::Failed,
         "expected no transcript line \"log: A says one\" after the last match"},
    });
}

// Failed means that a readable value differed; Bad means that the command could not be carried
// out, as with a wrong type, a rejected value or an unknown target, field or component. References
// compare by object name, with none for an unset one.
TEST(ScenarioCommands, FieldsAreReadAndSetByKind) {
    runCases({
        {"expect field A HookProbe.peer B\nexpect field A HookProbe.frameLines 0\nexpect field C Camera.fieldOfView 45.5\n"
         "expect field A HookProbe.label \"\"\n",
         Outcome::Passed, nullptr},
        {"expect field A HookProbe.peer A\n", Outcome::Failed, "expected A HookProbe.peer \"A\", found \"B\""},
        {"expect field C Camera.fieldOfView 45.6\n", Outcome::Failed, "found 45.5"},
        {"set A HookProbe.peer none\nexpect field A HookProbe.peer none\nset A HookProbe.peer @Camera\n"
         "expect field A HookProbe.peer C\nset A HookProbe.label \"a b\"\ncall A Say hi\nexpect log \"a b says hi\"\n",
         Outcome::Passed, nullptr},
        {"set A HookProbe.frameLines many\n", Outcome::Bad, "HookProbe.frameLines takes an integer, not \"many\""},
        {"set C Camera.fieldOfView -3\n", Outcome::Bad, "Camera.fieldOfView: "},
        {"set A HookProbe.peer Nobody\n", Outcome::Bad, "target Nobody: no object named \"Nobody\""},
        {"expect field A HookProbe.nothing 1\n", Outcome::Bad, "HookProbe has no registered field \"nothing\""},
        {"expect field A Camera.depth 0\n", Outcome::Bad, "target A: \"A\" has no Camera"},
    });
}

// Destroying takes A out of the count at once, while its disable and destroy hooks log only when
// the next frame runs. Hence the nolog check stands before the frame and the log checks after it.
TEST(ScenarioCommands, ComponentsAndObjectsAreSwitchedAndDestroyed) {
    runCases({
        {"disable A HookProbe\nexpect log \"A disable\"\nenable A HookProbe\nexpect log \"A enable\"\n"
         "destroy A\nexpect count A 0\nexpect nolog \"A destroy\"\nframes 1\nexpect log \"A disable\"\nexpect log \"A destroy\"\n",
         Outcome::Passed, nullptr},
        {"disable A Camera\n", Outcome::Bad, "has no Camera"},
    });
}

TEST(ScenarioCommands, RotationsCompareAsTurnsWithinATolerance) {
    runCases({
        {"expect rotation C 10 90 0\nexpect rotation C 10 450 0\nexpect rotation C 10 90 0.05 0.1\n", Outcome::Passed, nullptr},
        {"expect rotation C 10 90 0.05\n", Outcome::Failed, "expected C turned (10, 90, 0.05) within 0.01 degrees, found (10.000, 90.000, 0.000)"},
        {"expect rotation C 0 0 0 100\n", Outcome::Passed, nullptr},
        {"expect rotation C 0 0 0 80\n", Outcome::Failed, "degrees off"},
    });
}

// A check covers the sets made since the previous one, so the last check of the first case sees
// Idle=true alone. The second case makes the same sets in the other order and fails.
TEST(ScenarioCommands, AnimatorSetsAreCheckedInOrderSinceTheLastCheck) {
    runCases({
        {"call C SetTrue Walk\ncall C SetFalse Idle\nexpect animator C \"Walk=true, Idle=false\"\nexpect animator C \"\"\n"
         "call C SetTrue Idle\nexpect animator C \"Idle=true\"\n",
         Outcome::Passed, nullptr},
        {"call C SetFalse Idle\ncall C SetTrue Walk\nexpect animator C \"Walk=true, Idle=false\"\n", Outcome::Failed,
         "found \"Idle=false, Walk=true\""},
        {"expect animator A \"\"\n", Outcome::Bad, "\"A\" has no Animator"},
    });
}

// The peer tells which object was picked: A's is B, and B has none. With A switched off both are
// inactive, and the choice falls to B, first in the scene.
TEST(ScenarioCommands, TypeTargetsPreferActiveObjects) {
    runCases({
        {"expect field @HookProbe HookProbe.peer B\ncall A SetObjectActive false\nexpect field @HookProbe HookProbe.peer none\n",
         Outcome::Passed, nullptr},
    });
}

// The table's scripts run after a load, so edit can't come first in them; the edit-mode script is
// therefore written out whole and run on an engine built here.
TEST(ScenarioCommands, EditModeRunsAttachHooksAndNoFrames) {
    runCases({
        {"attach A ShowADManager\n", Outcome::Bad, "attach runs in edit mode only"},
        {"frames 1\nedit\n", Outcome::Bad, "edit must be the first command"},
    });
    // In edit mode the scene loads without play hooks; attaching runs the editor attach hook.
    support::TempAssets assets;
    assets.buildList({"S"});
    assets.scene("S", kScene);
    // After the attach no object is named A, yet Tavi_ADManager has the HookProbe whose peer is B:
    // it is the same object under a new name.
    const auto script = app::parseScript(
        "edit\nload S\nexpect nolog \"A create\"\nattach A ShowADManager\nexpect log \"按钮检测器已就绪\"\n"
        "expect count A 0\nexpect field Tavi_ADManager HookProbe.peer B\nexpect nolog \"新场景已加载，场景名字S\"\nframes 1\n");
    eng::Engine engine(assets.options(eng::World::Mode::Edit));
    std::ostringstream out;
    EXPECT_EQ(app::runCommands(engine, script, "case", out), Outcome::Bad) << out.str();
    EXPECT_NE(out.str().find("scenario:9: edit mode runs no frames"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("expected"), std::string::npos) << out.str();
}

}  // namespace
