#pragma once
// A loader of an animated model: the item its URL names is loaded in the background and shown from the
// end of the frame the URL was set in, when the loaded callback runs. A URL that names no item shows
// nothing and logs a warning naming the URL. The model can play in unscaled time (off by default).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "uikit/Loader.h"

namespace uikit {

class ModelLoader : public Loader {
public:
    // Called with true once the model shows, false when its URL names nothing.
    using LoadedCallback = std::function<void(bool loaded)>;

    void SetUrl(std::string url) override;
    void SetLoadedCallback(LoadedCallback callback) { m_OnLoaded = std::move(callback); }
    // Whether the URL set last has loaded and shows.
    bool IsLoaded() const { return m_Loaded; }
    // Whether the model's animation runs on the unscaled clock.
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool on) { m_IgnoreTimeScale = on; }
    // The skeletal animation of the model shown, with the animations its item names; null until the
    // URL set last has loaded. A new URL brings a fresh one.
    engine::SkeletonAnimation* Skeleton() { return m_Loaded ? &m_Skeleton : nullptr; }

private:
    void Finish(uint64_t request, bool found);

    LoadedCallback m_OnLoaded;
    uint64_t m_Request = 0;
    // The animations the item named by the URL carries (its descriptor's "animations").
    std::vector<std::string> m_Animations;
    bool m_Loaded = false;
    bool m_IgnoreTimeScale = false;
    engine::SkeletonAnimation m_Skeleton;
};

} // namespace uikit
