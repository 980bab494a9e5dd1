/*
 * Pairs each model's file name with the function that builds it; main walks this table both to
 * write and to compare, so a .glb left out of it counts as a stray.
 */
#include "tools/model_builder/models.h"

namespace mb {

const std::vector<ModelBuild>& allModels() {
    // Names must be unique, since each becomes a file name. Only function addresses are stored, so
    // no geometry exists until build() is called.
    static const std::vector<ModelBuild> models{
        {"truck", &truck},           {"truck_blue", &truckBlue},     {"truck_yellow", &truckYellow},
        {"wheel", &wheel},           {"cow", &cow},                  {"sheep", &sheep},
        {"goat", &goat},             {"pig", &pig},                  {"horse", &horse},
        {"chicken", &chicken},       {"donkey", &donkey},            {"camel", &camel},
        {"deer", &deer},             {"llama", &llama},              {"cage", &cage},
        {"ramp", &ramp},             {"marker_ring", &markerRing},   {"marker_column", &markerColumn},
        {"tree_pine", &treePine},    {"tree_round", &treeRound},     {"rock", &rock},
        {"fence", &fence},           {"barn", &barn},                {"farmhouse", &farmhouse},
    };
    return models;
}

}  // namespace mb
