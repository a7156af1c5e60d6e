#pragma once
// A command buffer as a recorder: the commands a caller lists, in order, for a camera to run at a point
// of its rendering (engine::Camera::AddCommandBuffer). When the camera renders it runs what the
// recorder can: global vectors and textures reach engine::ShaderGlobals (a texture by its temporary's
// name); the temporaries and copies are kept for tests to read.
#include <string>
#include <vector>

#include "engine/RenderTexture.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material;

// Where in a camera's rendering a buffer runs.
enum class CameraEvent { BeforeForwardAlpha };

struct RenderCommand {
    enum class Kind { GetTemporaryRT, ReleaseTemporaryRT, Blit, SetGlobalVector, SetGlobalTexture };
    Kind kind = Kind::Blit;
    std::string name;   // the temporary, the global's name, or a copy's destination
    std::string source; // a copy's source, or the temporary a global texture names
    int width = 0;      // a temporary's size; -1 x -1 is the camera's
    int height = 0;
    int depth = 0;
    FilterMode filter = FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    Vector4 vector;
    const Material* material = nullptr; // a copy through a material, or none
};

class CommandBuffer {
public:
    // The source that names the camera's current render target.
    static constexpr const char* CurrentActive = "CurrentActive";

    std::string name;

    // A temporary texture named `id`; width and height -1 make it the camera's size.
    void GetTemporaryRT(std::string id, int width, int height, int depth, FilterMode filter,
                        RenderTextureFormat format = RenderTextureFormat::ARGB32) {
        RenderCommand c;
        c.format = format;
        c.kind = RenderCommand::Kind::GetTemporaryRT;
        c.name = std::move(id);
        c.width = width;
        c.height = height;
        c.depth = depth;
        c.filter = filter;
        m_Commands.push_back(std::move(c));
    }
    void ReleaseTemporaryRT(std::string id) {
        RenderCommand c;
        c.kind = RenderCommand::Kind::ReleaseTemporaryRT;
        c.name = std::move(id);
        m_Commands.push_back(std::move(c));
    }
    void Blit(std::string source, std::string destination, const Material* material = nullptr) {
        RenderCommand c;
        c.kind = RenderCommand::Kind::Blit;
        c.source = std::move(source);
        c.name = std::move(destination);
        c.material = material;
        m_Commands.push_back(std::move(c));
    }
    void SetGlobalVector(std::string global, const Vector4& v) {
        RenderCommand c;
        c.kind = RenderCommand::Kind::SetGlobalVector;
        c.name = std::move(global);
        c.vector = v;
        m_Commands.push_back(std::move(c));
    }
    void SetGlobalTexture(std::string global, std::string temporary) {
        RenderCommand c;
        c.kind = RenderCommand::Kind::SetGlobalTexture;
        c.name = std::move(global);
        c.source = std::move(temporary);
        m_Commands.push_back(std::move(c));
    }

    const std::vector<RenderCommand>& Commands() const { return m_Commands; }
    void Clear() { m_Commands.clear(); }

private:
    std::vector<RenderCommand> m_Commands;
};

} // namespace engine
