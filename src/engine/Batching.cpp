/*
 * Collects the mesh renderers under a root into a record and files it, stamped with the frame
 * count, with the current engine; without an engine nothing is recorded.
 */
#include "engine/Batching.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace engine {

void Batching::CombineStatic(GameObject& root) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) return;
    StaticBatch batch;
    batch.root = &root;
    batch.rootName = root.Name();
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>())
        batch.renderers.emplace_back(renderer);
    batch.frame = engine->Frames().FrameCount();
    engine->StaticBatching().Record(std::move(batch));
}

const std::vector<StaticBatch>& Batching::Combined() {
    if (Engine* engine = Engine::Current()) return engine->StaticBatching().Batches();
    // Static so that the returned reference stays valid after the call.
    static const std::vector<StaticBatch> none;
    return none;
}

} // namespace engine
