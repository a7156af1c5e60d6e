/*
 * Reads the post-process setting from JSON and gives the registry both component classes.
 */
#include "engine/CameraImpulse.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/ContentJson.h"

namespace engine {

void VirtualCameraPostProcess::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("chromaticAberration"); it != fields.end()) {
        // Presence alone turns the setting on, so an authored 0 still makes ChromaticAberration()
        // return a non-null pointer.
        m_HasChromatic = true;
        m_Chromatic.intensity = content::ReadFloat(*it, "chromaticAberration");
    }
}

void RegisterCameraImpulseComponents(ComponentRegistry& registry) {
    registry.Register<CameraImpulseSource>("CameraImpulseSource");
    registry.Register<VirtualCameraPostProcess>("VirtualCameraPostProcess");
}

} // namespace engine
