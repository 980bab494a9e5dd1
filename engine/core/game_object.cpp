/*
 * Hands changes of name, active state and components to the owning world, and answers queries
 * about scene and components from the object tree itself.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"
#include "engine/registry/type_registry.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
}

void GameObject::setName(std::string name) { world_->setName(*this, std::move(name)); }

void GameObject::setActive(bool active) { world_->setActive(*this, active); }

SceneHandle GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // Only the root's scene_ counts, so a child follows its root without having its own value
    // updated.
    return t->gameObject().scene_;
}

bool GameObject::isKept() const { return scene() == world_->keptScene(); }

Component* GameObject::getComponent(const TypeInfo& type) const {
    // Type descriptors are compared by address, so this asks for the exact type, unlike the
    // template overloads with their dynamic_cast.
    for (const auto& c : components_)
        if (!c->destroying_ && &c->type() == &type) return c.get();
    return nullptr;
}

Component& GameObject::addComponent(const TypeInfo& type) { return world_->addComponent(*this, type); }

}  // namespace eng
