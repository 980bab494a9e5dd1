// Animators: boolean parameters by name, declared in the scene or not, and the record of sets.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace {

using Lines = std::vector<std::string>;
using Set = eng::Animator::Set;

// Loads a scene with one animator that declares its parameters and one that does not, then sets
// and reads booleans on both. Declared names form a closed list, where an unknown name logs an
// error and changes nothing. Without a list, names come into being as they are set. The second
// test feeds the declaration field directly, to check which lists it refuses.
TEST(Animator, DeclaredParametersStartFalseAndOthersAreRefused) {
    support::TempAssets assets;
    assets.buildList({"Farm"});
    assets.scene("Farm", R"({"objects": [
        {"name": "Dog", "components": [{"type": "Animator", "fields": {"parameters": ["Walking", "Idle"]}}]},
        {"name": "Cat", "components": [{"type": "Animator"}]}]})");
    eng::Engine engine(assets.options());
    eng::ConsoleCapture console(engine.console());
    ASSERT_TRUE(engine.scenes().loadNow("Farm"));
    auto& dog = *eng::findObject("Dog")->getComponent<eng::Animator>();
    auto& cat = *eng::findObject("Cat")->getComponent<eng::Animator>();

    EXPECT_TRUE(dog.hasParameter("Idle"));
    EXPECT_FALSE(dog.getBool("Idle"));
    dog.setBool("Idle", true);
    dog.setBool("Walking", false);
    dog.setBool("Idle", true);  // the same value again is still a set
    dog.setBool("walking", true);  // names are exact
    EXPECT_FALSE(dog.getBool("Running"));
    EXPECT_TRUE(dog.getBool("Idle"));
    // The record keeps repeated sets in call order, but not the refused "walking".
    EXPECT_EQ(dog.history(), (std::vector<Set>{{"Idle", true}, {"Walking", false}, {"Idle", true}}));
    // Reading an unknown name gives false and also logs, so the failed set and the failed read
    // leave one line each.
    EXPECT_EQ(console.texts("error"), (Lines{"Dog: the animator has no parameter \"walking\"",
                                             "Dog: the animator has no parameter \"Running\""}));

    // Without a declaration any name goes, starting false.
    EXPECT_FALSE(cat.hasParameter("run"));
    EXPECT_FALSE(cat.getBool("run"));
    cat.SetTrue("run");
    cat.SetTrue("idle");
    cat.SetFalse("run");
    EXPECT_TRUE(cat.hasParameter("run"));
    dog.Report();
    cat.Report();
    // The dog's report follows the order of declaration, although "Idle" was set first. Error
    // lines do not show up in the plain texts.
    EXPECT_EQ(console.texts(), (Lines{"Dog animator: Walking=false Idle=true", "Cat animator: run=false idle=true"}));
    // Still the two errors from the dog: reading "run" before it was set logged nothing.
    EXPECT_EQ(console.texts("error").size(), 2u);
}

TEST(Animator, ParameterDeclarationsMustBeNamedOnce) {
    eng::Engine engine;
    auto& animator = eng::createObject("Dog").addComponent<eng::Animator>();
    const eng::Field* field = animator.type().findField("parameters");
    eng::NullReader reader;
    EXPECT_THROW(field->read(animator, eng::json::parse(R"(["Idle", "Run", "Idle"])"), reader), eng::FieldError);
    EXPECT_THROW(field->read(animator, eng::json::parse(R"(["Idle", ""])"), reader), eng::FieldError);
    // Names differing only in case count as two, in line with the exact match used by setBool.
    EXPECT_NO_THROW(field->read(animator, eng::json::parse(R"(["Idle", "idle"])"), reader));
    EXPECT_TRUE(animator.hasParameter("idle"));
}

}  // namespace
