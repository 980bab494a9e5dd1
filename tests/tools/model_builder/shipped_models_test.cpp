// The shipped models as presentation relies on them: every file reads; the animals have the
// nodes that motion poses (with pivots where turning them about x swings them), stand on their
// feet facing +z in the sizes the levels give them; the truck fits the stock truck's colliders
// and its wheel the vehicle's wheels; the markers glow; every model keeps to a low-poly budget.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <limits>
#include <map>

#include "engine/render/model.h"

namespace {

namespace fs = std::filesystem;

eng::Model load(const std::string& name) { return eng::readModelFile(fs::path(TRUCK_SOURCE_DIR) / "assets/models" / (name + ".glb")); }

glm::mat4 toModel(const eng::Model& m, int node) {
    glm::mat4 out(1.0f);
    for (int n = node; n >= 0; n = m.nodes[static_cast<std::size_t>(n)].parent) out = m.nodes[static_cast<std::size_t>(n)].local * out;
    return out;
}

// Bounds of a node's own parts in the node's space.
std::pair<glm::vec3, glm::vec3> ownBounds(const eng::Model& m, int node) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (int p : m.nodes[static_cast<std::size_t>(node)].parts)
        for (const eng::MeshVertex& v : m.parts[static_cast<std::size_t>(p)].mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
    return {lo, hi};
}

long long triangles(const eng::Model& m) {
    long long n = 0;
    for (const eng::ModelNode& node : m.nodes)
        for (int p : node.parts) n += static_cast<long long>(m.parts[static_cast<std::size_t>(p)].mesh->indices.size() / 3);
    return n;
}

int node(const eng::Model& m, const char* name) {
    const int i = m.findNode(name);
    EXPECT_GE(i, 0) << "no node " << name;
    return i;
}

struct Animal {
    const char* model;
    glm::vec3 size;  // m: width, height, length, as the levels give them
    bool twoLegs = false;
};

// The ten kinds and sizes of the levels' animals (tools/scene_builder/gameplay_scene.cpp).
const Animal kAnimals[] = {
    {"cow", {0.9f, 1.5f, 2.2f}},   {"sheep", {0.6f, 0.9f, 1.2f}},  {"goat", {0.5f, 0.8f, 1.1f}},
    {"pig", {0.6f, 0.8f, 1.3f}},   {"horse", {0.7f, 1.7f, 2.3f}},  {"chicken", {0.3f, 0.4f, 0.4f}, true},
    {"donkey", {0.6f, 1.3f, 1.8f}}, {"camel", {0.8f, 2.1f, 2.5f}}, {"deer", {0.5f, 1.2f, 1.6f}},
    {"llama", {0.6f, 1.7f, 1.6f}},
};

TEST(ShippedModels, AnimalsHaveThePosedNodesStandOnTheirFeetAndFaceForward) {
    for (const Animal& a : kAnimals) {
        SCOPED_TRACE(a.model);
        const eng::Model m = load(a.model);
        const int body = node(m, "body"), head = node(m, "head"), tail = node(m, "tail");
        ASSERT_GE(body, 0);
        ASSERT_GE(head, 0);
        EXPECT_EQ(m.nodes[static_cast<std::size_t>(body)].parent, -1);
        EXPECT_EQ(m.nodes[static_cast<std::size_t>(head)].parent, body);
        EXPECT_EQ(m.nodes[static_cast<std::size_t>(tail)].parent, body);
        for (const char* part : {"ear_l", "ear_r", "horn_l", "horn_r", "antlers"}) {
            if (const int i = m.findNode(part); i >= 0) {
                EXPECT_EQ(m.nodes[static_cast<std::size_t>(i)].parent, head) << part;
            }
        }
        // On its feet, about its size (within a quarter), its head at the front (+z) above its tail.
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.02f);
        const glm::vec3 size = m.boundsMax - m.boundsMin;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis] / a.size[axis], 1.0f, 0.25f) << "axis " << axis;
        const glm::vec3 headAt(toModel(m, head)[3]), tailAt(toModel(m, tail)[3]);
        EXPECT_GT(headAt.z, tailAt.z);
        EXPECT_GT(ownBounds(m, head).second.z, 0.05f) << "the head reaches forward of its neck pivot";
        const std::vector<const char*> legs =
            a.twoLegs ? std::vector<const char*>{"leg_l", "leg_r"} : std::vector<const char*>{"leg_fl", "leg_fr", "leg_rl", "leg_rr"};
        for (const char* name : legs) {
            const int leg = node(m, name);
            ASSERT_GE(leg, 0);
            EXPECT_EQ(m.nodes[static_cast<std::size_t>(leg)].parent, body) << name;
            // Pivot at the top: the leg hangs below it down to the ground, so turning it about x swings the foot.
            const auto [lo, hi] = ownBounds(m, leg);
            const float pivot = toModel(m, leg)[3].y;
            EXPECT_LT(hi.y, 0.1f) << name;
            EXPECT_NEAR(pivot + lo.y, 0.0f, 0.02f) << name;
        }
        // Left legs on the left (-x), front legs in front.
        if (!a.twoLegs) {
            EXPECT_LT(toModel(m, node(m, "leg_fl"))[3].x, toModel(m, node(m, "leg_fr"))[3].x);
            EXPECT_GT(toModel(m, node(m, "leg_fl"))[3].z, toModel(m, node(m, "leg_rl"))[3].z);
        }
        EXPECT_LT(triangles(m), 2500);
    }
}

TEST(ShippedModels, TheTruckFitsTheStockTruckAndItsWheelTheVehiclesWheels) {
    for (const char* paint : {"truck", "truck_blue", "truck_yellow"}) {
        SCOPED_TRACE(paint);
        const eng::Model truck = load(paint);
        // The colliders reach x +-1.2, y 0 to 2.5, z +-3.1 (platform/vehicle/truck_prefab.cpp); the body keeps close to them.
        EXPECT_NEAR(truck.boundsMin.x, -1.2f, 0.25f);
        EXPECT_NEAR(truck.boundsMax.x, 1.2f, 0.25f);
        EXPECT_NEAR(truck.boundsMin.z, -3.1f, 0.2f);
        EXPECT_NEAR(truck.boundsMax.z, 3.1f, 0.2f);
        EXPECT_NEAR(truck.boundsMax.y, 2.5f, 0.25f);
        // Its origin rests 0.44 m above the ground: the body keeps clear of it.
        EXPECT_GT(truck.boundsMin.y, -0.3f) << "the body stands on its wheels, clear of the ground";
        EXPECT_LT(triangles(truck), 4000);
    }
    const eng::Model wheel = load("wheel");
    EXPECT_NEAR(wheel.boundsMax.y, 0.5f, 0.01f);
    EXPECT_NEAR(wheel.boundsMin.y, -0.5f, 0.01f);
    EXPECT_NEAR(wheel.boundsMax.z, 0.5f, 0.02f);
    EXPECT_LT(wheel.boundsMax.x, 0.3f) << "the axle lies along x";
    EXPECT_LT(triangles(wheel), 1000);
}

TEST(ShippedModels, MarkersGlowAndEveryModelReadsWithinItsBudget) {
    for (const char* marker : {"marker_ring", "marker_column"}) {
        const eng::Model m = load(marker);
        ASSERT_FALSE(m.parts.empty()) << marker;
        for (const eng::ModelPart& p : m.parts) EXPECT_EQ(p.material->surface, eng::Material::Surface::Glow) << marker;
    }
    EXPECT_GT(load("marker_column").boundsMax.y, 40.0f) << "seen across the level";
    // Props and scenery stand on the ground at their origins (a rock sits a little into it).
    for (const char* name : {"cage", "ramp", "marker_ring", "marker_column", "tree_pine", "tree_round", "fence", "barn", "farmhouse"})
        EXPECT_NEAR(load(name).boundsMin.y, 0.0f, 0.05f) << name;
    EXPECT_LT(load("rock").boundsMin.y, 0.0f);
    EXPECT_GT(load("rock").boundsMin.y, -0.5f);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TRUCK_SOURCE_DIR) / "assets/models")) {
        ++files;
        EXPECT_LT(triangles(eng::readModelFile(entry.path())), 4000) << entry.path();
    }
    EXPECT_GE(files, 24u);
}

}  // namespace
