/*
 * Builds trees of canvases and widgets and compares the order in which CanvasDrawOrder::Of lists
 * their graphics, first drawn first. Drawn() turns the list into object names, so one comparison
 * covers both the order and what is left out.
 */
#include "engine/render/gl/CanvasDrawOrder.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class CanvasDrawOrderTest : public UiFixture {
 protected:
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const Graphic* graphic : CanvasDrawOrder::Of(engine.world())) names.push_back(graphic->gameObject()->Name());
    return names;
  }
  GameObject* Widget(const std::string& name, GameObject* parent) { return MakeWidget(name, parent, {0, 0, 10, 10}); }
};

// The canvases go -1, 5, 9. The popup hangs under the bottom canvas but keeps its own order of 9,
// so its dialog comes last. Inside the top canvas the panel is followed by its child, then by its
// sibling.
TEST_F(CanvasDrawOrderTest, CanvasesGoBySortingOrderAndObjectsBeforeTheirChildren) {
  GameObject* top = MakeCanvas("top", 5);
  GameObject* bottom = MakeCanvas("bottom", -1);
  GameObject* panel = Widget("panel", top);
  Widget("label", panel);
  Widget("second", top);
  Widget("background", bottom);
  GameObject* popup = MakeCanvas("popup", 9);
  popup->transform()->SetParent(bottom->transform());
  Widget("dialog", popup);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"background", "panel", "label", "second", "dialog"}));
}

TEST_F(CanvasDrawOrderTest, WhatThePlayerCannotSeeIsLeftOut) {
  GameObject* hud = MakeCanvas("hud", 0);
  Widget("shown", hud);
  Widget("inactive", hud)->SetActive(false);
  Widget("disabled", hud)->GetComponent<Image>()->SetEnabled(false);
  GameObject* faded = Widget("faded", hud);
  // A group's alpha of 0 hides the object and what is below it, so both names are missing.
  faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
  Widget("under faded", faded);
  GameObject* off = MakeCanvas("off", 1);
  Widget("on a disabled canvas", off);
  off->GetComponent<Canvas>()->SetEnabled(false);
  GameObject* inTheWorld = MakeCanvas("in the world", 2);
  // A canvas in world space has no place in this list, even when enabled and with a visible
  // widget.
  inTheWorld->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  Widget("price over a pad", inTheWorld);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace engine
