// A model read from a glTF 2.0 binary (.glb): its node tree and the mesh parts the nodes draw.
//
// Nodes come in file order with their parents before them; a node's local matrix places it in
// its parent (the model's space for a root). The model's space is the object's space: metres,
// +y up, +z forward. Node names matter: presentation components address nodes by name (wheels,
// legs, heads) to pose them (model_renderer.h).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

struct ModelPart {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
};

struct ModelNode {
    std::string name;
    int parent = -1;            // index of the parent node; -1 for a root
    glm::mat4 local{1.0f};      // node space to parent space
    std::vector<int> parts;     // indices into Model::parts
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelPart> parts;
    glm::vec3 boundsMin{0.0f};  // m, model space, over every part at rest
    glm::vec3 boundsMax{0.0f};

    // Index of the first node of that name; -1 when there is none.
    int findNode(std::string_view name) const;
};

// A model file that cannot be used; the message names the file and what is wrong.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks a .glb file. Throws ModelError.
Model readModelFile(const std::filesystem::path& file);

}  // namespace eng
