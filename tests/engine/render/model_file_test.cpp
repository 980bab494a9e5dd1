// The glTF reader: what a well-formed file gives (node tree, parts, colours, materials, a
// texture, bounds), and the files it refuses, each with a message that names the file.
#include <gtest/gtest.h>

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "engine/render/model.h"

namespace {

namespace fs = std::filesystem;

// A small glTF model in memory: a root "body" with a child "head", each drawing one triangle.
class GltfFixture : public ::testing::Test {
protected:
    // Builds the good model that each test starts from and may then alter. The buffer has to be
    // added before the meshes, because triangleMesh() stores its bytes in buffers[0] through
    // accessor().
    void SetUp() override {
        fs::create_directories(dir_);
        gltf_.asset.version = "2.0";
        gltf_.buffers.emplace_back();
        tinygltf::Material m;
        m.name = "paint";
        m.pbrMetallicRoughness.baseColorFactor = {0.5, 0.25, 1.0, 1.0};
        m.pbrMetallicRoughness.metallicFactor = 0.75;
        m.pbrMetallicRoughness.roughnessFactor = 0.3;
        m.emissiveFactor = {0.1, 0.2, 0.3};
        gltf_.materials.push_back(m);
        gltf_.meshes.push_back(triangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0));
        gltf_.meshes.push_back(triangleMesh({{0, 0, 0}, {0, 0, 2}, {0, 1, 0}}, 0));
        tinygltf::Node body, head;
        body.name = "body";
        body.translation = {0, 1, 0};
        body.mesh = 0;
        // Children are given by their place in the node list, so the 1 here depends on head being
        // second when the list is filled below.
        body.children = {1};
        head.name = "head";
        head.translation = {0, 0.5, 1};
        // The order is x, y, z, w. The sine and cosine of 45 degrees make a 90 degree turn, which
        // carries +z onto +x; the expected points and bounds in the tests rest on that.
        head.rotation = {0, 0.7071068, 0, 0.7071068};  // 90 degrees about y
        head.mesh = 1;
        gltf_.nodes = {body, head};
        tinygltf::Scene scene;
        // Only the root is listed. The head is reached through the body's children, which is what
        // gives it parent 0 after reading.
        scene.nodes = {0};
        gltf_.scenes.push_back(scene);
        gltf_.defaultScene = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Appends raw bytes to the one shared buffer, describes them with a new view and a new
    // accessor, and returns the accessor's index for a primitive to refer to. The size is in bytes
    // but the count is in elements: three positions are 36 bytes and count 3.
    int accessor(const void* bytes, std::size_t size, int componentType, int type, std::size_t count) {
        // Each block starts on a multiple of four, as float data needs. The first mesh takes 36 +
        // 48 + 6 = 90 bytes, so two zero bytes are added and the second mesh's positions begin at
        // 92.
        std::vector<unsigned char>& data = gltf_.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken after the padding and before the insert, so that it points at the first byte of
        // the new block.
        view.byteOffset = data.size();
        view.byteLength = size;
        data.insert(data.end(), static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size);
        gltf_.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(gltf_.bufferViews.size() - 1);
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        gltf_.accessors.push_back(a);
        return static_cast<int>(gltf_.accessors.size() - 1);
    }

    // Makes a mesh of one triangle primitive with positions, one colour for all corners, and
    // indices. Normals are left out on purpose of the data, so the reader has to work them out
    // from the face. The index list is fixed, so exactly three corners are expected.
    tinygltf::Mesh triangleMesh(const std::vector<glm::vec3>& corners, int material) {
        std::vector<float> positions, colours;
        for (const glm::vec3& c : corners) positions.insert(positions.end(), {c.x, c.y, c.z});
        for (std::size_t i = 0; i < corners.size(); ++i) colours.insert(colours.end(), {0.2f, 0.4f, 0.6f, 1.0f});
        const std::uint16_t indices[] = {0, 1, 2};
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = material;
        p.attributes["POSITION"] = accessor(positions.data(), positions.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, corners.size());
        // glTF asks for bounds on positions. These lines must directly follow the POSITION call,
        // while that accessor is still the last one. The values are one box wide enough for both
        // triangles, not the exact extent of either.
        gltf_.accessors.back().minValues = {0, 0, 0};
        gltf_.accessors.back().maxValues = {1, 1, 2};
        p.attributes["COLOR_0"] = accessor(colours.data(), colours.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, corners.size());
        p.indices = accessor(indices, sizeof indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 3);
        tinygltf::Mesh mesh;
        mesh.primitives.push_back(p);
        return mesh;
    }

    // Saves the current state of gltf_ as a binary file with images and buffers embedded, so the
    // one file is all the reader needs. Changes to the model must therefore be made before this
    // call.
    fs::path write(const std::string& name = "model.glb") {
        const fs::path file = dir_ / name;
        tinygltf::TinyGLTF writer;
        EXPECT_TRUE(writer.WriteGltfSceneToFile(&gltf_, file.string(), true, true, false, true));
        return file;
    }

    // The process id keeps test processes that run at the same time from deleting each other's
    // files in TearDown().
    fs::path dir_ = fs::temp_directory_path() / ("truckgame-gltf-" + std::to_string(::getpid()));
    tinygltf::Model gltf_;
};

// Compares with a tolerance, since the rounded quaternion and the float matrices do not give exact
// coordinates.
void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(GltfFixture, ReadsTheNodeTreePartsMaterialsAndBounds) {
    const eng::Model model = eng::readModelFile(write());
    ASSERT_EQ(model.nodes.size(), 2u);
    EXPECT_EQ(model.nodes[0].name, "body");
    EXPECT_EQ(model.nodes[0].parent, -1);
    EXPECT_EQ(model.nodes[1].name, "head");
    EXPECT_EQ(model.nodes[1].parent, 0);
    EXPECT_EQ(model.findNode("head"), 1);
    EXPECT_EQ(model.findNode("tail"), -1);
    // The node's matrix turns first and moves second: (0, 0, 1) becomes (1, 0, 0), and adding the
    // translation (0, 0.5, 1) gives (1, 0.5, 1).
    expectNear(glm::vec3(model.nodes[1].local * glm::vec4(0, 0, 1, 1)), {1.0f, 0.5f, 1.0f});  // turned onto +x
    ASSERT_EQ(model.parts.size(), 2u);
    const eng::Mesh& mesh = *model.parts[0].mesh;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    expectNear(glm::vec3(mesh.vertices[0].color), {0.2f, 0.4f, 0.6f});
    // No normals in the file: the face's own, counter-clockwise.
    expectNear(mesh.vertices[0].normal, {0.0f, 0.0f, 1.0f});
    const eng::Material& m = *model.parts[0].material;
    // Exact comparison works here because 0.5, 0.25 and 1 have exact binary forms; 0.3 and the
    // emissive values do not, so those are compared with a tolerance.
    EXPECT_EQ(m.baseColor, (eng::Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(m.metallic, 0.75f);
    EXPECT_FLOAT_EQ(m.roughness, 0.3f);
    expectNear(m.emissive, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(m.surface, eng::Material::Surface::Opaque);
    // Both parts share the one material.
    EXPECT_EQ(model.parts[0].material, model.parts[1].material);
    // The head's triangle reaches 2 m along its z, which its turn lays along x, from x = 0 at (0, 1.5, 1).
    expectNear(model.boundsMin, {0.0f, 1.0f, 0.0f});
    // The top is the head's corner one metre up: 1 from the body, 0.5 from the head and 1 from the
    // corner make 2.5. The largest z is the head's own offset of 1, as its turned triangle is flat
    // in z.
    expectNear(model.boundsMax, {2.0f, 2.5f, 1.0f});
}

TEST_F(GltfFixture, TakesTheRenderersOwnSurfacesAndABaseColourTexture) {
    tinygltf::Value::Object extras;
    extras["surface"] = tinygltf::Value(std::string("Glow"));
    gltf_.materials[0].extras = tinygltf::Value(extras);
    tinygltf::Image image;
    image.width = 2;
    image.height = 1;
    image.component = 4;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    image.mimeType = "image/png";
    // Two pixels of four bytes each: opaque red, then blue with alpha 128. PNG is lossless, so the
    // same eight bytes can be expected back.
    image.image = {255, 0, 0, 255, 0, 0, 255, 128};
    gltf_.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = 0;
    gltf_.textures.push_back(texture);
    // The link has two steps: the material names texture 0, and that texture names image 0 as its
    // source.
    gltf_.materials[0].pbrMetallicRoughness.baseColorTexture.index = 0;
    const eng::Model model = eng::readModelFile(write());
    const eng::Material& m = *model.parts[0].material;
    EXPECT_EQ(m.surface, eng::Material::Surface::Glow);
    ASSERT_TRUE(m.baseTexture);
    EXPECT_EQ(m.baseTexture->width, 2);
    EXPECT_EQ(m.baseTexture->height, 1);
    EXPECT_EQ(m.baseTexture->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

// One way to break the good model: what labels the case and names its file, spoil makes the
// change, and message is a part that the error must contain.
struct Refusal {
    const char* what;
    std::function<void(tinygltf::Model&)> spoil;
    const char* message;
};

TEST_F(GltfFixture, RefusesWhatCannotBeDrawnNamingTheFile) {
    const std::vector<Refusal> cases{
        {"lines", [](tinygltf::Model& m) { m.meshes[0].primitives[0].mode = TINYGLTF_MODE_LINE; }, "draws mode 1, not triangles"},
        {"no positions", [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("POSITION"); }, "has no positions"},
        {"broken triangles",
         [](tinygltf::Model& m) { m.accessors[static_cast<std::size_t>(m.meshes[0].primitives[0].indices)].count = 2; },
         "has 2 indices, not whole triangles"},
        {"index past the vertices",
         [](tinygltf::Model& m) {
             // Follows the primitive to its index accessor and on to the view, to find where the
             // indices start in the buffer. They are 16-bit and little-endian, so setting the
             // first byte turns index 0 into 7, while the mesh has only vertices 0 to 2.
             const auto& a = m.accessors[static_cast<std::size_t>(m.meshes[0].primitives[0].indices)];
             m.buffers[0].data[m.bufferViews[static_cast<std::size_t>(a.bufferView)].byteOffset] = 7;
         },
         "has an index (7) past its 3 vertices"},
        {"unknown surface",
         [](tinygltf::Model& m) {
             tinygltf::Value::Object extras;
             extras["surface"] = tinygltf::Value(std::string("Lava"));
             m.materials[0].extras = tinygltf::Value(extras);
         },
         "names a surface that is not Opaque, Blend, Water or Glow"},
        {"alpha mask", [](tinygltf::Model& m) { m.materials[0].alphaMode = "MASK"; }, "has an alpha mask"},
        {"normal map", [](tinygltf::Model& m) { m.materials[0].normalTexture.index = 0; }, "textures other than a base colour"},
        {"a skin",
         [](tinygltf::Model& m) {
             // The skin's presence alone has to be enough, since no node refers to it.
             m.skins.emplace_back();
             m.skins.back().joints = {1};
         },
         "has skins"},
        {"required extension", [](tinygltf::Model& m) { m.extensionsRequired = {"KHR_draco_mesh_compression"}; },
         "needs the extension KHR_draco_mesh_compression"},
        {"no scene", [](tinygltf::Model& m) { m.scenes.clear(); m.defaultScene = -1; }, "has no scene"},
    };
    // Each case starts again from this copy; otherwise the faults would pile up and a later file
    // could be refused for an earlier reason.
    const tinygltf::Model good = gltf_;
    for (const Refusal& c : cases) {
        gltf_ = good;
        c.spoil(gltf_);
        const fs::path file = write(std::string(c.what) + ".glb");
        try {
            eng::readModelFile(file);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": was read";
        } catch (const eng::ModelError& e) {
            const std::string message = e.what();
            // Finding the path at position 0 means that the message begins with it.
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST_F(GltfFixture, RefusesMissingAndBrokenFiles) {
    try {
        eng::readModelFile(dir_ / "none.glb");
        ADD_FAILURE() << "a missing file was read";
    } catch (const eng::ModelError& e) {
        EXPECT_EQ(std::string(e.what()), (dir_ / "none.glb").string() + ": no such model file");
    }
    const fs::path junk = dir_ / "junk.glb";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(junk) << "glTF, honestly";
    try {
        eng::readModelFile(junk);
        ADD_FAILURE() << "junk was read";
    } catch (const eng::ModelError& e) {
        // The match stops at the opening bracket, so the detail that follows it is left unchecked.
        EXPECT_NE(std::string(e.what()).find(junk.string() + ": not a glTF binary that can be read ("), std::string::npos) << e.what();
    }
}

}  // namespace
