#include "app/window/gpu_cache.h"

#include "app/window/mesh_lod.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::size_t kSimplifyFrom = 600;  // triangles: smaller meshes keep one copy
constexpr float kErrorPixels = 3.0f;        // a coarser copy may move the surface this far on screen
constexpr float kSplitFrom = 200.0f;        // m across x or z: wider meshes are drawn in pieces
constexpr float kPiece = 100.0f;            // m, the most a piece spans

// The same object as `owner` holds, and not a later one at the same address.
template <class T>
bool same(const std::weak_ptr<const T>& owner, const std::shared_ptr<const T>& object) {
    return !owner.owner_before(object) && !object.owner_before(owner) && !owner.expired();
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.name);
}

GpuCache::MeshEntry& GpuCache::entry(const std::shared_ptr<const eng::Mesh>& mesh) {
    MeshEntry& entry = meshes_[mesh.get()];
    if (!entry.copy || !same(entry.owner, mesh)) {
        entry = MeshEntry{};
        entry.owner = mesh;
        entry.copy = std::make_unique<GlMesh>(*mesh);
    }
    return entry;
}

const GlMesh& GpuCache::mesh(const std::shared_ptr<const eng::Mesh>& mesh) { return *entry(mesh).copy; }

const GlMesh& GpuCache::mesh(const std::shared_ptr<const eng::Mesh>& mesh, float pixelsPerMetre) {
    MeshEntry& e = entry(mesh);
    if (!e.simplified) {
        e.simplified = true;
        // Small meshes are cheap as they are.
        if (mesh->indices.size() / 3 >= kSimplifyFrom) {
            const float edge = meanEdge(*mesh);
            std::size_t triangles = mesh->indices.size() / 3;
            for (float cells : {3.0f, 8.0f}) {
                SimplerMesh simpler = simplify(*mesh, edge * cells);
                // A level that saves too little is not worth its memory.
                if (simpler.mesh.indices.empty() || simpler.mesh.indices.size() / 3 > triangles * 2 / 3) break;
                triangles = simpler.mesh.indices.size() / 3;
                e.levels.push_back({std::make_unique<GlMesh>(simpler.mesh), simpler.error});
            }
        }
    }
    const GlMesh* best = e.copy.get();
    for (const Level& level : e.levels)
        if (level.error * pixelsPerMetre < kErrorPixels) best = level.copy.get();
    return *best;
}

const std::vector<std::unique_ptr<GlMesh>>* GpuCache::pieces(const std::shared_ptr<const eng::Mesh>& mesh) {
    MeshEntry& e = entry(mesh);
    if (!e.looked) {
        e.looked = true;
        const GlMesh& whole = *e.copy;
        // The bounding sphere tells cheaply which meshes may be wide enough.
        if (whole.radius() * 2.0f > kSplitFrom) {
            const auto [lo, hi] = footprintOf(*mesh);
            if (std::max(hi.x - lo.x, hi.y - lo.y) > kSplitFrom)
                for (const eng::Mesh& piece : splitOnGrid(*mesh, kPiece)) e.pieces.push_back(std::make_unique<GlMesh>(piece));
        }
    }
    return e.pieces.empty() ? nullptr : &e.pieces;
}

GLuint GpuCache::texture(const std::shared_ptr<const eng::Texture>& texture) {
    TextureEntry& entry = textures_[texture.get()];
    if (entry.name && same(entry.owner, texture)) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    entry.owner = texture;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return entry.name;
}

void GpuCache::sweep() {
    std::erase_if(meshes_, [](const auto& e) { return e.second.owner.expired(); });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
