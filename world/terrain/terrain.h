// The ground of a scene: gentle hills on a grid of heights (terrain_layout.h), exactly flat
// along its roads and in its clearings, with a basin under each of its pools. The grid is
// built from these fields (and the roads' and pools' own) the first time anything needs it:
// at creation, which hands it to the object's HeightfieldCollider, or when asked for a height.
// The drawn mesh is built only by collectDraws, tile by tile as the camera comes near, so a
// headless run builds no drawing data; within detailDistance of the camera a tile is drawn with
// exactly the collider's triangles, beyond it with every other sample.
//
// The grid is centred on the object, `size` across; the object lies flat (turned only about y).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "engine/registry/type_registry.h"
#include "engine/render/mesh_draw.h"
#include "world/terrain/terrain_layout.h"

namespace world {

class Road;
class Water;

class Terrain final : public eng::MeshSource {
public:
    glm::vec2 size{600.0f, 600.0f};  // m along the object's x and z
    float spacing = 4.0f;            // m between height samples
    float hillHeight = 7.0f;         // m
    float hillSpacing = 140.0f;      // m
    float rise = 45.0f;              // m from flat ground to full hills
    std::int32_t seed = 1;
    std::vector<eng::Ref<Road>> roads;  // flat along each, out to its shoulder
    // Flat ground round segments in world space (x, z of one end, x, z of the other), out to
    // clearingReach: round markers and start spots, and the way on past them.
    std::vector<glm::vec4> clearings;
    float clearingReach = 16.0f;  // m
    std::vector<eng::Ref<Water>> pools;
    float waterLevel = -0.35f;  // m: the pools' surface (their Water level)
    float waterDepth = 1.6f;    // m: a basin's floor below the flat ground
    float shore = 5.0f;         // m of sand round a pool
    float drawDistance = 650.0f;    // m from the camera beyond which tiles are not drawn
    float detailDistance = 250.0f;  // m from the camera beyond which tiles are drawn coarser
    eng::Color grass{0.24f, 0.45f, 0.16f, 1.0f};
    eng::Color dryGrass{0.45f, 0.5f, 0.2f, 1.0f};
    eng::Color sand{0.76f, 0.68f, 0.46f, 1.0f};
    eng::Color earth{0.42f, 0.34f, 0.24f, 1.0f};

    // The layout these fields describe, in the object's space.
    TerrainLayout layout() const;
    // The grid, built on first use.
    const TerrainGrid& grid();
    // The ground's world height under a world point, as the collider finds it.
    float heightAt(glm::vec3 world);

    void onCreate() override;
    void collectDraws(std::vector<eng::MeshDraw>& out) override;

    static void reflect(eng::TypeBuilder<Terrain>& t);

private:
    struct Tile {
        int i0, j0, i1, j1;
        glm::vec2 centre;  // m, in the object's space
        std::shared_ptr<const eng::Mesh> fine, coarse;
    };
    std::shared_ptr<const TerrainGrid> grid_;
    glm::vec2 corner_{0.0f};
    std::vector<Tile> tiles_;
    std::shared_ptr<const eng::Material> material_;
};

}  // namespace world
