#pragma once
// Drawing as a recorder. Blit copies one render texture's image into another, through a material or
// unchanged (headless, the destination's image names the material's shader over the source's image).
// DrawMesh records a mesh drawn for one frame with a matrix, a material and a layer; DrawnThisFrame
// gives the current frame's draws. One record per engine; without an engine, draws are dropped.
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

struct DrawnMesh {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 matrix;
    std::shared_ptr<const Material> material;
    int layer = 0;
    int frame = 0;
};

class Graphics {
public:
    static void Blit(const RenderTexture& source, RenderTexture& destination,
                     const Material* material = nullptr);
    static void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                         std::shared_ptr<const Material> material, int layer);
    // The meshes drawn in the current frame, in call order.
    static std::vector<DrawnMesh> DrawnThisFrame();
    // Copies made by Blit in the current engine.
    static int BlitCount();

    // The engine's own record: the draws of the latest frame that drew.
    void Record(DrawnMesh drawn);
    const std::vector<DrawnMesh>& Draws() const { return m_Draws; }
    void NoteBlit() { ++m_Blits; }
    int Blits() const { return m_Blits; }

private:
    std::vector<DrawnMesh> m_Draws;
    int m_Blits = 0;
};

} // namespace engine
