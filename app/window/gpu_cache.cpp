#include "app/window/gpu_cache.h"

namespace app {

namespace {

// The same object as `owner` holds, and not a later one at the same address.
template <class T>
bool same(const std::weak_ptr<const T>& owner, const std::shared_ptr<const T>& object) {
    return !owner.owner_before(object) && !object.owner_before(owner) && !owner.expired();
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.name);
}

const GlMesh& GpuCache::mesh(const std::shared_ptr<const eng::Mesh>& mesh) {
    MeshEntry& entry = meshes_[mesh.get()];
    if (!entry.copy || !same(entry.owner, mesh)) {
        entry.owner = mesh;
        entry.copy = std::make_unique<GlMesh>(*mesh);
    }
    return *entry.copy;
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
