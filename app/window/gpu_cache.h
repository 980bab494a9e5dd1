// GPU copies of the meshes and textures the draw lists share, one per shared object. The cache
// holds them weakly: once the last owner of a mesh or texture lets it go, its copy is dropped at
// the next sweep, and a new object that happens to reuse the address gets a fresh copy.
//
// Large meshes get coarser copies too (mesh_lod.h), made when first wanted: a draw far enough
// away that the coarser copy's error is under a pixel is given that one.
#pragma once

#include <GL/glew.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/window/gl_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace app {

class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GlMesh& mesh(const std::shared_ptr<const eng::Mesh>& mesh);
    // The coarsest copy of the mesh whose error is under a pixel where one metre of the mesh
    // spans `pixelsPerMetre` pixels on the screen.
    const GlMesh& mesh(const std::shared_ptr<const eng::Mesh>& mesh, float pixelsPerMetre);
    // Meshes wider than kSplitFrom across x or z come in pieces on a grid (mesh_lod.h), each to
    // be culled and drawn on its own, at full detail; null for the others, drawn whole.
    const std::vector<std::unique_ptr<GlMesh>>* pieces(const std::shared_ptr<const eng::Mesh>& mesh);
    // An sRGB texture with mipmaps, repeating.
    GLuint texture(const std::shared_ptr<const eng::Texture>& texture);

    // Drops the copies of objects nobody owns any more.
    void sweep();
    std::size_t meshes() const { return meshes_.size(); }
    std::size_t textures() const { return textures_.size(); }

private:
    struct Level {
        std::unique_ptr<GlMesh> copy;
        float error;  // m
    };
    struct MeshEntry {
        std::weak_ptr<const eng::Mesh> owner;
        std::unique_ptr<GlMesh> copy;
        bool simplified = false;  // the coarser levels were made (there may be none)
        bool looked = false;      // whether to split it was decided
        std::vector<std::unique_ptr<GlMesh>> pieces;
        std::vector<Level> levels;  // coarser and coarser
    };
    MeshEntry& entry(const std::shared_ptr<const eng::Mesh>& mesh);
    struct TextureEntry {
        std::weak_ptr<const eng::Texture> owner;
        GLuint name = 0;
    };
    std::unordered_map<const eng::Mesh*, MeshEntry> meshes_;
    std::unordered_map<const eng::Texture*, TextureEntry> textures_;
};

}  // namespace app
