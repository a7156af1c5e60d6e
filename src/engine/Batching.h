#pragma once
// Static batching as a recorder: CombineStatic(root) notes the root and the mesh renderers under it
// (the root's own included, active objects only) that would be merged into static batches. Nothing
// is merged headless; tests and the window read what was combined. One record list per engine.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class MeshRenderer;

struct StaticBatch {
    Ref<GameObject> root;
    std::string rootName;
    std::vector<Ref<MeshRenderer>> renderers;
    int frame = 0; // the frame it was combined in
};

class Batching {
public:
    static void CombineStatic(GameObject& root);
    // What the current engine combined, in call order (empty without an engine).
    static const std::vector<StaticBatch>& Combined();

    // The engine's own record list.
    void Record(StaticBatch batch) { m_Batches.push_back(std::move(batch)); }
    const std::vector<StaticBatch>& Batches() const { return m_Batches; }

private:
    std::vector<StaticBatch> m_Batches;
};

} // namespace engine
