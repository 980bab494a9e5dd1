// Template members of GameObject.
#pragma once



namespace eng {

template <class T>
const TypeInfo& typeInfoOf();

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        // The cast also accepts components derived from T, so T may be a base class; the first
        // match in component order wins.
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class Visit>
void GameObject::forEachInTree(bool includeInactive, Visit&& visit) const {
    // An inactive object cuts off its whole subtree unless inactive ones are asked for, so by
    // default a search from an inactive object finds nothing.
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (const Transform* child : transform_.children()) child->gameObject().forEachInTree(includeInactive, visit);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInTree(includeInactive, [&](const GameObject& o) {
        // The walk cannot stop early; this check keeps the first match in depth-first order,
        // parent before children, while the remaining objects are merely visited.
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    forEachInTree(includeInactive, [&](const GameObject& o) {
        for (T* t : o.getComponents<T>()) found.push_back(t);
    });
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    // The search starts at the object itself and takes no notice of active flags.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

template <class T>
T& GameObject::addComponent() {
    return static_cast<T&>(addComponent(typeInfoOf<T>()));
}

}  // namespace eng
