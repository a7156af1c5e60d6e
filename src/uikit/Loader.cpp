/*
 * Keeps the URL and swaps the built content; a URL that names no component item leaves the content
 * null, without a warning.
 */
#include "uikit/Loader.h"

#include "uikit/GComponent.h"
#include "uikit/Stage.h"

namespace uikit {

void Loader::SetUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    m_Content.reset();
    if (m_Url.empty()) return;
    if (Stage* stage = Stage::Current()) {
        std::shared_ptr<GObject> built = stage->Packages().CreateObjectFromUrl(m_Url, /*quiet=*/true);
        if (built && built->AsCom() != nullptr) m_Content = std::move(built);
    }
}

} // namespace uikit
