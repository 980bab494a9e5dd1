/*
 * Turns a ModelDef into GLB bytes by filling one tinygltf model and serialising it. The write
 * method walks the nodes, and those with geometry go through mesh, which asks material for an
 * index and accessor for a stretch of the shared buffer for each attribute. These helpers append
 * to the same model and return positions in its arrays, so what they have already added must not
 * be reordered. A Writer keeps its model after writing, which is why writeGlb makes a new one per
 * call.
 */
#include "tools/model_builder/glb_writer.h"

#include <glm/gtc/quaternion.hpp>

#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace mb {

namespace {

struct FinishLook {
    const char* name;
    float metallic;
    float roughness;
    glm::vec3 emissive;
    const char* surface;  // the renderer's own surface, or null for an opaque one
};

// Rows are looked up by the numeric value of Finish, so they must stay in the enum's order; a new
// finish needs a row here and a higher kFinishCount.
constexpr FinishLook kLooks[kFinishCount] = {
    {"matte", 0.0f, 0.92f, {0, 0, 0}, nullptr},
    {"satin", 0.0f, 0.6f, {0, 0, 0}, nullptr},
    {"paint", 0.0f, 0.32f, {0, 0, 0}, nullptr},
    {"metal", 0.9f, 0.35f, {0, 0, 0}, nullptr},
    {"rubber", 0.0f, 0.9f, {0, 0, 0}, nullptr},
    {"glass", 0.2f, 0.08f, {0, 0, 0}, nullptr},
    {"head_lamp", 0.0f, 0.3f, {1.0f, 0.92f, 0.75f}, nullptr},
    {"tail_lamp", 0.0f, 0.3f, {0.9f, 0.04f, 0.02f}, nullptr},
    {"amber_lamp", 0.0f, 0.3f, {1.0f, 0.42f, 0.04f}, nullptr},
    {"glow", 0.0f, 1.0f, {0, 0, 0}, "Glow"},
};

class Writer {
public:
    std::string write(const ModelDef& def) {
        gltf_.asset.version = "2.0";
        gltf_.asset.generator = "truckgame model_builder";
        // The accessor method appends to buffers[0], so this buffer must exist before the first
        // mesh is built.
        gltf_.buffers.emplace_back();
        // Index 0 is a real material, so unused slots are marked with -1.
        materialOf_.fill(-1);
        const std::vector<Node>& nodes = def.nodes();
        // Sized up front so that node indices equal those of the definition, references into the
        // array stay valid during the loop, and a child can register with its parent whichever
        // comes first.
        gltf_.nodes.resize(nodes.size());
        tinygltf::Scene scene;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& n = nodes[i];
            tinygltf::Node& out = gltf_.nodes[i];
            out.name = n.name;
            if (n.translation != glm::vec3(0.0f)) out.translation = {n.translation.x, n.translation.y, n.translation.z};
            if (n.rotation != glm::vec3(0.0f)) {
                const glm::quat q(glm::radians(n.rotation));
                // glTF stores the scalar part last. A rotation of (0, 90, 0) gives about {0,
                // 0.707, 0, 0.707}.
                out.rotation = {q.x, q.y, q.z, q.w};
            }
            if (!n.geometry.empty()) out.mesh = mesh(n);
            if (n.parent < 0) scene.nodes.push_back(static_cast<int>(i));
            else gltf_.nodes[static_cast<std::size_t>(n.parent)].children.push_back(static_cast<int>(i));
        }
        gltf_.scenes.push_back(scene);
        gltf_.defaultScene = 0;
        tinygltf::TinyGLTF writer;
        std::ostringstream bytes;
        if (!writer.WriteGltfSceneToStream(&gltf_, bytes, false, true)) throw std::runtime_error("tinygltf could not write the model");
        return bytes.str();
    }

private:
    int mesh(const Node& node) {
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (int f = 0; f < kFinishCount; ++f) {
            const eng::Mesh& m = node.geometry.mesh(static_cast<Finish>(f));
            // A finish without triangles adds neither a primitive nor a material. Geometry::empty
            // tests indices the same way, so a mesh built from write has at least one primitive,
            // as glTF demands.
            if (m.indices.empty()) continue;
            tinygltf::Primitive p;
            p.mode = TINYGLTF_MODE_TRIANGLES;
            p.material = material(f);
            std::vector<float> positions, normals, colours;
            // The bounds start inverted so that the first vertex sets both. The upper one starts
            // at minus max, because numeric_limits<float>::min is a tiny positive number and would
            // be wrong for all-negative coordinates. glTF requires these bounds on POSITION.
            glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const eng::MeshVertex& v : m.vertices) {
                positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
                normals.insert(normals.end(), {v.normal.x, v.normal.y, v.normal.z});
                colours.insert(colours.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            const int count = static_cast<int>(m.vertices.size());
            p.attributes["POSITION"] = accessor(bytesOf(positions), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, count,
                                                TINYGLTF_TARGET_ARRAY_BUFFER, {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
            p.attributes["NORMAL"] = accessor(bytesOf(normals), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, count,
                                              TINYGLTF_TARGET_ARRAY_BUFFER);
            p.attributes["COLOR_0"] = accessor(bytesOf(colours), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, count,
                                               TINYGLTF_TARGET_ARRAY_BUFFER);
            // With 65535 vertices the highest index is 65534, which fits 16 bits and leaves 65535
            // free, since glTF reserves that value. One vertex more switches to 32-bit indices.
            if (m.vertices.size() <= 65535) {
                std::vector<std::uint16_t> small(m.indices.begin(), m.indices.end());
                p.indices = accessor(bytesOf(small), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                                     static_cast<int>(small.size()), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            } else {
                p.indices = accessor(bytesOf(m.indices), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                     static_cast<int>(m.indices.size()), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            }
            mesh.primitives.push_back(std::move(p));
        }
        gltf_.meshes.push_back(std::move(mesh));
        return static_cast<int>(gltf_.meshes.size() - 1);
    }

    template <class T>
    static std::vector<unsigned char> bytesOf(const std::vector<T>& values) {
        std::vector<unsigned char> out(values.size() * sizeof(T));
        if (!out.empty()) std::memcpy(out.data(), values.data(), out.size());
        return out;
    }

    // A buffer view over new bytes at the end of the buffer (4-byte aligned) and its accessor.
    int accessor(const std::vector<unsigned char>& bytes, int componentType, int type, int count, int target,
                 std::vector<double> min = {}, std::vector<double> max = {}) {
        // Padding goes in before the offset is read, or the view would start on the filler. A lone
        // triangle takes 36 bytes of positions, 36 of normals, 48 of colours and 6 of indices,
        // ending at 126; the next view starts at 128.
        std::vector<unsigned char>& data = gltf_.buffers[0].data;
        while (data.size() % 4 != 0) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        data.insert(data.end(), bytes.begin(), bytes.end());
        gltf_.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(gltf_.bufferViews.size() - 1);
        a.componentType = componentType;
        a.type = type;
        a.count = static_cast<std::size_t>(count);
        a.minValues = std::move(min);
        a.maxValues = std::move(max);
        gltf_.accessors.push_back(a);
        return static_cast<int>(gltf_.accessors.size() - 1);
    }

    int material(int finish) {
        // A reference into the cache, so the assignment in the return statement below records the
        // new index. Materials are thus numbered by first use across the whole model, and later
        // nodes share them.
        int& index = materialOf_[static_cast<std::size_t>(finish)];
        if (index >= 0) return index;
        const FinishLook& look = kLooks[finish];
        tinygltf::Material m;
        m.name = look.name;
        // glTF multiplies the base colour by COLOR_0, so white lets the vertex colours through
        // unchanged.
        m.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
        m.pbrMetallicRoughness.metallicFactor = look.metallic;
        m.pbrMetallicRoughness.roughnessFactor = look.roughness;
        m.emissiveFactor = {look.emissive.x, look.emissive.y, look.emissive.z};
        // The surface name travels in the material's extras, which glTF leaves to the application.
        // Such a material is also visible from both sides.
        if (look.surface) {
            tinygltf::Value::Object extras;
            extras["surface"] = tinygltf::Value(std::string(look.surface));
            m.extras = tinygltf::Value(extras);
            m.doubleSided = true;
        }
        gltf_.materials.push_back(m);
        return index = static_cast<int>(gltf_.materials.size() - 1);
    }

    tinygltf::Model gltf_;
    std::array<int, kFinishCount> materialOf_{};
};

}  // namespace

std::string writeGlb(const ModelDef& model) { return Writer().write(model); }

}  // namespace mb
