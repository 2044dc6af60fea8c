/*
 * Builds the loading screen on a canvas of its own and returns the Loading component that runs it.
 * The backdrop and ground are made first, then the title, the bar and the text, and the component
 * is given the fill image, the label, the texts to cycle and the scene to go to next.
 */
#include "scenes/LoadingScreenPrefab.h"

#include "Scripts/UI/Loading/Loading.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/HudPrefab.h"
#include "scenes/SceneCatalog.h"
#include "scenes/UiWidgets.h"

namespace {
constexpr engine::Color kBackdropColour{0.2f, 0.45f, 0.7f, 1.0f};
constexpr engine::Color kGroundColour{0.36f, 0.62f, 0.32f, 1.0f};
constexpr engine::Color kBarColour{0.08f, 0.09f, 0.12f, 0.85f};
constexpr engine::Color kFillColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Vector2 kBarSize{1000.0f, 44.0f};
}  // namespace

Loading* LoadingScreenPrefab::Add(engine::World& world) {
  engine::GameObject* canvas = UiWidgets::Canvas(world, kCanvasName, 0);
  // Uses the HUD's reference height, so sizes here mean the same as they do in the HUD.
  canvas->GetComponent<engine::Canvas>()->referenceHeight = HudPrefab::kReferenceHeight;
  engine::Transform& root = *canvas->transform();
  UiWidgets::Image(world, "LoadingBackdrop", root, {{0.5f, 0.5f}, {}, {4000.0f, 4000.0f}}, kBackdropColour)
      ->raycastTarget = false;
  UiWidgets::Image(world, "LoadingGround", root, {{0.5f, 0.0f}, {}, {4000.0f, 300.0f}}, kGroundColour)->raycastTarget =
      false;
  engine::Text* title =
      UiWidgets::Label(world, "LoadingTitle", root, {{0.5f, 0.5f}, {0.0f, 140.0f}, {900.0f, 200.0f}}, "TOWN", 160);
  title->color = engine::Color::White();
  engine::Image* bar =
      UiWidgets::Image(world, "LoadingBar", root, {{0.5f, 0.0f}, {0.0f, 200.0f}, kBarSize}, kBarColour);
  bar->raycastTarget = false;
  auto* loading = canvas->AddComponent<Loading>();
  // The slider is a plain image, a child of the bar and placed from its left edge. It starts at
  // the bar's full size of 1000 by 44, so a full fill covers the bar exactly.
  loading->slider = UiWidgets::Image(world, kFillName, *bar->transform(), {{0.0f, 0.5f}, {}, kBarSize}, kFillColour);
  loading->slider->raycastTarget = false;
  loading->loadingTxt =
      UiWidgets::Label(world, kTextName, root, {{0.5f, 0.0f}, {0.0f, 110.0f}, {600.0f, 70.0f}}, "Loading", 48);
  loading->loadingTxt->color = engine::Color::White();
  loading->loadings = {"Loading", "Loading.", "Loading..", "Loading..."};
  loading->nextSceneIndex = SceneCatalog::kTownScene;
  return loading;
}
