// Dresses a scene object with a model (model.h) from assets/models: the model's space is the
// object's space. An object with a ModelRenderer, like one with a ShapeRenderer, does not show
// its colliders.
//
// Node poses are presentation only: a component may replace the local matrix of a named node for
// what is drawn (a wheel turning, a leg swinging). Nothing in the simulation reads them, so
// headless runs are unchanged by them; setting a pose never loads the model.
#pragma once

#include <glm/mat4x4.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/registry/type_registry.h"
#include "engine/render/mesh_draw.h"

namespace eng {

struct Model;

class ModelRenderer final : public MeshSource {
public:
    std::string model;                   // name under assets/models, without ".glb"
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // multiplied with every part's base colour
    bool castShadows = true;

    // Replaces the node's local matrix in what is drawn until cleared. Unknown names are kept and
    // play no part.
    void setNodePose(std::string_view node, const glm::mat4& local);
    void clearNodePose(std::string_view node);
    void clearNodePoses();
    // The pose set for a node; null when none is set.
    const glm::mat4* nodePose(std::string_view node) const;
    // The model as drawn; null until a front end that draws has asked for it (never headless).
    const Model* loadedModel() const { return loaded_; }

    void collectDraws(std::vector<MeshDraw>& out) override;

    static void reflect(TypeBuilder<ModelRenderer>& t);

private:
    std::vector<std::pair<std::string, glm::mat4>> poses_;
    const Model* loaded_ = nullptr;
    bool looked_ = false;  // the library was asked (it reports a failure once)
};

}  // namespace eng
