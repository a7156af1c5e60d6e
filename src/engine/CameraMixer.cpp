/*
 * Grows the weight list on demand and replaces it whole when loading.
 */
#include "engine/CameraMixer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine {

void CameraMixer::SetWeight(size_t index, float weight) {
    // Setting index 3 on an empty list fills 0 to 2 with zero weights, and ChildCount() becomes 4.
    if (index >= m_Weights.size()) m_Weights.resize(index + 1, 0.f);
    m_Weights[index] = weight;
}

void CameraMixer::Load(const nlohmann::json& fields) {
    const nlohmann::json* weights = content::FindMember(fields, "weights");
    if (!weights || weights->is_null()) return;
    if (!weights->is_array()) throw std::runtime_error("'weights' must be an array of numbers");
    // Filled aside and moved in last, so a bad entry throws with the old weights intact.
    std::vector<float> read;
    for (const nlohmann::json& w : *weights) {
        if (!w.is_number()) throw std::runtime_error("'weights' must be an array of numbers");
        read.push_back(w.get<float>());
    }
    m_Weights = std::move(read);
}

} // namespace engine
