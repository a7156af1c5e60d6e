/*
 * Fills a projector from its JSON fields, throwing when the layer mask or the material has the
 * wrong JSON type.
 */
#include "engine/Projector.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine {

void Projector::Load(const nlohmann::json& fields) {
    content::ReadIf(fields, "orthographic", orthographic, content::ReadBool);
    content::ReadIf(fields, "orthographicSize", orthographicSize, content::ReadFloat);
    if (const nlohmann::json* mask = content::FindMember(fields, "ignoreLayers")) {
        // A mask parsed as 5 passes; -1 and 1.0 are not unsigned integers and throw.
        if (!mask->is_number_unsigned())
            throw std::runtime_error("Projector.ignoreLayers must be a layer mask");
        ignoreLayers = mask->get<uint32_t>();
    }
    if (const nlohmann::json* m = content::FindMember(fields, "material")) {
        if (!m->is_object()) throw std::runtime_error("Projector.material must be a material");
        // A fresh Material is made, so holders of the previous one keep it unchanged.
        material = std::make_shared<Material>(Material::FromJson(*m));
    }
}

} // namespace engine
