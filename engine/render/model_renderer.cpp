/*
 * Turns a model's node tree into a flat list of mesh draws. collectDraws() fetches the model from
 * the library on its first call, then places each node under its parent, taking a pose from poses_
 * in place of the node's own matrix where one is set.
 */
#include "engine/render/model_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/model_library.h"
#include "engine/scene/scene_manager.h"

namespace eng {

ENG_REGISTER(ModelRenderer);

void ModelRenderer::reflect(TypeBuilder<ModelRenderer>& t) {
    t.field("model", &ModelRenderer::model)
        .field("tint", &ModelRenderer::tint)
        .field("castShadows", &ModelRenderer::castShadows)
        // The check reads the model file, as a window would: a missing or broken one is a fault.
        .lint([](const ModelRenderer& r) {
            std::vector<std::string> faults;
            if (const std::string& problem = Engine::current().service<ModelLibrary>().problem(r.model); !problem.empty())
                faults.push_back(fmt::format("model \"{}\": {}", r.model, problem));
            return faults;
        });
}

// Overwrites an existing entry, so a name occurs at most once in poses_ and nodePose() can stop at
// its first match.
void ModelRenderer::setNodePose(std::string_view node, const glm::mat4& local) {
    for (auto& [name, pose] : poses_)
        if (name == node) {
            pose = local;
            return;
        }
    poses_.emplace_back(std::string(node), local);
}

void ModelRenderer::clearNodePose(std::string_view node) {
    std::erase_if(poses_, [&](const auto& p) { return p.first == node; });
}

void ModelRenderer::clearNodePoses() { poses_.clear(); }

// The pointer leads into poses_, so setting or clearing poses may invalidate it.
const glm::mat4* ModelRenderer::nodePose(std::string_view node) const {
    for (const auto& [name, pose] : poses_)
        if (name == node) return &pose;
    return nullptr;
}

void ModelRenderer::collectDraws(std::vector<MeshDraw>& out) {
    if (!looked_) {
        // Set before the lookup, so a failed one is not repeated each frame; `model` has to be set
        // by then.
        looked_ = true;
        Engine& engine = Engine::current();
        const SceneInfo* scene = engine.scenes().scene(gameObject().scene());
        const std::string user = fmt::format("scene \"{}\", object \"{}\"", scene ? scene->name : "", gameObject().name());
        loaded_ = engine.service<ModelLibrary>().find(model, user);
    }
    if (!loaded_) return;
    // Parents come before their children, so one pass places every node.
    std::vector<glm::mat4> toObject(loaded_->nodes.size());
    const glm::mat4 toWorld = transform().localToWorld();
    for (std::size_t i = 0; i < loaded_->nodes.size(); ++i) {
        const ModelNode& node = loaded_->nodes[i];
        const glm::mat4* pose = nodePose(node.name);
        const glm::mat4& local = pose ? *pose : node.local;
        // A replaced matrix carries on to the children. With plain shifts, a root at x = 2 and a
        // child at x = 1 give the child x = 3 in the object, and x = 13 if the object stands at x
        // = 10.
        toObject[i] = node.parent < 0 ? local : toObject[static_cast<std::size_t>(node.parent)] * local;
        for (int p : node.parts) {
            const ModelPart& part = loaded_->parts[static_cast<std::size_t>(p)];
            out.push_back({part.mesh, part.material, toWorld * toObject[i], tint, castShadows, &gameObject()});
        }
    }
}

}  // namespace eng
