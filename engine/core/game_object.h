// A scene object: name, tag, own active flag, transform with parent and children, and its
// components in order. The engine owns every object; code holds Ref<GameObject> handles or uses
// references only within one call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace eng {

class Component;
struct TypeInfo;
class World;

// Which scene an object belongs to: an identity that is new for every activation of a scene.
using SceneHandle = int;
inline constexpr SceneHandle kNoScene = 0;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switches the object on or off; becomes-active / becomes-inactive hooks run at once for the
    // components whose state changes, in this object and below.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene of the object's root.
    SceneHandle scene() const;
    // Marked for destruction; the destruction is carried out at the end of the frame.
    bool isDestroying() const { return destroying_; }
    // Kept across scene loads (applies to the object's root).
    bool isKept() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* getComponent(const TypeInfo& type) const;
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object and its descendants, depth first; inactive ones too when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    Component& addComponent(const TypeInfo& type);
    template <class T>
    T& addComponent();

    World& world() const { return *world_; }
    std::uint64_t serial() const { return serial_; }
    // The object's id in the file it was loaded from; empty for objects made by code.
    const std::string& fileId() const { return fileId_; }
    void setFileId(std::string id) { fileId_ = std::move(id); }

private:
    friend class World;
    template <class Visit>
    void forEachInTree(bool includeInactive, Visit&& visit) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string fileId_;
    std::uint64_t serial_;
    SceneHandle scene_ = kNoScene;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool committed_ = false;  // part of the world (not staged by a loader)
    bool dead_ = false;       // destroyed; memory released at the end of the step
};

}  // namespace eng

// Component completes GameObject (its template members need it).
#include "engine/core/component.h"
