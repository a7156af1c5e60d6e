/*
 * Hides the model when a URL is set and shows it from a step queued for the frame's cleanup, or at
 * once when no engine is current. SetUrl copies the animation names right away, so Finish needs no
 * package item. Each call takes a new request number, even for an unchanged URL.
 */
#include "uikit/ModelLoader.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "uikit/Package.h"
#include "uikit/Stage.h"

namespace uikit {

void ModelLoader::SetUrl(std::string url) {
    Loader::SetUrl(std::move(url));
    // A URL set again replaces the load still under way.
    const uint64_t request = ++m_Request;
    m_Loaded = false;
    m_Skeleton = engine::SkeletonAnimation();
    SetVisible(false);
    if (Url().empty()) return;
    Stage* stage = Stage::Current();
    const PackageItem* item = stage != nullptr ? stage->Packages().ItemByUrl(Url()) : nullptr;
    const bool found = item != nullptr;
    m_Animations.clear();
    if (item != nullptr)
        if (auto names = item->source->find("animations"); names != item->source->end())
            for (const auto& name : *names)
                m_Animations.push_back(name.get<std::string>());
    if (!found)
        engine::Logger::Write(engine::LogLevel::Warning,
                              "Model loader " + Name() + ": no model at \"" + Url() + "\".");
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        Finish(request, found);
        return;
    }
    std::weak_ptr<const void> life = LifeToken();
    engine->Frames().RequestAtCleanup(
        [this, life, request, found] {
            // The queued step holds a raw this, so the life token must be tested before any member
            // is touched.
            if (!life.expired()) Finish(request, found);
        },
        "ModelLoader");
}

void ModelLoader::Finish(uint64_t request, bool found) {
    if (request != m_Request) return;
    m_Loaded = found;
    if (found) m_Skeleton = engine::SkeletonAnimation(m_Animations);
    SetVisible(found);
    // Runs last, so the callback sees the final state and may set another URL.
    if (m_OnLoaded) m_OnLoaded(found);
}

} // namespace uikit
