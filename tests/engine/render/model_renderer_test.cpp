// Models on scene objects: each node's parts drawn where the node chain puts them, node poses
// replacing a node's own matrix in what is drawn only, one error line for a model that cannot be
// had, and the scene check's lint naming the object and the file.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/model.h"
#include "engine/render/model_library.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_file.h"

namespace {

// Builds the path from the source directory, so the tests find the assets whatever directory they
// are run from.
eng::EngineOptions shippedAssets() {
    eng::EngineOptions options;
    options.assets = std::string(TRUCK_SOURCE_DIR) + "/assets";
    return options;
}

// The world matrix of the first draw of the node's parts.
const eng::MeshDraw& drawOf(const std::vector<eng::MeshDraw>& draws, const eng::Model& model, const char* node) {
    // Finds the draw by comparing mesh pointers, so the model passed in must be the very one the
    // draws were made from. The result refers into the caller's list and is valid only as long as
    // that list.
    const int index = model.findNode(node);
    EXPECT_GE(index, 0) << node;
    const auto& part = model.parts[static_cast<std::size_t>(model.nodes[static_cast<std::size_t>(index)].parts.at(0))];
    for (const eng::MeshDraw& d : draws)
        if (d.mesh == part.mesh) return d;
    ADD_FAILURE() << "no draw of " << node;
    return draws.front();
}

// glm indexes by column first, so a failure prints the column and then the row.
void expectNear(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << c << "," << r;
}

TEST(ModelRenderer, DrawsEachNodeAlongItsChainAndPosesOnlyWhatIsDrawn) {
    eng::Engine engine(shippedAssets());
    eng::GameObject& cow = engine.world().createObject("Cow");
    cow.transform().setPosition({10.0f, 0.0f, 5.0f});
    cow.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& renderer = cow.addComponent<eng::ModelRenderer>();
    renderer.model = "cow";
    renderer.tint = {0.5f, 0.5f, 0.5f, 1.0f};
    // Taken from the engine's own library, so that its meshes are the same objects that the
    // collected draws point to.
    const eng::Model& model = *engine.service<eng::ModelLibrary>().find("cow", "test");
    // This and the head's matrix are copies, so the later check can show that posing left the
    // model's own matrices alone.
    const glm::mat4 body = model.nodes[static_cast<std::size_t>(model.findNode("body"))].local;
    const glm::mat4 head = model.nodes[static_cast<std::size_t>(model.findNode("head"))].local;

    std::vector<eng::MeshDraw> draws = eng::collectMeshes(engine.world());
    std::size_t parts = 0;
    // A node can hold several parts and each part is one draw, so parts are counted rather than
    // nodes.
    for (const eng::ModelNode& n : model.nodes) parts += n.parts.size();
    EXPECT_EQ(draws.size(), parts);
    const glm::mat4 toWorld = cow.transform().localToWorld();
    // The chain multiplies from the outside in: the object, then the body, then its child the
    // head.
    expectNear(drawOf(draws, model, "head").world, toWorld * body * head);
    EXPECT_EQ(drawOf(draws, model, "head").tint, renderer.tint);
    EXPECT_EQ(drawOf(draws, model, "head").object, &cow);

    // A pose takes the place of the node's whole matrix, so it is built on the head's own one.
    // Rotating from the identity instead would drop the head's offset from the body.
    const glm::mat4 nod = glm::rotate(head, glm::radians(30.0f), glm::vec3(1, 0, 0));
    renderer.setNodePose("head", nod);
    draws = eng::collectMeshes(engine.world());
    expectNear(drawOf(draws, model, "head").world, toWorld * body * nod);
    // The ears hang from the head and follow it; the legs do not.
    const glm::mat4 ear = model.nodes[static_cast<std::size_t>(model.findNode("ear_l"))].local;
    expectNear(drawOf(draws, model, "ear_l").world, toWorld * body * nod * ear);
    const glm::mat4 leg = model.nodes[static_cast<std::size_t>(model.findNode("leg_fl"))].local;
    expectNear(drawOf(draws, model, "leg_fl").world, toWorld * body * leg);
    // The model itself is untouched, and clearing the pose brings the node back.
    expectNear(model.nodes[static_cast<std::size_t>(model.findNode("head"))].local, head);
    renderer.clearNodePose("head");
    // The list is a temporary that lives until the end of this statement, which is long enough for
    // the reference drawOf() returns into it.
    expectNear(drawOf(eng::collectMeshes(engine.world()), model, "head").world, toWorld * body * head);
}

TEST(ModelRenderer, AMissingModelIsOneErrorLineNamingTheObjectAndTheFile) {
    eng::Engine engine(shippedAssets());
    // Must be listening before the first collection, since that is when the error line is written.
    eng::ConsoleCapture log(engine.console());
    // Two objects ask for the same model and the meshes are collected twice, which makes four
    // chances to complain. A single line is expected, naming the first object that asked.
    for (const char* name : {"Ghost", "Ghost2"}) {
        eng::GameObject& o = engine.world().createObject(name);
        o.addComponent<eng::ModelRenderer>().model = "no_such_model";
    }
    EXPECT_TRUE(eng::collectMeshes(engine.world()).empty());
    EXPECT_TRUE(eng::collectMeshes(engine.world()).empty());
    const std::string file = std::string(TRUCK_SOURCE_DIR) + "/assets/models/no_such_model.glb";
    EXPECT_EQ(log.texts("error"), (std::vector<std::string>{"scene \"\", object \"Ghost\": model \"no_such_model\": " + file +
                                                            ": no such model file"}));
}

TEST(ModelRenderer, TheSceneCheckNamesTheObjectAndTheFileOfABrokenModel) {
    eng::Engine engine(shippedAssets());
    // The truck is the good case and must add no line. The third name would lead back to the
    // truck's existing file if joined to the models directory, so it is refused for its form and
    // not because a file is absent.
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"id": "truck", "components": [{"type": "ModelRenderer", "fields": {"model": "truck"}}]},
        {"id": "ghost", "components": [{"type": "ModelRenderer", "fields": {"model": "no_such_model"}}]},
        {"id": "path", "components": [{"type": "ModelRenderer", "fields": {"model": "../models/truck"}}]}]})");
    // The objects are only staged from the document; the lint then works on that result and
    // returns its complaints in document order.
    const eng::StagedObjects staged = eng::stageObjects(engine.world(), doc, "S.json");
    const std::string file = std::string(TRUCK_SOURCE_DIR) + "/assets/models/no_such_model.glb";
    EXPECT_EQ(eng::lintObjects(staged, "S.json"),
              (std::vector<std::string>{
                  "S.json: object \"ghost\": ModelRenderer: model \"no_such_model\": " + file + ": no such model file",
                  "S.json: object \"path\": ModelRenderer: model \"../models/truck\": \"../models/truck\" is not a model name "
                  "(a file name under models/, without \".glb\")"}));
}

TEST(ModelRenderer, HeadlessFramesOfTheDressedGameplaySceneReadNoModel) {
    eng::Engine engine(shippedAssets());
    ASSERT_TRUE(engine.scenes().loadNow("Pelorin_GamePlay"));
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);
    bool dressed = false;
    // Guards the last check: if the scene had no model renderers, the absence of a library would
    // prove nothing.
    for (const auto& o : engine.world().objects()) dressed |= o->getComponent<eng::ModelRenderer>() != nullptr;
    EXPECT_TRUE(dressed);
    // Only a front end that draws asks for models: no library was ever made.
    EXPECT_EQ(engine.findService<eng::ModelLibrary>(), nullptr);
}

}  // namespace
