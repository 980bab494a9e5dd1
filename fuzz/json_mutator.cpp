#include "fuzz/json_mutator.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace {

using nlohmann::json;

void collect(json& node, std::vector<json*>& all) {
    all.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) collect(child, all);
}

// Values at the edges of what loaders read: types they do not expect, numbers at the ends of
// float and int ranges, empty and odd texts.
json edgeValue(std::mt19937& random) {
    static const json kValues[] = {
        nullptr, true, false, 0, -1, 1, 2, 9, 10, 255, 65536, std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::uint64_t>::max(), 0.5, -0.0, 1e-45, 3.5e38, -3.5e38, 1e300, 1e-300,
        std::numeric_limits<double>::max(), "", " ", "#", "/", "..", "@1", "\u3001", std::string(300, 'x'),
        json::array(), json::object(), json::array({0, 0, 0}), json::array({1e30, -1e30, 1e30}),
    };
    return kValues[random() % std::size(kValues)];
}

bool mutateTree(json& doc, std::mt19937& random) {
    std::vector<json*> all;
    collect(doc, all);
    json& node = *all[random() % all.size()];
    switch (random() % 6) {
        case 0: {  // drop an entry of a list or a key of an object
            if (node.empty() || !node.is_structured()) return false;
            const std::size_t at = random() % node.size();
            if (node.is_array()) node.erase(at);
            else node.erase(std::next(node.begin(), static_cast<std::ptrdiff_t>(at)).key());
            return true;
        }
        case 1: {  // repeat an entry of a list
            if (!node.is_array() || node.empty()) return false;
            const std::size_t at = random() % node.size();
            node.insert(node.begin() + static_cast<std::ptrdiff_t>(random() % (node.size() + 1)), json(node[at]));
            return true;
        }
        case 2: {  // swap two entries of a list
            if (!node.is_array() || node.size() < 2) return false;
            std::swap(node[random() % node.size()], node[random() % node.size()]);
            return true;
        }
        case 3: {  // a copy of another node of the document (ids, names, whole objects)
            const json& other = *all[random() % all.size()];
            if (&other == &node) return false;
            json copy = other;  // other may lie inside node
            node = std::move(copy);
            return true;
        }
        case 4:
            node = edgeValue(random);
            return true;
        default: {  // a number scaled, negated or nudged
            if (!node.is_number()) return false;
            const double v = node.get<double>();
            const double changed[] = {-v, v * 10, v / 10, v + 1, v - 1, v * 1e6};
            const double pick = changed[random() % std::size(changed)];
            if (node.is_number_integer() && std::abs(pick) < 9e18 &&
                pick == static_cast<double>(static_cast<std::int64_t>(pick)))
                node = static_cast<std::int64_t>(pick);
            else
                node = pick;
            return true;
        }
    }
}

}  // namespace

std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
    std::mt19937 random(seed);
    if (random() % 4 != 0) {
        json doc = json::parse(data, data + size, nullptr, false);
        if (!doc.is_discarded()) {
            bool changed = false;
            for (unsigned n = 1 + random() % 3, i = 0; i < n; ++i) changed = mutateTree(doc, random) || changed;
            if (changed) {
                const std::string text = doc.dump(random() % 2 ? -1 : 1);
                if (text.size() <= maxSize) {
                    std::memcpy(data, text.data(), text.size());
                    return text.size();
                }
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace fuzz
