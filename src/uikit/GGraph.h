#pragma once
// A placeholder shape that can carry a wrapped scene object (effects shown inside the UI), drawn with a
// shader and, when one is given, a material shared with other objects.
#include <memory>
#include <string>

#include "engine/Material.h"
#include "uikit/GObject.h"
#include "uikit/GoWrapper.h"

namespace uikit {

// The toolkit's shader of images with a moving sheen; its material takes "_CustomTime" (the sheen's
// clock) and "_SheenTime".
inline constexpr const char* ImageSheenShader = "UIKit/Image-Sheen";
// The shader a shape is drawn with until it is given another.
inline constexpr const char* ImageShader = "UIKit/Image";

class GGraph : public GObject {
public:
    GGraph() : GObject(ObjectKind::Graph) {}

    // The wrapper shown in place of the shape; null when none. The graph keeps the wrapper alive.
    GoWrapper* NativeObject() const { return m_Native.get(); }
    void SetNativeObject(std::shared_ptr<GoWrapper> native) { m_Native = std::move(native); }

    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }
    // The material the shape is drawn with; null for the shader's own.
    const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { m_Material = std::move(material); }

private:
    std::shared_ptr<GoWrapper> m_Native;
    std::string m_Shader = ImageShader;
    std::shared_ptr<engine::Material> m_Material;
};

} // namespace uikit
