#pragma once
// A loader: shows what its URL names (an image item, or a component, which it builds as its content).
#include <memory>
#include <string>

#include "uikit/GObject.h"

namespace uikit {

class GComponent;

class Loader : public GObject {
public:
    Loader() : GObject(ObjectKind::Loader) {}
    const std::string& Url() const { return m_Url; }
    // A URL of a component item builds that component as the content; anything else is kept as an icon.
    virtual void SetUrl(std::string url);
    const std::string& Icon() const { return m_Url; }
    void SetIcon(std::string url) { SetUrl(std::move(url)); }
    // The built component, or null.
    GComponent* Content() const { return m_Content ? m_Content->AsCom() : nullptr; }

private:
    std::string m_Url;
    std::shared_ptr<GObject> m_Content;
};

} // namespace uikit
