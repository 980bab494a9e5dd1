/*
 * Turns the frame's shapes and meshes into a flat list of items, culls it against the camera's
 * view and the shadow box, and sorts indices into it for the passes. Runs of like items become
 * batches that point into one instance buffer, filled before the first draw call. The passes then
 * lean on what earlier ones left: the depth buffer, the shadow map on texture unit 1, and uniforms
 * that stay with their programs. Items borrow their meshes and materials, so both must live until
 * the frame is drawn.
 */
#include "app/window/scene_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <tuple>

#include "app/window/scene_shaders.h"
#include "app/window/view_volume.h"
#include "engine/camera/camera.h"
#include "engine/render/shape_mesh.h"

namespace app {

namespace {

using Surface = eng::Material::Surface;

// Texels of 6 cm over the box: filling and clearing a larger map was a fifth of a frame under
// software rasterisers, and its sharper edges hardly showed.
constexpr int kShadowMapSize = 1024;
constexpr float kWaveHeight = 0.04f;  // m the water's surface rises and falls
constexpr float kGroundSize = 100.0f; // m: shapes wider or longer than this are ground, which casts no shadow

glm::vec3 linear(const eng::Color& c) { return glm::vec3(eng::linearColor(c)); }

// Shapes are painted in flat colours: a rough, non-metal surface; planes are seen from both sides.
const eng::Material& shapeMaterial(eng::Shape shape) {
    // Static, so that shapes of a kind share one material address: batches compare materials by
    // pointer, and a fresh copy per shape would stop them merging.
    static const eng::Material solid = [] {
        eng::Material m;
        m.roughness = 0.85f;
        return m;
    }();
    static const eng::Material flat = [] {
        eng::Material m;
        m.roughness = 0.85f;
        m.doubleSided = true;
        return m;
    }();
    return shape == eng::Shape::Plane ? flat : solid;
}

const eng::Material& defaultMaterial() {
    static const eng::Material m;
    return m;
}

}  // namespace

// One thing to draw, after culling.
struct SceneRenderer::Item {
    const GlMesh* mesh;
    const eng::Material* material;
    GLuint texture;
    GlInstance instance;
    float distance;   // m from the eye to its sphere's centre
    bool inView;
    bool castsShadow;
};

// Instances of one mesh in one material, consecutive in the instance buffer.
struct SceneRenderer::Batch {
    const GlMesh* mesh;
    const eng::Material* material;
    GLuint texture;
    // Counted in instances, not bytes, from the start of the frame's buffer.
    std::size_t first;
    GLsizei count;
};

// The uniform locations of a program, by what they mean.
class SceneRenderer::Uniforms {
public:
    // Asks for names that a given program lacks, such as uEye in the shadow program. GL answers -1
    // for those and ignores values set at -1, so one class can serve the seven programs.
    explicit Uniforms(const GlProgram& p)
        : program(p), eye(p.uniform("uEye")), sunDirection(p.uniform("uSunDirection")), sunLight(p.uniform("uSunLight")),
          zenith(p.uniform("uZenith")), horizon(p.uniform("uHorizon")), groundLight(p.uniform("uGroundLight")),
          ambient(p.uniform("uAmbient")), fogStart(p.uniform("uFogStart")), fogDensity(p.uniform("uFogDensity")),
          time(p.uniform("uTime")), viewProjection(p.uniform("uViewProjection")), shadowMatrix(p.uniform("uShadowMatrix")),
          shadowNormalOffset(p.uniform("uShadowNormalOffset")), waveHeight(p.uniform("uWaveHeight")),
          shadowMap(p.uniform("uShadowMap")), baseColor(p.uniform("uBaseColor")),
          metallic(p.uniform("uMetallic")), roughness(p.uniform("uRoughness")), emissive(p.uniform("uEmissive")),
          texture(p.uniform("uTexture")),
          lightViewProjection(p.uniform("uLightViewProjection")), inverseViewProjection(p.uniform("uInverseViewProjection")) {}

    const GlProgram& program;
    GLint eye, sunDirection, sunLight, zenith, horizon, groundLight, ambient, fogStart, fogDensity, time;
    GLint viewProjection, shadowMatrix, shadowNormalOffset, waveHeight, shadowMap;
    GLint baseColor, metallic, roughness, emissive, texture;
    GLint lightViewProjection, inverseViewProjection;
};

SceneRenderer::SceneRenderer() : shadowMap_(kShadowMapSize) {
    const auto program = [](const std::string& vertex, const std::string& fragment) {
        return std::make_unique<GlProgram>(vertex.c_str(), fragment.c_str());
    };
    lit_ = program(shaders::litVertex(), shaders::litFragment(false, false));
    litTextured_ = program(shaders::litVertex(), shaders::litFragment(true, false));
    // There is no textured matte program: litFor() tests the texture first, so a rough textured
    // surface takes the textured one.
    matte_ = program(shaders::litVertex(), shaders::litFragment(false, true));
    water_ = program(shaders::litVertex(), shaders::waterFragment());
    glow_ = program(shaders::litVertex(), shaders::glowFragment());
    shadow_ = program(shaders::shadowVertex(), shaders::shadowFragment());
    sky_ = program(shaders::skyVertex(), shaders::skyFragment());
    litU_ = std::make_unique<Uniforms>(*lit_);
    litTexturedU_ = std::make_unique<Uniforms>(*litTextured_);
    matteU_ = std::make_unique<Uniforms>(*matte_);
    waterU_ = std::make_unique<Uniforms>(*water_);
    glowU_ = std::make_unique<Uniforms>(*glow_);
    shadowU_ = std::make_unique<Uniforms>(*shadow_);
    skyU_ = std::make_unique<Uniforms>(*sky_);
    for (int s = 0; s < 4; ++s) shapes_[static_cast<std::size_t>(s)] = std::make_unique<GlMesh>(eng::unitMesh(static_cast<eng::Shape>(s)));
    glGenBuffers(1, &instances_);
    // The core profile refuses to draw without a vertex array bound, even when the vertices come
    // from gl_VertexID as the sky's do.
    glGenVertexArrays(1, &emptyVertexArray_);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteBuffers(1, &instances_);
}

// Rebuilds items_, leaving out empty meshes and shapes of zero alpha. Reads eye_ and
// pixelsPerRadian_, so draw() must set both for the frame first. Distance and inView are
// placeholders until draw() culls.
void SceneRenderer::gather(const std::vector<eng::ShapeDraw>& shapes, const std::vector<eng::MeshDraw>& meshes) {
    items_.clear();
    const auto add = [&](const GlMesh& mesh, const eng::Material& material, GLuint texture, const glm::mat4& world, glm::vec4 tint,
                         bool castsShadow) {
        Item item{&mesh, &material, texture, {}, 0.0f, false, castsShadow && material.surface == Surface::Opaque};
        std::memcpy(item.instance.world, glm::value_ptr(world), sizeof item.instance.world);
        std::memcpy(item.instance.tint, glm::value_ptr(tint), sizeof item.instance.tint);
        items_.push_back(item);
    };
    for (const eng::ShapeDraw& s : shapes) {
        if (s.color.a <= 0.0f) continue;
        const eng::Material& material = s.color.a < 1.0f ? [&]() -> const eng::Material& {
            static const eng::Material blend = [] {
                eng::Material m;
                m.roughness = 0.85f;
                m.surface = Surface::Blend;
                m.doubleSided = true;
                return m;
            }();
            return blend;
        }()
                                                          : shapeMaterial(s.shape);
        // The ground is a shape too large to cast a shadow on anything; leaving it out of the
        // shadow map saves filling the whole map every frame.
        const bool ground = s.shape == eng::Shape::Plane || glm::length(glm::vec3(s.world[0])) > kGroundSize ||
                            glm::length(glm::vec3(s.world[2])) > kGroundSize;
        add(*shapes_[static_cast<std::size_t>(s.shape)], material, 0, s.world, glm::vec4(linear(s.color), s.color.a), !ground);
    }
    for (const eng::MeshDraw& d : meshes) {
        if (!d.mesh || d.mesh->indices.empty()) continue;
        const eng::Material& material = d.material ? *d.material : defaultMaterial();
        const GLuint texture = material.baseTexture ? cache_.texture(material.baseTexture) : 0;
        const glm::vec4 tint(linear(d.tint), d.tint.a);
        if (const auto* pieces = cache_.pieces(d.mesh)) {
            for (const auto& piece : *pieces) add(*piece, material, texture, d.world, tint, d.castsShadow);
            continue;
        }
        // How many pixels a metre of the mesh spans where it stands picks its level of detail.
        const GlMesh& full = cache_.mesh(d.mesh);
        const Sphere s = worldSphere(d.world, full.centre(), full.radius());
        const float scale = full.radius() > 0.0f ? s.radius / full.radius() : 1.0f;
        // Measured to the near side of the sphere and held to 1 m or more, so that an eye inside
        // it does not divide by zero or less. With a 1080-pixel view of 60 degrees,
        // pixelsPerRadian_ is about 1031, so an unscaled mesh whose near side is 50 m off spans
        // about 20.6 pixels per metre.
        const float pixelsPerMetre = pixelsPerRadian_ * scale / std::max(glm::distance(s.centre, eye_) - s.radius, 1.0f);
        add(cache_.mesh(d.mesh, pixelsPerMetre), material, texture, d.world, tint, d.castsShadow);
    }
}

// The texture decides before roughness does. drawBatches() compares the returned address to see
// whether the program must change.
SceneRenderer::Uniforms& SceneRenderer::litFor(const Batch& b) {
    if (b.texture != 0) return *litTexturedU_;
    return b.material->roughness >= shaders::kMatteRoughness ? *matteU_ : *litU_;
}

// Outside lit mode the caller must already have the program in use; nothing here switches to it.
// Outside the shadow pass face culling must be enabled on entry, as `culling` starts from that
// belief, and it is enabled again on return.
void SceneRenderer::drawBatches(const std::vector<Batch>& batches, Uniforms* only, bool shadowPass, bool lit) {
    const eng::Material* material = nullptr;
    GLuint texture = ~0u;
    bool culling = true;
    Uniforms* inUse = only;
    for (const Batch& b : batches) {
        if (lit && inUse != &litFor(b)) {
            // Uniforms belong to their program: the material's are set again after a switch.
            inUse = &litFor(b);
            inUse->program.use();
            material = nullptr;
            texture = ~0u;
        }
        Uniforms& u = *inUse;
        // Shadow batches are merged by mesh alone, so their material is just that of the first
        // item and must not be applied.
        if (!shadowPass && b.material != material) {
            material = b.material;
            const eng::Color& c = material->baseColor;
            GlProgram::set(u.baseColor, glm::vec4(c.r, c.g, c.b, c.a));
            GlProgram::set(u.metallic, material->metallic);
            GlProgram::set(u.roughness, material->roughness);
            GlProgram::set(u.emissive, material->emissive);
            const bool wantCulling = !material->doubleSided && material->surface != Surface::Glow;
            if (wantCulling != culling) {
                culling = wantCulling;
                if (culling) glEnable(GL_CULL_FACE);
                else glDisable(GL_CULL_FACE);
            }
        }
        if (!shadowPass && b.texture != texture) {
            texture = b.texture;
            // Unit 1 holds the shadow map throughout the view's passes, so the unit is named
            // before binding.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        b.mesh->draw(instances_, b.first, b.count);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<long long>(b.mesh->triangles()) * b.count;
    }
    if (!culling) glEnable(GL_CULL_FACE);
}

// Charges the time since the previous call to `pass`, so calls must follow the passes' order with
// none left out. Without glFinish() the clock would show when commands were queued, not when the
// GPU was done.
void SceneRenderer::passDone(RenderStats::Pass pass) {
    if (!passTiming_) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    stats_.passSeconds[pass] = std::chrono::duration<double>(now - passBegun_).count();
    passBegun_ = now;
}

void SceneRenderer::draw(const std::vector<eng::ShapeDraw>& shapes, const std::vector<eng::MeshDraw>& meshes,
                         const eng::Lighting& lighting, const eng::Camera& camera, glm::ivec2 size, double seconds,
                         GLuint destination) {
    // Cleared before the early return, so that a view without area reports zeros; a height of 0
    // would also divide by zero in the aspect ratio.
    stats_ = {};
    if (size.x <= 0 || size.y <= 0) return;
    if (passTiming_) {
        glFinish();
        passBegun_ = std::chrono::steady_clock::now();
    }
    // Swept before gather() takes pointers into the cache, not between there and the last draw,
    // where a dropped mesh would leave items dangling.
    if (++frames_ % 120 == 0) cache_.sweep();
    const glm::vec3 eye = camera.transform().position();
    eye_ = eye;
    pixelsPerRadian_ = static_cast<float>(size.y) / glm::radians(camera.fieldOfView);
    gather(shapes, meshes);

    const glm::vec3 forward = camera.transform().forward();
    const glm::mat4 view = camera.viewMatrix();
    const glm::mat4 viewProjection = camera.projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y)) * view;
    const glm::vec3 sun = glm::normalize(lighting.towardsSun());
    shadowMap_.fit(eye, forward, sun);
    const ViewVolume seen(viewProjection), lit(shadowMap_.lightViewProjection());
    // Beyond this the haze hides everything but glow.
    const float hazeEnd = lighting.fogStart + 1.3f * std::max(1.0f, lighting.fogDistance - lighting.fogStart);

    // Culling and the passes' lists.
    std::vector<std::size_t> casters, opaque, blended, glowing;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        const Sphere s = worldSphere(glm::make_mat4(item.instance.world), item.mesh->centre(), item.mesh->radius());
        item.distance = glm::distance(s.centre, eye);
        const Surface surface = item.material->surface;
        // The near side of the sphere counts, so a large mesh stays while part of it is out of the
        // haze. Glow is exempt because its shader keeps a quarter of its strength in full haze.
        item.inView = seen.mayShow(s.centre, s.radius) && (surface == Surface::Glow || item.distance - s.radius < hazeEnd);
        // Tested before the view check: a caster out of sight can still throw its shadow into
        // view.
        if (item.castsShadow && lit.mayShow(s.centre, s.radius)) casters.push_back(i);
        if (!item.inView) continue;
        ++stats_.shown;
        if (surface == Surface::Opaque) opaque.push_back(i);
        else if (surface == Surface::Glow) glowing.push_back(i);
        else blended.push_back(i);
    }
    const auto byKey = [&](std::size_t a, std::size_t b) {
        const Item &x = items_[a], &y = items_[b];
        return std::tie(x.material, x.texture, x.mesh) < std::tie(y.material, y.texture, y.mesh);
    };
    std::sort(opaque.begin(), opaque.end(), byKey);
    std::sort(glowing.begin(), glowing.end(), byKey);
    std::sort(casters.begin(), casters.end(), [&](std::size_t a, std::size_t b) { return items_[a].mesh < items_[b].mesh; });
    // Stable, so that items at equal distance keep the order they were gathered in instead of
    // swapping from frame to frame.
    std::stable_sort(blended.begin(), blended.end(), [&](std::size_t a, std::size_t b) { return items_[a].distance > items_[b].distance; });

    // One instance buffer for the frame; consecutive items of one key make one batch.
    instanceData_.clear();
    // Appends the instances in `order` and returns the batches covering them. Casters of meshes A,
    // A, B give A with first 0 and count 2, then B with first 2 and count 1; the next list starts
    // at 3. An item both seen and casting is stored twice, once per list. Without `merge` each
    // item is its own batch.
    const auto batch = [&](const std::vector<std::size_t>& order, bool byMeshOnly, bool merge) {
        std::vector<Batch> out;
        for (std::size_t i : order) {
            const Item& item = items_[i];
            const bool same = merge && !out.empty() && out.back().mesh == item.mesh &&
                              (byMeshOnly || (out.back().material == item.material && out.back().texture == item.texture));
            if (same) ++out.back().count;
            else out.push_back({item.mesh, item.material, item.texture, instanceData_.size(), 1});
            instanceData_.push_back(item.instance);
        }
        return out;
    };
    const std::vector<Batch> casterBatches = batch(casters, true, true);
    std::vector<Batch> opaqueBatches = batch(opaque, false, true);
    // Nearest batches first, so that the depth test spares the far ones (the ground) most shading.
    std::vector<float> nearest(opaqueBatches.size(), std::numeric_limits<float>::max());
    // k walks `opaque` in step with the batches, which works because batch() kept its order: with
    // counts 2 and 1, items 0 and 1 go to the first batch and item 2 to the second.
    for (std::size_t b = 0, k = 0; b < opaqueBatches.size(); ++b)
        for (GLsizei n = 0; n < opaqueBatches[b].count; ++n, ++k) nearest[b] = std::min(nearest[b], items_[opaque[k]].distance);
    std::vector<std::size_t> byNearest(opaqueBatches.size());
    for (std::size_t b = 0; b < byNearest.size(); ++b) byNearest[b] = b;
    std::stable_sort(byNearest.begin(), byNearest.end(), [&](std::size_t a, std::size_t b) { return nearest[a] < nearest[b]; });
    std::vector<Batch> nearFirst;
    for (std::size_t b : byNearest) nearFirst.push_back(opaqueBatches[b]);
    opaqueBatches.swap(nearFirst);
    const std::vector<Batch> blendedBatches = batch(blended, false, false);
    const std::vector<Batch> glowBatches = batch(glowing, false, true);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Must follow the last batch() call. Replacing the whole store lets the driver hand out new
    // memory instead of waiting for a frame still being drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(GlInstance)), instanceData_.data(),
                 GL_STREAM_DRAW);
    passDone(RenderStats::Prepare);

    // The sun's shadow map.
    glEnable(GL_DEPTH_TEST);
    // Not GL_LESS: the sky is drawn at depth 1, equal to the cleared buffer, and would fail.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    shadowMap_.begin();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves;
    // the normal offset set below works to the same end.
    glPolygonOffset(2.0f, 4.0f);
    shadow_->use();
    GlProgram::set(shadowU_->lightViewProjection, shadowMap_.lightViewProjection());
    drawBatches(casterBatches, shadowU_.get(), true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    passDone(RenderStats::Shadow);

    // The view.
    target_.bind(size);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (target_.samples() > 0) glEnable(GL_MULTISAMPLE);
    // The camera's view mirrors (its forward is right x up), so front faces wind clockwise on screen.
    glFrontFace(glm::determinant(glm::mat3(view)) < 0.0f ? GL_CW : GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    // With a gap of 1 m or more, the shader's x is 1.73 at fogDistance and the haze 1 -
    // exp(-2.99), about 95%; at hazeEnd x is 2.25 and the haze over 99%, so culling there hardly
    // shows.
    const float fogDensity = 1.73f / std::max(1.0f, lighting.fogDistance - lighting.fogStart);
    // Uniform calls act on the program in use, hence use() first. The values stay with the
    // program, so once a frame is enough.
    const auto common = [&](const GlProgram& program, const Uniforms& u) {
        program.use();
        GlProgram::set(u.eye, eye);
        GlProgram::set(u.sunDirection, sun);
        GlProgram::set(u.sunLight, linear(lighting.sunColor) * lighting.sunIntensity);
        GlProgram::set(u.zenith, linear(lighting.zenithColor));
        GlProgram::set(u.horizon, linear(lighting.horizonColor));
        GlProgram::set(u.groundLight, linear(lighting.groundColor));
        GlProgram::set(u.ambient, lighting.ambient);
        GlProgram::set(u.fogStart, lighting.fogStart);
        GlProgram::set(u.fogDensity, fogDensity);
        // Wrapped hourly because a float loses fine steps as it grows; below 3600 s they stay
        // under 0.25 ms.
        GlProgram::set(u.time, static_cast<float>(std::fmod(seconds, 3600.0)));
        GlProgram::set(u.viewProjection, viewProjection);
        GlProgram::set(u.shadowMatrix, shadowMap_.textureMatrix());
        GlProgram::set(u.shadowNormalOffset, 0.04f);
        GlProgram::set(u.shadowMap, 1);
        GlProgram::set(u.texture, 0);
        GlProgram::set(u.waveHeight, 0.0f);
    };
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    // Set for the three variants up front: drawBatches() switches between them and sets just the
    // material's values.
    for (auto* u : {litTexturedU_.get(), matteU_.get(), litU_.get()}) common(u->program, *u);
    drawBatches(opaqueBatches, nullptr, false, true);
    passDone(RenderStats::Opaque);

    // The sky where nothing was drawn.
    common(*sky_, *skyU_);
    GlProgram::set(skyU_->inverseViewProjection, glm::inverse(viewProjection));
    // Stays off until after the glow: the later surfaces are hidden by opaque ones but must not
    // hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
    // drawBatches() expects culling enabled.
    glEnable(GL_CULL_FACE);
    passDone(RenderStats::Sky);

    // Blended surfaces and water, far to near, then glow.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The lit variants' common uniforms are still set from the opaque surfaces.
    bool waterSet = false;
    for (const Batch& b : blendedBatches) {
        const bool water = b.material->surface == Surface::Water;
        if (water) {
            if (!waterSet) {
                waterSet = true;
                common(*water_, *waterU_);
                // After common(), which sets the height to 0.
                GlProgram::set(waterU_->waveHeight, kWaveHeight);
            } else {
                water_->use();
            }
        }
        // A call per batch forgets the program and material of the last one, so lit and water
        // surfaces can alternate.
        drawBatches({b}, water ? waterU_.get() : nullptr, false, !water);
    }
    passDone(RenderStats::Blended);
    // The glow shader already multiplied its colour by its strength, so it is added as it is. At
    // strength 0.5 the alpha is 0.3, and 70% of what lies behind remains.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    common(*glow_, *glowU_);
    drawBatches(glowBatches, glowU_.get(), false);
    passDone(RenderStats::Glow);

    // Callers get depth testing, blending and culling switched off, whatever they had set before.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    target_.resolve(destination);
    passDone(RenderStats::Resolve);
}

}  // namespace app
