// The glTF 2.0 binary reader (tinygltf). What it takes: the default scene's node tree (matrix or
// translation/rotation/scale), triangle meshes with positions, normals (computed flat when
// missing), COLOR_0, TEXCOORD_0 and indices, and metallic-roughness materials with a base-colour
// texture. A material's extras may name the renderer's own surfaces: {"surface": "Water"} or
// {"surface": "Glow"}. Everything else a file may ask for (skins, morph targets, other texture
// kinds, required extensions, alpha masks) is refused with a ModelError, so what is drawn is
// what the file says.
#include "engine/render/model.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace eng {

namespace {

// Converts one parsed glTF document into a Model. read() walks the scene from its roots; addNode()
// stores each node and converts the mesh it names through meshParts(), which in turn calls
// primitiveMesh() and material(). Meshes and materials are converted on first use and remembered
// by glTF index, so those no node reaches are neither converted nor checked. A Reader serves for
// one read(), because the finished model is moved out of it.
class Reader {
public:
    Reader(const tinygltf::Model& gltf, std::string file) : gltf_(gltf), file_(std::move(file)) {}

    Model read() {
        // Only extensions the file lists as required stop the load; ones it merely uses are
        // ignored.
        if (!gltf_.extensionsRequired.empty())
            fail(fmt::format("needs the extension {}, which is not supported", gltf_.extensionsRequired.front()));
        if (!gltf_.skins.empty()) fail("has skins, which are not drawn");
        if (gltf_.scenes.empty()) fail("has no scene");
        // tinygltf leaves defaultScene at -1 when the file names none; the first scene is taken
        // then.
        const int sceneIndex = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
        if (sceneIndex >= static_cast<int>(gltf_.scenes.size())) fail("names a default scene it does not have");
        const tinygltf::Scene& scene = gltf_.scenes[static_cast<std::size_t>(sceneIndex)];
        // Sized before the walk, since addNode() indexes it by glTF node number.
        visiting_.assign(gltf_.nodes.size(), false);
        for (int root : scene.nodes) addNode(root, -1);
        if (model_.nodes.empty()) fail("has no nodes in its scene");
        // Needs the complete node list, so it comes after the walk and before the model is moved
        // out.
        bounds();
        // model_ is a member, so without the move every mesh list and node would be copied.
        return std::move(model_);
    }

private:
    // Puts the file's name before every message. It does not return, so code after a failed check
    // can rely on what was checked.
    [[noreturn]] void fail(const std::string& what) const { throw ModelError(fmt::format("{}: {}", file_, what)); }

    // Adds a node and then its whole subtree, depth first. The parent argument is an index into
    // model_.nodes, not a glTF index; the two numberings differ as soon as the file lists nodes in
    // another order.
    void addNode(int index, int parent) {
        if (index < 0 || index >= static_cast<int>(gltf_.nodes.size())) fail(fmt::format("names node {}, which it does not have", index));
        // The flags are never cleared, so this catches a node with two parents as well as a cycle,
        // which would otherwise recurse without end.
        if (visiting_[static_cast<std::size_t>(index)]) fail(fmt::format("uses node {} twice in its tree", index));
        visiting_[static_cast<std::size_t>(index)] = true;
        const tinygltf::Node& node = gltf_.nodes[static_cast<std::size_t>(index)];
        ModelNode out;
        out.name = node.name;
        out.parent = parent;
        out.local = localMatrix(node);
        if (!node.weights.empty()) fail(fmt::format("node \"{}\" has morph weights, which are not drawn", node.name));
        // A mesh index of -1 means the node draws nothing. meshParts() tests only the upper bound,
        // so this test must stay in front of it.
        if (node.mesh >= 0) out.parts = meshParts(node.mesh);
        // Taken before the push and kept as an index, because the recursion below can reallocate
        // the vector. A root with children A and B, where A has a child C, is stored as root 0, A
        // 1, C 2, B 3, with parents -1, 0, 1, 0.
        const int self = static_cast<int>(model_.nodes.size());
        model_.nodes.push_back(std::move(out));
        for (int child : node.children) addNode(child, self);
    }

    glm::mat4 localMatrix(const tinygltf::Node& node) const {
        glm::mat4 m(1.0f);
        // A full matrix takes precedence over separate parts. glTF and glm both store matrices by
        // column, so the 16 numbers are copied in order.
        if (node.matrix.size() == 16) {
            for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        } else {
            // Each step multiplies on the right, so a point is scaled first, then turned, then
            // moved: x = 1 with scale 2 and translation 10 lands at 12. Absent parts leave the
            // identity in place.
            if (node.translation.size() == 3)
                m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
            // glTF stores a quaternion as x, y, z, w, but glm's constructor takes w first, hence
            // index 3 in front. Normalising keeps a slightly off-length rotation from adding
            // scale.
            if (node.rotation.size() == 4)
                m *= glm::mat4_cast(glm::normalize(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                                             static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]))));
            if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
        }
        // Checked after narrowing to float, so a double too large for a float is caught as well,
        // whichever form the node used.
        for (int i = 0; i < 16; ++i)
            if (!std::isfinite(glm::value_ptr(m)[i])) fail(fmt::format("node \"{}\" has a matrix that is not finite", node.name));
        return m;
    }

    // Returns indices into model_.parts, one per primitive. With three parts already stored, a
    // mesh of two primitives yields 3 and 4.
    std::vector<int> meshParts(int meshIndex) {
        if (meshIndex >= static_cast<int>(gltf_.meshes.size())) fail(fmt::format("names mesh {}, which it does not have", meshIndex));
        // Nodes that draw the same mesh get the same part indices, so its geometry is stored once.
        if (auto it = meshes_.find(meshIndex); it != meshes_.end()) return it->second;
        const tinygltf::Mesh& mesh = gltf_.meshes[static_cast<std::size_t>(meshIndex)];
        std::vector<int> parts;
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const std::string where = fmt::format("mesh \"{}\" primitive {}", mesh.name, p);
            ModelPart part;
            part.mesh = std::make_shared<const Mesh>(primitiveMesh(mesh.primitives[p], where));
            part.material = material(mesh.primitives[p].material, where);
            parts.push_back(static_cast<int>(model_.parts.size()));
            model_.parts.push_back(std::move(part));
        }
        meshes_.emplace(meshIndex, parts);
        return parts;
    }

    // The accessor's elements as floats, `width` per element (normalised integers scaled to 0..1).
    std::vector<float> floats(int accessorIndex, int width, const std::string& what) const {
        // accessor() and elements() do the lookup and range checks; this method decodes the values
        // into a tightly packed list, whatever the spacing in the file.
        const tinygltf::Accessor& a = accessor(accessorIndex, what);
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (components != width) fail(fmt::format("{} has {} components, not {}", what, components, width));
        // The integer cases below all divide by their type's maximum, which would distort plain
        // integers, so those are refused first.
        if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT && !a.normalized)
            fail(fmt::format("{} is stored as integers that are not normalised", what));
        const auto [data, stride, size] = elements(a, what);
        std::vector<float> out(a.count * static_cast<std::size_t>(width));
        for (std::size_t i = 0; i < a.count; ++i) {
            const unsigned char* element = data + i * stride;
            for (int c = 0; c < width; ++c) {
                float v = 0.0f;
                switch (a.componentType) {
                    // Copied bytewise because an element's address in the byte buffer need not be
                    // aligned for a float.
                    case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, element + c * 4, 4); break;
                    // 255 becomes 1 and 51 becomes 0.2.
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = static_cast<float>(element[c]) / 255.0f; break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                        std::uint16_t s;
                        std::memcpy(&s, element + c * 2, 2);
                        v = static_cast<float>(s) / 65535.0f;
                        break;
                    }
                    // Signed normalised integers end up here too; only unsigned bytes and shorts
                    // are scaled.
                    default: fail(fmt::format("{} has a component type ({}) that cannot be read", what, a.componentType));
                }
                // One NaN or infinity refuses the file; it would otherwise spread into the normals
                // and the bounds.
                if (!std::isfinite(v)) fail(fmt::format("{} holds a value that is not finite", what));
                out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
            }
        }
        (void)size;
        return out;
    }

    // Widens byte, short and int indices to 32 bits. Whether they fit the vertex count is checked
    // by the caller, which knows that count.
    std::vector<std::uint32_t> indices(int accessorIndex, const std::string& what) const {
        const tinygltf::Accessor& a = accessor(accessorIndex, what);
        if (a.type != TINYGLTF_TYPE_SCALAR) fail(fmt::format("{} are not scalars", what));
        const auto [data, stride, size] = elements(a, what);
        std::vector<std::uint32_t> out(a.count);
        for (std::size_t i = 0; i < a.count; ++i) {
            const unsigned char* element = data + i * stride;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[i] = element[0]; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, element, 2);
                    out[i] = s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&out[i], element, 4); break;
                default: fail(fmt::format("{} have a component type ({}) that cannot be read", what, a.componentType));
            }
        }
        (void)size;
        return out;
    }

    // Finds an accessor that has data of its own. Sparse accessors and ones without a buffer view
    // are refused here, so elements() can use the view index without testing for -1. The reference
    // points into gltf_.
    const tinygltf::Accessor& accessor(int index, const std::string& what) const {
        if (index < 0 || index >= static_cast<int>(gltf_.accessors.size())) fail(fmt::format("{} names a missing accessor", what));
        const tinygltf::Accessor& a = gltf_.accessors[static_cast<std::size_t>(index)];
        if (a.sparse.isSparse) fail(fmt::format("{} is a sparse accessor, which is not supported", what));
        if (a.bufferView < 0) fail(fmt::format("{} has no data", what));
        return a;
    }

    // Borrowed view of raw bytes inside a glTF buffer. The stride runs from the start of one
    // element to the start of the next, so interleaved attributes can be read in place.
    struct Elements {
        const unsigned char* data;
        std::size_t stride;
        std::size_t size;
    };

    // Where the accessor's elements lie, checked to be inside their buffer.
    Elements elements(const tinygltf::Accessor& a, const std::string& what) const {
        if (a.bufferView >= static_cast<int>(gltf_.bufferViews.size())) fail(fmt::format("{} names a missing buffer view", what));
        const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf_.buffers.size())) fail(fmt::format("{} names a missing buffer", what));
        const tinygltf::Buffer& buffer = gltf_.buffers[static_cast<std::size_t>(view.buffer)];
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        if (componentSize <= 0 || components <= 0) fail(fmt::format("{} has an unknown element type", what));
        const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
        // A stride of 0 means the elements are packed without gaps.
        const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        const std::size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 32 span 2 * 32 + 12 = 76. Zero elements are handled apart, because count - 1
        // would wrap around in unsigned arithmetic.
        const std::size_t end = a.count == 0 ? start : start + (a.count - 1) * stride + elementSize;
        // The element range is held against the view, not just the buffer, and a stride shorter
        // than an element is refused because neighbours would overlap.
        if (view.byteOffset + view.byteLength > buffer.data.size() || end > view.byteOffset + view.byteLength || stride < elementSize)
            fail(fmt::format("{} reaches outside its buffer", what));
        return {buffer.data.data() + start, stride, elementSize};
    }

    Mesh primitiveMesh(const tinygltf::Primitive& primitive, const std::string& where) const {
        // -1 means the primitive names no mode, and glTF's default is triangles.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            fail(fmt::format("{} draws mode {}, not triangles", where, primitive.mode));
        if (!primitive.targets.empty()) fail(fmt::format("{} has morph targets, which are not drawn", where));
        // Gives the accessor index of an attribute, or -1 when the primitive lacks it.
        const auto attribute = [&](const char* name) {
            const auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        const int positionAt = attribute("POSITION");
        if (positionAt < 0) fail(fmt::format("{} has no positions", where));
        const std::vector<float> positions = floats(positionAt, 3, where + " POSITION");
        // The position count sets the vertex count; colours, texture coordinates and normals must
        // each match it exactly, since they are read by the same index.
        const std::size_t count = positions.size() / 3;
        Mesh mesh;
        mesh.vertices.resize(count);
        for (std::size_t i = 0; i < count; ++i) mesh.vertices[i].position = glm::make_vec3(&positions[i * 3]);
        if (const int at = attribute("COLOR_0"); at >= 0) {
            // The width is read ahead because colours may be RGB or RGBA; RGB gets an alpha of 1.
            // Values are stored unconverted, as vertex colours are linear.
            const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor(at, where).type));
            if (width != 3 && width != 4) fail(fmt::format("{} COLOR_0 has {} components, not 3 or 4", where, width));
            const std::vector<float> colours = floats(at, width, where + " COLOR_0");
            if (colours.size() / static_cast<std::size_t>(width) != count) fail(fmt::format("{} COLOR_0 does not match its positions", where));
            for (std::size_t i = 0; i < count; ++i)
                mesh.vertices[i].color = glm::vec4(colours[i * width], colours[i * width + 1], colours[i * width + 2],
                                                   width == 4 ? colours[i * width + 3] : 1.0f);
        }
        if (const int at = attribute("TEXCOORD_0"); at >= 0) {
            const std::vector<float> uvs = floats(at, 2, where + " TEXCOORD_0");
            if (uvs.size() / 2 != count) fail(fmt::format("{} TEXCOORD_0 does not match its positions", where));
            for (std::size_t i = 0; i < count; ++i) mesh.vertices[i].uv = glm::make_vec2(&uvs[i * 2]);
        }
        if (primitive.indices >= 0) {
            mesh.indices = indices(primitive.indices, where + " indices");
        } else {
            // Without indices the vertices form triangles in order: 6 vertices give 0 1 2 and 3 4
            // 5.
            mesh.indices.resize(count);
            for (std::size_t i = 0; i < count; ++i) mesh.indices[i] = static_cast<std::uint32_t>(i);
        }
        if (mesh.indices.size() % 3 != 0) fail(fmt::format("{} has {} indices, not whole triangles", where, mesh.indices.size()));
        // Must come before the normals, because flatNormals() looks vertices up by these indices
        // without checking them.
        for (std::uint32_t i : mesh.indices)
            if (i >= count) fail(fmt::format("{} has an index ({}) past its {} vertices", where, i, count));
        // Left until last: flatNormals() copies whole vertices, so colours and texture coordinates
        // have to be filled in by then.
        if (const int at = attribute("NORMAL"); at >= 0) {
            const std::vector<float> normals = floats(at, 3, where + " NORMAL");
            if (normals.size() / 3 != count) fail(fmt::format("{} NORMAL does not match its positions", where));
            for (std::size_t i = 0; i < count; ++i) {
                const glm::vec3 n = glm::make_vec3(&normals[i * 3]);
                const float length = glm::length(n);
                // Stored normals are brought to unit length, (0, 0, 2) becoming (0, 0, 1). One too
                // short to have a direction becomes +y, which avoids dividing by zero.
                mesh.vertices[i].normal = length > 1e-6f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
            }
        } else {
            flatNormals(mesh);
        }
        return mesh;
    }

    // Without normals a mesh is drawn flat: each triangle gets vertices of its own.
    static void flatNormals(Mesh& mesh) {
        // Built aside because several triangles may still need the same source vertex. A quad of 4
        // vertices and 6 indices becomes 6 vertices with indices 0 to 5.
        Mesh flat;
        flat.vertices.reserve(mesh.indices.size());
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            MeshVertex a = mesh.vertices[mesh.indices[t]], b = mesh.vertices[mesh.indices[t + 1]], c = mesh.vertices[mesh.indices[t + 2]];
            // Counter-clockwise corners give a normal towards the viewer: (0,0,0), (1,0,0),
            // (0,1,0) yield (0,0,1). The length is twice the triangle's area, so it is near zero
            // for degenerate triangles, which get +y instead.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            const float length = glm::length(n);
            a.normal = b.normal = c.normal = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
            for (const MeshVertex& v : {a, b, c}) {
                // The index is the size before the push, which is where the vertex lands.
                flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
                flat.vertices.push_back(v);
            }
        }
        mesh = std::move(flat);
    }

    std::shared_ptr<const Material> material(int index, const std::string& where) {
        // Primitives without a material share one default Material, created on first need, so a
        // part's material is never null.
        if (index < 0) {
            if (!defaultMaterial_) defaultMaterial_ = std::make_shared<const Material>();
            return defaultMaterial_;
        }
        if (index >= static_cast<int>(gltf_.materials.size())) fail(fmt::format("{} names a missing material", where));
        // Primitives that name the same material share one object, which a renderer can use to
        // recognise equal materials.
        if (auto it = materials_.find(index); it != materials_.end()) return it->second;
        const tinygltf::Material& m = gltf_.materials[static_cast<std::size_t>(index)];
        const std::string what = fmt::format("material \"{}\"", m.name);
        // A texture index of -1 means the slot is unused.
        if (m.normalTexture.index >= 0 || m.occlusionTexture.index >= 0 || m.emissiveTexture.index >= 0 ||
            m.pbrMetallicRoughness.metallicRoughnessTexture.index >= 0)
            fail(what + " has textures other than a base colour, which are not drawn");
        if (m.alphaMode == "MASK") fail(what + " has an alpha mask, which is not drawn");
        Material out;
        const auto& pbr = m.pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4)
            out.baseColor = {static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                             static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
        out.metallic = std::clamp(static_cast<float>(pbr.metallicFactor), 0.0f, 1.0f);
        out.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.0f, 1.0f);
        if (m.emissiveFactor.size() == 3)
            out.emissive = glm::vec3(m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]);
        out.doubleSided = m.doubleSided;
        // The alpha mode gives the starting surface and the extras below override it: BLEND
        // together with the surface name Glow ends as Glow.
        out.surface = m.alphaMode == "BLEND" ? Material::Surface::Blend : Material::Surface::Opaque;
        if (m.extras.Has("surface")) {
            const tinygltf::Value& surface = m.extras.Get("surface");
            // A value that is not a string matches none of the names and is refused like an
            // unknown one.
            const std::string name = surface.IsString() ? surface.Get<std::string>() : std::string();
            if (name == "Opaque") out.surface = Material::Surface::Opaque;
            else if (name == "Blend") out.surface = Material::Surface::Blend;
            else if (name == "Water") out.surface = Material::Surface::Water;
            else if (name == "Glow") out.surface = Material::Surface::Glow;
            else fail(what + " names a surface that is not Opaque, Blend, Water or Glow");
        }
        if (pbr.baseColorTexture.index >= 0) {
            // A vertex carries a single pair of coordinates, filled from TEXCOORD_0, so only set 0
            // can be honoured.
            if (pbr.baseColorTexture.texCoord != 0) fail(what + " reads its texture through a second set of coordinates");
            out.baseTexture = texture(pbr.baseColorTexture.index, what);
        }
        auto shared = std::make_shared<const Material>(std::move(out));
        materials_.emplace(index, shared);
        return shared;
    }

    // Copies the picture a glTF texture points to into 8-bit RGBA. The caller has already ruled
    // out a negative index, so only the upper bound is tested.
    std::shared_ptr<const Texture> texture(int index, const std::string& what) const {
        if (index >= static_cast<int>(gltf_.textures.size())) fail(what + " names a missing texture");
        const int source = gltf_.textures[static_cast<std::size_t>(index)].source;
        if (source < 0 || source >= static_cast<int>(gltf_.images.size())) fail(what + " has a texture without a picture");
        const tinygltf::Image& image = gltf_.images[static_cast<std::size_t>(source)];
        // tinygltf widens pictures to four channels unless told otherwise, so exactly 4 is
        // expected here.
        if (image.width < 1 || image.height < 1 || image.component != 4 || (image.bits != 8 && image.bits != 16))
            fail(what + "'s picture cannot be read");
        // Widened before multiplying, since the product of two large sides could overflow an int.
        const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        // 1 or 2 bytes per channel. The copy below reads at offset bytes - 1, so an 8-bit channel
        // is taken whole and a 16-bit value 0x80FF becomes 0x80.
        const std::size_t bytes = static_cast<std::size_t>(image.bits / 8);
        if (image.image.size() != pixels * 4 * bytes) fail(what + "'s picture is cut short");
        Texture out;
        out.width = image.width;
        out.height = image.height;
        out.rgba.resize(pixels * 4);
        // 16-bit channels keep their high byte (little-endian).
        for (std::size_t i = 0; i < pixels * 4; ++i) out.rgba[i] = image.image[i * bytes + (bytes - 1)];
        return std::make_shared<const Texture>(std::move(out));
    }

    // Computes the box around all parts in the rest pose. A part used by several nodes is measured
    // at each node's place.
    void bounds() {
        // Starts inside out, so the first vertex sets both corners.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        std::vector<glm::mat4> toModel(model_.nodes.size());
        for (std::size_t i = 0; i < model_.nodes.size(); ++i) {
            const ModelNode& node = model_.nodes[i];
            // One forward pass is enough because addNode() stores parents before children, so the
            // parent's matrix is already final.
            toModel[i] = node.parent < 0 ? node.local : toModel[static_cast<std::size_t>(node.parent)] * node.local;
            for (int p : node.parts)
                for (const MeshVertex& v : model_.parts[static_cast<std::size_t>(p)].mesh->vertices) {
                    const glm::vec3 at(toModel[i] * glm::vec4(v.position, 1.0f));
                    lo = glm::min(lo, at);
                    hi = glm::max(hi, at);
                }
        }
        // Still inside out means no vertex was seen; the box then collapses to the origin instead
        // of keeping huge values.
        if (lo.x > hi.x) lo = hi = glm::vec3(0.0f);
        model_.boundsMin = lo;
        model_.boundsMax = hi;
    }

    // Borrowed, so the document must outlive the Reader.
    const tinygltf::Model& gltf_;
    std::string file_;
    Model model_;
    std::vector<bool> visiting_;
    // Keyed by glTF index, with values in the numbering of model_.parts.
    std::map<int, std::vector<int>> meshes_;
    std::map<int, std::shared_ptr<const Material>> materials_;
    std::shared_ptr<const Material> defaultMaterial_;
};

}  // namespace

// Loads the file with tinygltf, then lets a Reader check and convert it; failures found along the
// way are reported as ModelError.
Model readModelFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload keeps a failed file query from throwing a filesystem_error, so it
    // too is reported as a ModelError.
    if (!std::filesystem::is_regular_file(file, ec)) throw ModelError(file.string() + ": no such model file");
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        // Only the first line of the loader's message is kept. Without a line break find() gives
        // npos, and substr() then takes the whole text.
        const std::size_t line = error.find('\n');
        throw ModelError(fmt::format("{}: not a glTF binary that can be read ({})", file.string(),
                                     error.empty() ? "no reason given" : error.substr(0, line)));
    }
    // The returned Model holds copies of all its data, so the local document can be destroyed on
    // return.
    return Reader(gltf, file.string()).read();
}

}  // namespace eng
