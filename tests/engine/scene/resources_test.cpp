// Resources loaded by name (text, plain JSON, typed data assets, object trees) and copies of
// live object trees.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/resources.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using support::SupportProbe;
using Lines = std::vector<std::string>;

// The version has a default that the test document leaves out, so loading must keep it.
struct ResourcesCatalogue : eng::DataAsset {
    std::vector<std::string> names;
    int version = 1;
    static void reflect(eng::TypeBuilder<ResourcesCatalogue>& t) {
        t.field("names", &ResourcesCatalogue::names).field("version", &ResourcesCatalogue::version);
    }
};
ENG_REGISTER(ResourcesCatalogue);

// A second asset type without fields, used to ask for a document under the wrong type.
struct ResourcesOther : eng::DataAsset {};
ENG_REGISTER(ResourcesOther);

class ResourceFiles : public ::testing::Test {
protected:
    // The files must be on disk before the engine is made with the options that point at them.
    ResourceFiles() {
        assets.resource("BadWord.txt", "alpha\nbeta\n");
        assets.resource("btnManager.json", R"({"buttons": [{"id": 1}]})");
        assets.resource("Catalogue.json", R"({"type": "ResourcesCatalogue", "fields": {"names": ["a", "b"]}})");
        assets.resource("WrongField.json", R"({"type": "ResourcesCatalogue", "fields": {"nmaes": []}})");
        assets.resource("Broken.json", R"({"objects": [)");
        // The button refers to the label by id although the label comes later in the list, so
        // references can be resolved only once all objects exist.
        assets.resource("Panel.json", R"({"objects": [
          {"id": "panel", "name": "Panel", "transform": {"position": [0, 1, 0]}, "components": [{"type": "SupportProbe"}]},
          {"id": "button", "name": "Button", "parent": "panel",
           "components": [{"type": "SupportProbe", "fields": {"target": "label"}}]},
          {"id": "label", "name": "Label", "parent": "panel", "components": []}
        ]})");
        engine.emplace(assets.options());
        log.emplace(engine->console());
    }
    support::TempAssets assets;
    // Optional, since members are built before the constructor body has written the files.
    // Destruction runs in reverse: the log goes before its engine, and the engine before the
    // files.
    std::optional<eng::Engine> engine;
    std::optional<eng::ConsoleCapture> log;
};

TEST_F(ResourceFiles, TextAndPlainJsonAreLoadedOnceByName) {
    eng::Resources& r = engine->resources();
    const std::string* text = r.text("BadWord");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "alpha\nbeta\n");
    // The same pointer means that the second request was served from the first load.
    EXPECT_EQ(r.text("BadWord"), text);

    const nlohmann::json* data = r.data("btnManager");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((*data)["buttons"][0]["id"], 1);
    EXPECT_EQ(r.data("btnManager"), data);

    // Other kinds, other names, and names that leave the folder are not found.
    for (const char* name : {"Panel", "Catalogue", "Nope", "../resources/btnManager", ""}) {
        SCOPED_TRACE(name);
        // Panel and Catalogue exist as JSON, but an object tree and a typed asset are not plain
        // data.
        EXPECT_EQ(r.data(name), nullptr);
        EXPECT_EQ(r.text(name), nullptr);
    }
    // A miss is answered with a null pointer alone, so callers may probe for names without filling
    // the log.
    EXPECT_TRUE(log->texts("error").empty());
}

TEST_F(ResourceFiles, TypedDataAssetHasItsFieldsAndIsLoadedOnce) {
    eng::Resources& r = engine->resources();
    // Asked under the wrong type before the right one, and again further down once the asset is
    // loaded. Neither order may hand out an object of another type.
    EXPECT_EQ(r.asset<ResourcesOther>("Catalogue"), nullptr);
    log->clear();
    auto* catalogue = r.asset<ResourcesCatalogue>("Catalogue");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(catalogue->version, 1);
    EXPECT_EQ(catalogue->name(), "Catalogue");
    EXPECT_EQ(catalogue->type().name, "ResourcesCatalogue");
    EXPECT_EQ(r.asset<ResourcesCatalogue>("Catalogue"), catalogue);
    EXPECT_EQ(r.asset<ResourcesOther>("Catalogue"), nullptr);
    EXPECT_EQ(r.asset<ResourcesCatalogue>("btnManager"), nullptr);
    EXPECT_TRUE(log->texts("error").empty());

    // A file of the right type with a bad field is a fault, unlike a miss: null again, but with
    // one error line naming the file and the field.
    EXPECT_EQ(r.asset<ResourcesCatalogue>("WrongField"), nullptr);
    const Lines errors = log->texts("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("WrongField.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nmaes"), std::string::npos) << errors[0];
}

TEST_F(ResourceFiles, ObjectTreeIsInstantiatedAfreshEachTime) {
    eng::Resources& r = engine->resources();
    eng::GameObject& holder = eng::createObject("Holder");
    holder.transform().setLocalPosition({5, 0, 0});
    log->clear();
    eng::GameObject* first = r.instantiate("Panel");
    ASSERT_NE(first, nullptr);
    // Each object is created and enabled before the next one, parents first. The label has no
    // probe, so it leaves no lines.
    EXPECT_EQ(log->texts(), (Lines{"Panel create", "Panel enable", "Button create", "Button enable"}));
    eng::GameObject* second = r.instantiate("Panel", &holder.transform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->scene(), engine->scenes().activeScene().handle);
    EXPECT_EQ(second->transform().parent(), &holder.transform());
    // The position in the file is local to the given parent: (5, 0, 0) + (0, 1, 0).
    EXPECT_FLOAT_EQ(second->transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(second->transform().position().y, 1.0f);
    // Each copy's references point into that copy.
    for (eng::GameObject* root : {first, second}) {
        eng::Transform* button = root->transform().find("Button");
        ASSERT_NE(button, nullptr);
        // Compared by address with the label under the same root. A reference into the other copy
        // would have the same name but a different address.
        EXPECT_EQ(button->gameObject().getComponent<SupportProbe>()->target.get(),
                  &root->transform().find("Label")->gameObject());
    }
}

TEST_F(ResourceFiles, BadOrMissingTreeGivesNothing) {
    eng::Resources& r = engine->resources();
    // A missing name and a plain JSON file are silent misses, while the unparsable file below
    // gives an error line.
    EXPECT_EQ(r.instantiate("Nope"), nullptr);
    EXPECT_EQ(r.instantiate("btnManager"), nullptr);
    EXPECT_TRUE(log->texts("error").empty());
    EXPECT_EQ(r.instantiate("Broken"), nullptr);
    ASSERT_EQ(log->texts("error").size(), 1u);
    EXPECT_NE(log->texts("error")[0].find("Broken.json"), std::string::npos);
    // None of the failed attempts may leave objects behind in the world.
    EXPECT_TRUE(engine->world().objects().empty());
}

// A tree to copy: O refers to its child C and to the outside object Out; C refers back to O.
class Copy : public ResourceFiles {
protected:
    // The base constructor has already made the engine, so objects can be created in the
    // initialisers. The child needs original, so it must be declared after it.
    Copy()
        : out(eng::createObject("Out")),
          original(eng::createObject("O")),
          child(engine->world().createObject("C", &original.transform())) {
        out.addComponent<SupportProbe>().label = "out";
        auto& top = original.addComponent<SupportProbe>();
        top.count = 7;
        top.target = &child;
        top.peer = out.getComponent<SupportProbe>();
        // Closes a loop between parent and child, so a copy has to redirect references in both
        // directions.
        child.addComponent<SupportProbe>().peer = &top;
        original.transform().setLocalPosition({1, 2, 3});
        original.transform().setLocalEulerAngles({0, 90, 0});
        child.transform().setLocalPosition({0, 0, 1});
        // Drops the lines from building the tree, so the tests see only those of the copy.
        log->clear();
    }
    eng::GameObject& out;
    eng::GameObject& original;
    eng::GameObject& child;
};

TEST_F(Copy, RedirectsInsideReferencesAndKeepsOutsideOnes) {
    eng::GameObject& copy = eng::instantiateCopy(original);
    ASSERT_NE(&copy, &original);
    // Copying runs the same steps as loading does, parent before child.
    EXPECT_EQ(log->texts(), (Lines{"O create", "O enable", "C create", "C enable"}));
    ASSERT_EQ(copy.transform().childCount(), 1u);
    eng::GameObject& copiedChild = copy.transform().child(0)->gameObject();
    auto* top = copy.getComponent<SupportProbe>();
    EXPECT_EQ(top->count, 7);
    // The target lies inside the tree, so it must point to the new child, while the peer below
    // lies outside and stays as it is.
    EXPECT_EQ(top->target.get(), &copiedChild);
    EXPECT_EQ(top->peer.get(), out.getComponent<SupportProbe>());
    EXPECT_EQ(copiedChild.getComponent<SupportProbe>()->peer.get(), top);
    EXPECT_EQ(copy.transform().position(), original.transform().position());
    EXPECT_EQ(copy.scene(), original.scene());
    // The original is untouched.
    EXPECT_EQ(original.getComponent<SupportProbe>()->target.get(), &child);
}

// A copy of an object that has a parent: the parent lies outside the copied tree and is not written.
TEST_F(Copy, OfAChildStartsWhereTheChildIs) {
    eng::GameObject& holder = eng::createObject("Holder");
    // The cast gives both entries one type. A bare nullptr next to a Transform pointer would leave
    // the list's type undecided.
    for (eng::Transform* parent : {static_cast<eng::Transform*>(nullptr), &holder.transform()}) {
        SCOPED_TRACE(parent ? "under a parent" : "at the root");
        eng::GameObject* copy = nullptr;
        // Stored through a pointer because a reference could not be assigned inside the macro and
        // used after it.
        ASSERT_NO_THROW(copy = &eng::instantiateCopy(child, parent));
        EXPECT_EQ(copy->transform().parent(), parent);
        // World positions are compared. The child sits one unit from O, which is moved and turned
        // by 90 degrees, so keeping just the local position would put the copy elsewhere.
        const glm::vec3 d = copy->transform().position() - child.transform().position();
        EXPECT_LT(glm::length(d), 1e-4f);
        // Here O is outside the copied tree, so the copy still refers to the original's probe.
        EXPECT_EQ(copy->getComponent<SupportProbe>()->peer.get(), original.getComponent<SupportProbe>());
    }
}

}  // namespace
