// The model builder's modelling kit: a model is a tree of named nodes, each holding faceted
// low-poly geometry made of simple solids (boxes, tapered boxes, prisms, cones, blobs), each
// solid in one finish and one flat colour. The builder writes one glTF primitive per finish used
// by a node.
//
// Axes as in the game: metres, +y up, +z forward, +x to the model's right. Triangles wind
// counter-clockwise seen from outside, as the renderer expects.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace mb {

// How a surface answers light. Each finish is one glTF material, written only when used.
enum class Finish {
    Matte,     // fur, wood, soil, stone
    Satin,     // painted wood, plastic
    Paint,     // the truck's lacquer
    Metal,     // bars, bumpers, rims
    Rubber,    // tyres
    Glass,     // dark, glossy windows
    HeadLamp,  // gives off warm white light
    TailLamp,  // gives off red light
    Amber,     // gives off orange light
    Glow,      // unlit and additive: marker light (colour and fade in the vertices)
};
inline constexpr int kFinishCount = 10;

// A colour as artists write it (sRGB, 0 to 255), turned linear for the file.
glm::vec4 srgb(int r, int g, int b, float alpha = 1.0f);

// Geometry in one node's space, kept per finish.
class Geometry {
public:
    // The frame the next solids are placed in (node space); identity at first.
    void setFrame(const glm::mat4& frame) { frame_ = frame; }
    const glm::mat4& frame() const { return frame_; }

    // A box centred on `centre` with edge lengths `size`.
    void box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, Finish finish);
    // The box from corner `lo` to corner `hi`.
    void span(glm::vec3 lo, glm::vec3 hi, glm::vec4 colour, Finish finish);
    // A box whose top face (at `height` above `base`) is `top` wide and deep and moved by
    // `shift`, while its bottom face is `bottom` wide and deep: cabs, heads, snouts, roofs.
    void taper(glm::vec3 base, glm::vec2 bottom, glm::vec2 top, float height, glm::vec4 colour, Finish finish,
               glm::vec2 shift = glm::vec2(0.0f));
    // An n-sided prism from `a` to `b` with radius ra at a and rb at b (a cone when rb = 0),
    // its first corner turned towards `towards` (any vector across the axis); caps closed.
    void prism(glm::vec3 a, glm::vec3 b, float ra, float rb, int sides, glm::vec4 colour, Finish finish,
               glm::vec3 towards = glm::vec3(0.0f));
    // A faceted ellipsoid (an icosahedron, split once when `fine`: 80 faces, else 20) of radii r
    // around centre; `rough` moves its corners in and out by up to that share of their radius
    // (stable, seeded), for rocks and foliage.
    void blob(glm::vec3 centre, glm::vec3 r, glm::vec4 colour, Finish finish, float rough = 0.0f, std::uint32_t seed = 1,
              bool fine = true);
    // A flat ring in the x-z plane between radii inner and outer at height y, facing up.
    void ring(float y, float inner, float outer, int sides, glm::vec4 colour, Finish finish);
    // An open tube wall around the y axis from y0 to y1 with colours c0 at the bottom and c1 at
    // the top (a fading light wall); radius r0 at the bottom, r1 at the top.
    void wall(float y0, float y1, float r0, float r1, int sides, glm::vec4 c0, glm::vec4 c1, Finish finish);

    // A panel on the face a, b, c, d (counter-clockwise seen from outside, a to b along the
    // bottom edge, d to c along the top): the part from (u, v) = from to to, lifted `proud`
    // metres off the face. Windows, lamps and doors on slanted faces.
    void inlay(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 from, glm::vec2 to, float proud, glm::vec4 colour,
               Finish finish);

    // A triangle and a quad (corners counter-clockwise seen from outside), with face normals.
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour, Finish finish);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 colour, Finish finish);

    const eng::Mesh& mesh(Finish finish) const { return meshes_[static_cast<std::size_t>(finish)]; }
    bool empty() const;

private:
    void vertexQuad(const std::array<glm::vec3, 4>& p, const std::array<glm::vec4, 4>& c, Finish finish);

    glm::mat4 frame_{1.0f};
    std::array<eng::Mesh, kFinishCount> meshes_;
};

struct Node {
    std::string name;
    int parent = -1;              // index of the parent node; -1 for a root
    glm::vec3 translation{0.0f};  // in the parent's space
    glm::vec3 rotation{0.0f};     // degrees about x, then y, then z (applied z first)
    Geometry geometry;
};

class ModelDef {
public:
    // A new node; its index. References to nodes stay valid only until the next one is added.
    int add(const std::string& name, int parent = -1, glm::vec3 translation = glm::vec3(0.0f));
    Node& operator[](int index) { return nodes_[static_cast<std::size_t>(index)]; }
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    std::vector<Node> nodes_;
};

}  // namespace mb
