/*
 * Finds nodes by an exact, case-sensitive scan in stored order.
 */
#include "engine/render/model.h"

namespace eng {

int Model::findNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
