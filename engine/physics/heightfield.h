// Heights on a regular grid: the shape of a HeightfieldCollider, and the one description of a
// terrain that its drawn mesh and its collider both follow.
//
// Sample (i, j) stands at (i * spacing, heights[j * columns + i], j * spacing) in the collider's
// space (metres): i along +x, j along +z. Each cell between samples (i, j) and (i + 1, j + 1) is
// two flat triangles split along the diagonal from (i + 1, j) to (i, j + 1), the split Bullet's
// heightfield uses, so heightAt() is the height the physics finds.
#pragma once

#include <vector>

namespace eng {

struct Heightfield {
    int columns = 0;       // samples along x, at least 2 for any shape
    int rows = 0;          // samples along z, at least 2 for any shape
    float spacing = 1.0f;  // metres between neighbouring samples
    std::vector<float> heights;  // metres, columns x rows

    bool valid() const;
    float at(int i, int j) const { return heights[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(i)]; }
    float lowest() const;
    float highest() const;
    // Extent along x and z, metres.
    float width() const { return static_cast<float>(columns - 1) * spacing; }
    float length() const { return static_cast<float>(rows - 1) * spacing; }
    // The height of the triangles at (x, z) in the collider's space, clamped to the grid's edge.
    float heightAt(float x, float z) const;
};

}  // namespace eng
