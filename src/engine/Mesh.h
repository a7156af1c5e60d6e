#pragma once
// Meshes built at run time, as records: the vertex positions and the triangle index list a caller set,
// and how often it set them. Nothing is drawn headless; the debug drawings of hit areas are read back
// from here by tests and the window.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Triangles() const { return m_Triangles; }
    // Replaces the vertices; the triangles are dropped, as they may name vertices no longer there.
    void SetVertices(std::vector<Vector3> vertices) {
        m_Vertices = std::move(vertices);
        m_Triangles.clear();
        ++m_Changes;
    }
    // Three indices per triangle; false (and nothing kept) when the count is not a multiple of three or
    // an index names no vertex.
    bool SetTriangles(std::vector<int> triangles) {
        if (triangles.size() % 3 != 0) return false;
        for (int index : triangles)
            if (index < 0 || static_cast<size_t>(index) >= m_Vertices.size()) return false;
        m_Triangles = std::move(triangles);
        ++m_Changes;
        return true;
    }
    void Clear() {
        m_Vertices.clear();
        m_Triangles.clear();
        ++m_Changes;
    }
    int TriangleCount() const { return static_cast<int>(m_Triangles.size() / 3); }
    int ChangeCount() const { return m_Changes; }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Triangles;
    int m_Changes = 0;
};

// One mesh of a combination, with the matrix that places its vertices.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform = Matrix4x4::Identity();
    int subMeshIndex = 0;
};

// One mesh of all the given ones (their sub-meshes merged): each one's vertices through its matrix,
// its triangles moved past the vertices before it. Entries without a mesh add nothing.
Mesh CombineMeshes(const std::vector<CombineInstance>& instances);

// Holds the mesh its object shows (shared with copies of the object).
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
