/*
 * Two models with identical bytes agree at once. Otherwise each is split into its JSON and buffer
 * chunks, the JSON trees are compared first, and then the buffers byte by byte. The JSON also says
 * which buffer bytes belong to float accessors, so the buffer pass depends on the description
 * having matched already. The first mismatch ends the comparison and becomes the returned text.
 */
#include "tools/model_builder/glb_compare.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace mb {

namespace {

struct Glb {
    std::string json;
    std::string bin;
};

std::uint32_t word(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t w = 0;
    std::memcpy(&w, bytes.data() + at, 4);
    return w;
}

// The two chunks of a glTF binary (JSON, then the buffer); nothing when it is not one.
std::optional<Glb> chunks(const std::string& bytes) {
    if (bytes.size() < 20 || word(bytes, 0) != 0x46546C67u || word(bytes, 8) != bytes.size()) return std::nullopt;
    Glb glb;
    std::size_t at = 12;
    for (std::string* chunk : {&glb.json, &glb.bin}) {
        if (at + 8 > bytes.size()) break;
        const std::size_t length = word(bytes, at);
        if (at + 8 + length > bytes.size()) return std::nullopt;
        *chunk = bytes.substr(at + 8, length);
        at += 8 + length;
    }
    return glb;
}

// The tolerance is relative above 1 and absolute below it: 1000 allows 0.01, while 0.001 still
// allows 0.00001. Without that floor, values that should be zero could fail on rounding noise.
bool near(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(a)); }

bool same(const nlohmann::json& a, const nlohmann::json& b) {
    // Numbers come before the type test because JSON may hold one as an integer and the other as a
    // float: 1 and 1.0 agree.
    if (a.is_number() && b.is_number()) return near(a.get<double>(), b.get<double>());
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !same(it.value(), b.at(it.key()))) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

std::string compareGlb(const std::string& shipped, const std::string& built) {
    if (shipped == built) return "";
    const std::optional<Glb> a = chunks(shipped), b = chunks(built);
    if (!a) return "it is not a glTF binary";
    if (!b) return "the builder wrote no glTF binary";
    const nlohmann::json ja = nlohmann::json::parse(a->json, nullptr, false), jb = nlohmann::json::parse(b->json, nullptr, false);
    // jb needs no discard test of its own: its type would then differ from ja's.
    if (ja.is_discarded() || !same(ja, jb)) return "its description (nodes, meshes, materials) differs";
    // The loops below index both buffers by one size.
    if (a->bin.size() != b->bin.size()) return "its buffer has another size";
    // Float accessors agree to the tolerance; every other byte (indices, padding) exactly.
    std::vector<bool> isFloat(a->bin.size(), false);
    for (const nlohmann::json& accessor : ja.value("accessors", nlohmann::json::array())) {
        if (accessor.value("componentType", 0) != 5126 || !accessor.contains("bufferView")) continue;
        const nlohmann::json& view = ja.at("bufferViews").at(accessor.at("bufferView").get<std::size_t>());
        const std::size_t start = view.value("byteOffset", std::size_t{0}) + accessor.value("byteOffset", std::size_t{0});
        const std::size_t end = std::min(a->bin.size(), start + view.at("byteLength").get<std::size_t>());
        for (std::size_t i = start; i < end; ++i) isFloat[i] = true;
    }
    for (std::size_t at = 0; at < a->bin.size(); ++at) {
        if (a->bin[at] == b->bin[at]) continue;
        // Steps back to the start of the float holding this byte: byte 50 belongs to the float at
        // 48.
        const std::size_t w = at & ~std::size_t{3};
        if (!isFloat[at] || w + 4 > a->bin.size()) return "its buffer differs at byte " + std::to_string(at);
        float fx, fy;
        std::memcpy(&fx, a->bin.data() + w, 4);
        std::memcpy(&fy, b->bin.data() + w, 4);
        if (!std::isfinite(fx) || !std::isfinite(fy) || !near(fx, fy)) return "its buffer differs at byte " + std::to_string(at);
    }
    return "";
}

}  // namespace mb
