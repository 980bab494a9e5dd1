/*
 * Turns the fields, roads and pools into a layout, takes the grid of heights for it from the
 * engine's TerrainCache, and serves the collider, height queries and drawing from that one grid.
 * Access goes through grid(), which sets grid_ and corner_ together on first use, so it must run
 * before either is read. Later changes to the fields, roads or pools do not reshape a grid already
 * held. Tile meshes are likewise kept once built, with their colours baked in.
 */
#include "world/terrain/terrain.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/physics/collider.h"
#include "world/road/road.h"
#include "world/terrain/terrain_cache.h"
#include "world/terrain/terrain_mesh.h"
#include "world/water/water.h"

namespace world {

namespace {

constexpr int kTileCells = 32;  // cells along each side of a drawn tile
constexpr float kSkirt = 3.0f;  // m a coarse tile's skirt hangs down

glm::vec4 linear(const eng::Color& c) { return eng::linearColor(c); }

// Written as a negated test so that NaN, for which v > 0 is false, is refused too; notNegative
// does the same.
void positive(float v, const char* what) {
    if (!(v > 0.0f)) throw eng::FieldError(std::string(what) + " must be more than 0");
}
void notNegative(float v, const char* what) {
    if (!(v >= 0.0f)) throw eng::FieldError(std::string(what) + " must not be negative");
}

}  // namespace

ENG_REGISTER(Terrain);

void Terrain::reflect(eng::TypeBuilder<Terrain>& t) {
    t.field("size", &Terrain::size, [](const glm::vec2& s) {
         positive(s.x, "a terrain's size");
         positive(s.y, "a terrain's size");
     })
        .field("spacing", &Terrain::spacing, [](float v) { positive(v, "the spacing"); })
        .field("hillHeight", &Terrain::hillHeight, [](float v) { notNegative(v, "a hill's height"); })
        .field("hillSpacing", &Terrain::hillSpacing, [](float v) { positive(v, "the hills' spacing"); })
        .field("rise", &Terrain::rise, [](float v) { positive(v, "the rise"); })
        .field("seed", &Terrain::seed)
        .field("roads", &Terrain::roads)
        .field("clearings", &Terrain::clearings)
        .field("clearingReach", &Terrain::clearingReach, [](float v) { notNegative(v, "a clearing's reach"); })
        .field("pools", &Terrain::pools)
        .field("waterLevel", &Terrain::waterLevel)
        .field("waterDepth", &Terrain::waterDepth)
        .field("shore", &Terrain::shore, [](float v) { positive(v, "a shore"); })
        .field("drawDistance", &Terrain::drawDistance, [](float v) { notNegative(v, "the draw distance"); })
        .field("detailDistance", &Terrain::detailDistance, [](float v) { notNegative(v, "the detail distance"); })
        .field("grass", &Terrain::grass)
        .field("dryGrass", &Terrain::dryGrass)
        .field("sand", &Terrain::sand)
        .field("earth", &Terrain::earth);
}

TerrainLayout Terrain::layout() const {
    TerrainLayout l;
    l.spacing = spacing;
    // Rounding up makes the grid cover at least the asked size: 600 m at 4 m spacing gives 150
    // cells and 151 samples, with the corner at -300; 602 m gives 151 cells spanning 604 m, with
    // the corner at -302.
    l.columns = std::max(2, static_cast<int>(std::ceil(size.x / spacing)) + 1);
    l.rows = std::max(2, static_cast<int>(std::ceil(size.y / spacing)) + 1);
    l.corner = -glm::vec2(static_cast<float>(l.columns - 1), static_cast<float>(l.rows - 1)) * spacing / 2.0f;
    l.hillHeight = hillHeight;
    l.hillSpacing = hillSpacing;
    l.rise = rise;
    l.seed = seed;
    l.waterLevel = waterLevel;
    l.waterDepth = waterDepth;
    l.shore = shore;

    const glm::mat4 toLocal = glm::affineInverse(transform().localToWorld());
    const auto local = [&](glm::vec3 world) {
        const glm::vec3 p = toLocal * glm::vec4(world, 1.0f);
        return glm::vec2(p.x, p.z);
    };
    for (const eng::Ref<Road>& road : roads) {
        if (!road) continue;
        const std::vector<glm::vec3> line = road->worldLine();
        const float reach = road->width / 2 + road->shoulder;
        // A line of n points gives n - 1 strips that meet at the shared points. A single point has
        // no segment, so the next line makes it a disc; an empty line adds nothing.
        for (std::size_t k = 0; k + 1 < line.size(); ++k) l.flats.push_back({local(line[k]), local(line[k + 1]), reach});
        if (line.size() == 1) l.flats.push_back({local(line[0]), local(line[0]), reach});
    }
    for (const glm::vec4& c : clearings) l.flats.push_back({local({c.x, 0.0f, c.y}), local({c.z, 0.0f, c.w}), clearingReach});
    const glm::vec3 ownX = transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // A turn by angle a about y takes +x to (cos a, 0, -sin a), hence the negated z. At 90 degrees
    // the axis is (0, 0, -1) and atan2(1, 0) gives 90 back. Pools report world headings, so this
    // is subtracted below: a pool at 90 on a terrain at 30 lies at 60.
    const float ownHeading = glm::degrees(std::atan2(-ownX.z, ownX.x));
    for (const eng::Ref<Water>& pool : pools) {
        if (!pool) continue;
        Basin b = pool->basin();
        b.centre = local({b.centre.x, 0.0f, b.centre.y});
        b.heading -= ownHeading;
        l.basins.push_back(b);
    }
    return l;
}

const TerrainGrid& Terrain::grid() {
    if (!grid_) {
        const TerrainLayout l = layout();
        corner_ = l.corner;
        grid_ = eng::Engine::current().service<TerrainCache>().grid(l);
    }
    return *grid_;
}

float Terrain::heightAt(glm::vec3 world) {
    const eng::Heightfield& f = grid().field;
    const glm::mat4 toWorld = transform().localToWorld();
    const glm::vec3 p = glm::affineInverse(toWorld) * glm::vec4(world, 1.0f);
    // The field measures from its first sample, so the corner is taken off: local x 10 with the
    // corner at -300 is looked up at 310. The call to grid() above has already set corner_.
    const float h = f.heightAt(p.x - corner_.x, p.z - corner_.y);
    return (toWorld * glm::vec4(p.x, h, p.z, 1.0f)).y;
}

void Terrain::onCreate() {
    grid();
    if (auto* collider = gameObject().getComponent<eng::HeightfieldCollider>()) {
        collider->center = {corner_.x, 0.0f, corner_.y};
        // The aliasing constructor points at the field but shares ownership of the whole grid, so
        // no heights are copied here and the grid lives as long as this pointer is held.
        collider->setHeightfield(std::shared_ptr<const eng::Heightfield>(grid_, &grid_->field));
    }
}

void Terrain::collectDraws(std::vector<eng::MeshDraw>& out) {
    const TerrainGrid& g = grid();
    if (!material_) {
        auto material = std::make_shared<eng::Material>();
        material->roughness = 0.95f;
        material_ = std::move(material);
        const float s = g.field.spacing;
        for (int j = 0; j < g.field.rows - 1; j += kTileCells)
            for (int i = 0; i < g.field.columns - 1; i += kTileCells) {
                // Neighbouring tiles share their border samples, and the last is cut short: with
                // 151 samples the starts are 0, 32, 64, 96 and 128, and the last tile ends at 150
                // with 22 cells.
                const int i1 = std::min(i + kTileCells, g.field.columns - 1);
                const int j1 = std::min(j + kTileCells, g.field.rows - 1);
                const glm::vec2 centre = corner_ + glm::vec2(static_cast<float>(i + i1), static_cast<float>(j + j1)) * s / 2.0f;
                tiles_.push_back({i, j, i1, j1, centre, nullptr, nullptr});
            }
    }
    const glm::mat4 toWorld = transform().localToWorld();
    const eng::Camera* camera = eng::cameras().main();
    glm::vec2 eye{0.0f};
    if (camera) {
        const glm::vec3 e = glm::affineInverse(toWorld) * glm::vec4(camera->transform().position(), 1.0f);
        eye = {e.x, e.z};
    }
    const GroundColors colors{linear(grass), linear(dryGrass), linear(sand), linear(earth)};
    // The full tile size serves for shortened edge tiles too. Their distance can then come out too
    // small but not too large, so they are not dropped early.
    const float half = static_cast<float>(kTileCells) * g.field.spacing / 2.0f;
    for (Tile& tile : tiles_) {
        // Without a main camera this stays 0, so every tile is drawn, in full detail.
        float distance = 0.0f;
        if (camera) {
            // Ground distance from the eye to the tile's square, 0 when above it. With 4 m spacing
            // half is 64, so an eye 100 m from the centre along x alone is 36 m away.
            distance = glm::length(glm::max(glm::abs(eye - tile.centre) - glm::vec2(half), glm::vec2(0.0f)));
            if (distance > drawDistance) continue;
        }
        const bool far = distance > detailDistance;
        std::shared_ptr<const eng::Mesh>& mesh = far ? tile.coarse : tile.fine;
        if (!mesh)
            mesh = std::make_shared<const eng::Mesh>(
                terrainTile(g, corner_, tile.i0, tile.j0, tile.i1, tile.j1, colors, far ? 2 : 1, far ? kSkirt : 0.0f));
        // The ground casts no shadow: its gentle hills shade nothing a picture shows, and drawing
        // it into the shadow map filled the whole map every frame.
        out.push_back({mesh, material_, toWorld, eng::Color::white(), false, &gameObject()});
    }
}

}  // namespace world
