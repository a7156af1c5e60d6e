/*
 * Routes static drawing calls to the current engine's own record, which keeps the mesh draws of
 * one frame and a running blit count.
 */
#include "engine/Graphics.h"

#include "engine/Engine.h"
#include "engine/Material.h"
#include "engine/RenderTexture.h"

namespace engine {

// With shader "Blur" and source image "scene" the destination's image becomes "Blur(scene)". A
// blit onto itself leaves the image as it was but still counts.
void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    if (&source != &destination)
        destination.image =
            material != nullptr ? material->ShaderName() + "(" + source.image + ")" : source.image;
    if (Engine* engine = Engine::Current()) engine->Drawing().NoteBlit();
}

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                        std::shared_ptr<const Material> material, int layer) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) return;
    engine->Drawing().Record(
        {std::move(mesh), matrix, std::move(material), layer, engine->Frames().FrameCount()});
}

std::vector<DrawnMesh> Graphics::DrawnThisFrame() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) return {};
    const std::vector<DrawnMesh>& draws = engine->Drawing().Draws();
    // Record never mixes frames, so the first draw's frame stands for the whole list. In a frame
    // without draws the list still holds older ones, and this check hides them.
    if (draws.empty() || draws.front().frame != engine->Frames().FrameCount()) return {};
    return draws;
}

int Graphics::BlitCount() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Drawing().Blits() : 0;
}

void Graphics::Record(DrawnMesh drawn) {
    // A frame's draws replace the previous frame's: a mesh drawn once is seen for that frame only.
    if (!m_Draws.empty() && m_Draws.front().frame != drawn.frame) m_Draws.clear();
    m_Draws.push_back(std::move(drawn));
}

} // namespace engine
