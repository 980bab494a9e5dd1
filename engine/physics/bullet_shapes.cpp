/*
 * Builds Bullet collision shapes from collider descriptions and computes where they sit in the
 * world. makeShape dispatches on the kind, and compounds call it again for each part. Scale is
 * baked into the shapes, so the poses carry only rotation and position. Shapes that refer to
 * outside data, the heightfield's heights and a compound's children, own or share it so that it
 * lives as long as they do.
 */
#include "engine/physics/bullet_shapes.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/bullet_math.h"

namespace eng {

namespace {

// A mirrored scale keeps the size positive: size 2 at scale -3 gives 6, while size -2 gives 0.
float length(float value, float scale) { return std::max(0.0f, value) * std::abs(scale); }

std::unique_ptr<btCollisionShape> box(const glm::vec3& size, const glm::vec3& scale) {
    const btVector3 half(length(size.x, scale.x) / 2, length(size.y, scale.y) / 2, length(size.z, scale.z) / 2);
    auto shape = std::make_unique<btBoxShape>(half);
    // Bullet rounds a box's corners by its margin and keeps the outer size; a margin thicker than
    // the box would turn it inside out.
    shape->setMargin(std::min(shape->getMargin(), half[half.minAxis()]));
    return shape;
}

std::unique_ptr<btCollisionShape> capsule(float radius, float height, Axis axis, const glm::vec3& scale) {
    const int along = static_cast<int>(axis);
    // The caps must stay round, so the radius takes the larger of the two scales across the axis.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != along) across = std::max(across, std::abs(scale[i]));
    // For radius 0.5, height 2 along Y and scale (2, 3, 1), r is 1 and the straight part 6 - 2 =
    // 4. A height below the diameter leaves 0, a sphere.
    const float r = std::max(0.0f, radius) * across;
    // Bullet measures the straight part between the caps.
    const float straight = std::max(0.0f, length(height, scale[along]) - 2 * r);
    switch (axis) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

// Bullet reads the heights where they lie: the shape keeps them alive.
struct HeightfieldShape final : btHeightfieldTerrainShape {
    // The base is built first and takes the raw heights pointer, so field may be moved only
    // afterwards, into the member. The 1 makes Y the up axis.
    explicit HeightfieldShape(std::shared_ptr<const Heightfield> field)
        : btHeightfieldTerrainShape(field->columns, field->rows, field->heights.data(), field->lowest(), field->highest(), 1,
                                    false),
          heights(std::move(field)) {}
    std::shared_ptr<const Heightfield> heights;
};

std::unique_ptr<btCollisionShape> heightfield(const std::shared_ptr<const Heightfield>& field, const glm::vec3& scale) {
    // An empty shape instead of null, so callers can use the result without a check; it collides
    // with nothing.
    if (!field || !field->valid()) return std::make_unique<btEmptyShape>();
    auto shape = std::make_unique<HeightfieldShape>(field);
    // Bullet's grid has unit spacing and stands centred on the shape's origin (shapeOrigin).
    shape->setLocalScaling(btVector3(field->spacing * std::abs(scale.x), std::abs(scale.y), field->spacing * std::abs(scale.z)));
    return shape;
}

// A compound that owns its children's shapes.
struct CompoundShape final : btCompoundShape {
    // btCompoundShape keeps plain pointers to its children and does not delete them.
    std::vector<std::unique_ptr<btCollisionShape>> children;
};

std::unique_ptr<btCollisionShape> compound(const std::shared_ptr<const std::vector<ColliderPart>>& parts, const glm::vec3& scale) {
    if (!parts || parts->empty()) return std::make_unique<btEmptyShape>();
    auto shape = std::make_unique<CompoundShape>();
    for (const ColliderPart& part : *parts) {
        // Only simple parts are built, which also keeps the recursion through makeShape one level
        // deep. If every part is skipped, the compound has no children.
        if (part.shape.kind == ColliderShape::Kind::Heightfield || part.shape.kind == ColliderShape::Kind::Compound) continue;
        // Stored before it is added: the pointer handed to Bullet stays valid when the vector
        // grows, since only the unique_ptrs move. The scale acts along the part's own axes, before
        // its turn.
        shape->children.push_back(makeShape(part.shape, scale));
        shape->addChildShape(toBt(part.turn, part.at * scale), shape->children.back().get());
    }
    return shape;
}

}  // namespace

glm::vec3 shapeOrigin(const ColliderShape& shape) {
    if (shape.kind != ColliderShape::Kind::Heightfield || !shape.heightfield || !shape.heightfield->valid()) return glm::vec3(0.0f);
    const Heightfield& f = *shape.heightfield;
    // Bullet centres the height range on the origin: heights from 2 to 10 put it at 6. shapePose
    // adds this offset so that the grid's corner, not its middle, sits at the collider's centre.
    return {f.width() / 2, (f.lowest() + f.highest()) / 2, f.length() / 2};
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const glm::vec3& scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, -4, 2)
            // gives 2.
            const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            return std::make_unique<btSphereShape>(std::max(0.0f, shape.radius) * largest);
        }
        case ColliderShape::Kind::Capsule: return capsule(shape.radius, shape.height, shape.axis, scale);
        case ColliderShape::Kind::Heightfield: return heightfield(shape.heightfield, scale);
        case ColliderShape::Kind::Compound: return compound(shape.parts, scale);
        default: return box(shape.size, scale);
    }
}

btTransform objectPose(const Transform& transform) { return toBt(transform.rotation(), transform.position()); }

btTransform shapePose(const Collider& collider) {
    const Transform& t = collider.transform();
    const glm::quat rotation = t.rotation();
    // Scaled first, then turned: centre (1, 0, 0) at scale 2 is (2, 0, 0), and a quarter turn
    // about Y takes it to (0, 0, -2). The scale keeps its sign here, so a negative one mirrors the
    // centre.
    return toBt(rotation, t.position() + rotation * ((collider.center + shapeOrigin(collider.shape())) * t.lossyScale()));
}

}  // namespace eng
