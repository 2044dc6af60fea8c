// The frame draw of 5,000 lit boxes of a few colours through the engine's
// renderer (gathering the mesh renderers, grouping them, uploading their
// instances, one instanced draw) against a hand-written instanced draw of the
// same box and colours whose instance data is built once. The two take turns
// on the same window (1280 x 720 on SDL's offscreen driver), each waiting for
// its frame to finish.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/HandInstancedDraw.h"
#include "bench/common/WindowedEngine.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr int kBoxes = 5000;
constexpr int kColumns = 100;
const engine::Color kColors[] = {
    {0.85f, 0.3f, 0.25f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.45f, 0.75f, 0.35f, 1}};

// A camera over a field of boxes, each its own renderer with its own mesh.
struct Field : WindowedEngine {
  std::vector<std::unique_ptr<engine::Material>> materials;

  Field() {
    if (!open()) return;
    engine::GameObject* eye = engine.world().CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 40, -60});
    eye->transform()->LookAt({0, 0, 40});
    for (const engine::Color color : kColors) {
      materials.push_back(std::make_unique<engine::Material>());
      materials.back()->SetColor(color);
    }
    for (int i = 0; i < kBoxes; ++i) {
      engine::GameObject* box = engine.world().CreateObject("box");
      box->transform()->SetPosition(
          {static_cast<float>(i % kColumns - kColumns / 2) * 1.5f, 0.5f, static_cast<float>(i / kColumns) * 1.5f});
      auto* renderer = box->AddComponent<engine::MeshRenderer>();
      renderer->SetMesh(
          std::make_shared<engine::Mesh>(engine::MeshPrimitives::Create(engine::PrimitiveType::Box, {1, 1, 1})));
      renderer->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()].get());
    }
  }
};

void DrawBoxes(benchmark::State& state) {
  Field field;
  if (!field.open()) return state.SkipWithError(field.problem.c_str());
  HandInstancedDraw::CompareWithEngine(state, field.engine, *engine::Camera::main(), WindowedEngine::kWidth,
                                       WindowedEngine::kHeight);
}

}  // namespace

BENCHMARK(DrawBoxes)->Name("DrawBoxes5000/baseline")->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
