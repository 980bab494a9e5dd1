/*
 * Puts models on game objects and builds the figures, pens, ramps and marker lights that the
 * scenes are dressed with. What is added here is for show only: colliders and triggers come from
 * elsewhere, and a switched-off shape renderer keeps their shapes from being drawn. Ids of child
 * objects are derived from the id of the object they belong to, so the same id must not be built
 * twice in a scene.
 */
#include "tools/scene_builder/dressing.h"

#include <array>
#include <cctype>

#include "engine/render/model_renderer.h"
#include "engine/render/shape_renderer.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

// Hands back the renderer so that the caller can set more on it, as the marker lights do with
// their tint.
eng::ModelRenderer& addModel(eng::GameObject& object, const std::string& model, bool castShadows = true) {
    auto& renderer = object.addComponent<eng::ModelRenderer>();
    renderer.model = model;
    renderer.castShadows = castShadows;
    return renderer;
}

// Where the stock truck's wheels hang when it rests on flat ground, m in the truck
// (platform/vehicle/truck_prefab.cpp: axles 3.9 m apart, 2.1 m track, springs pushed in 6.25 cm).
constexpr std::array<glm::vec3, 4> kRestingWheels{{
    {-1.05f, 0.0625f, 1.95f}, {1.05f, 0.0625f, 1.95f}, {-1.05f, 0.0625f, -1.95f}, {1.05f, 0.0625f, -1.95f}}};

}  // namespace

void dressTruck(const platform::TruckParts& truck, const std::string& model) {
    addModel(*truck.root, model);
    for (eng::GameObject* wheel : truck.wheels) addModel(*wheel, "wheel");
    // A disabled renderer hides the chassis's colliders: the model shows the truck.
    for (eng::GameObject* part : truck.chassis) part->addComponent<eng::ShapeRenderer>().setEnabled(false);
}

eng::GameObject& makeShowroomTruck(const std::string& id, const std::string& name, eng::GameObject& parent,
                                   const std::string& model, float heading) {
    // The resting height is fixed here because nothing simulates the springs: with the parent on
    // the ground, the wheels' constant offsets put them on the ground too.
    eng::GameObject& truck = makeObject(id, name, &parent, {0.0f, platform::truckRestHeight(), 0.0f}, heading);
    addModel(truck, model);
    for (std::size_t k = 0; k < kRestingWheels.size(); ++k)
        addModel(makeObject(id + "/wheel" + std::to_string(k + 1), "Wheel", &truck, kRestingWheels[k]), "wheel");
    return truck;
}

eng::GameObject& makeAnimalFigure(const std::string& id, const std::string& name, eng::GameObject& parent, glm::vec3 position) {
    eng::GameObject& animal = makeObject(id, name, &parent, position);
    std::string model = name;
    // The object's name doubles as the model's name. The step through unsigned char is needed
    // because tolower is undefined for negative values.
    for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    addModel(animal, model);
    return animal;
}

eng::GameObject& makeCage(const std::string& id, eng::GameObject& parent, glm::vec3 position, float heading) {
    eng::GameObject& cage = makeObject(id, "Cage", &parent, position, heading);
    addModel(cage, "cage");
    return cage;
}

eng::GameObject& makeLoadingRamp(const std::string& id, eng::GameObject& parent, glm::vec3 position, float heading) {
    eng::GameObject& ramp = makeObject(id, "LoadingRamp", &parent, position, heading);
    addModel(ramp, "ramp");
    return ramp;
}

void makeShowroomFloor() {
    eng::GameObject& floor = makeObject("showroom-floor", "ShowroomFloor");
    auto& ground = floor.addComponent<eng::ShapeRenderer>();
    ground.shape = eng::Shape::Plane;
    ground.size = {400.0f, 1.0f, 400.0f};
    ground.color = {0.62f, 0.64f, 0.6f, 1.0f};
    eng::GameObject& turntable = makeObject("showroom-floor/turntable", "Turntable", &floor);
    auto& disc = turntable.addComponent<eng::ShapeRenderer>();
    disc.shape = eng::Shape::Cylinder;
    disc.size = {9.0f, 0.16f, 9.0f};
    // Half of the 0.16 m height, so that the disc's underside lies level with the floor.
    disc.center = {0.0f, 0.08f, 0.0f};
    disc.color = {0.3f, 0.31f, 0.34f, 1.0f};
}

void addMarkerLight(eng::GameObject& marker, float radius, float height, eng::Color color) {
    // The light shows the marker; its trigger volume stays hidden.
    marker.addComponent<eng::ShapeRenderer>().setEnabled(false);
    // The marker needs its own file id before this call, since both parts build theirs on it.
    const std::string id = marker.fileId();
    // The marker stands `height` above the ground, so -height brings the ring, and the column
    // below, back down to it.
    eng::GameObject& ring = makeObject(id + "/ring", "MarkerRing", &marker, {0.0f, -height, 0.0f});
    // The radius is used directly as the scale, which takes the ring model to have a radius of 1:
    // a call with 3.6 gives a ring 7.2 m across. The column keeps its scale of 2.4 whatever the
    // radius.
    ring.transform().setLocalScale({radius, 1.0f, radius});
    addModel(ring, "marker_ring", false).tint = color;
    eng::GameObject& column = makeObject(id + "/column", "MarkerColumn", &marker, {0.0f, -height, 0.0f});
    column.transform().setLocalScale({2.4f, 1.0f, 2.4f});
    addModel(column, "marker_column", false).tint = color;
}

}  // namespace tools
