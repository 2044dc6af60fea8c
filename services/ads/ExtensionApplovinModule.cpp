/*
 * Turns a configured position into something the mediation service can place. PlacementOf passes
 * the nine positions that the service can name straight through, and has GetPositionBannerExtra
 * compute a corner for the four that it cannot.
 */
#include "services/ads/ExtensionApplovinModule.h"

#include "engine/input/Screen.h"
#include "engine/services/AdMediation.h"

namespace Kelt::Ads {

// Works in pixels and divides by the density at the end. On a 1080 x 2340 screen at density 3, a
// 300 x 250 box is 900 x 750 pixels; BottomCenterCenter gives x = 540 - 450 = 90 and y = 1755 -
// 375 = 1380, returned as {30, 460}.
engine::Vector2 ExtensionApplovinModule::GetPositionBannerExtra(MRECPos position, float sizeX, float sizeY) {
  const engine::Screen& screen = engine::Screen::Current();
  const float w = static_cast<float>(screen.width());
  const float h = static_cast<float>(screen.height());
  const float reported = engine::AdMediation::Current().ScreenDensity();
  const float d = reported > 0.0f ? reported : 1.0f;  // a screen that reports no density is read at 1
  const float boxW = sizeX * d;
  const float boxH = sizeY * d;
  float x = 0.0f;
  float y = 0.0f;
  switch (position) {
    case MRECPos::TopCenter: x = w / 2 - boxW / 2; break;
    case MRECPos::BottomCenter: x = w / 2 - boxW / 2, y = h - boxH; break;
    case MRECPos::CenterLeft: y = h / 2 - boxH / 2; break;
    case MRECPos::CenterRigh: x = w - boxW, y = h / 2 - boxH / 2; break;
    case MRECPos::Centered: x = w / 2 - boxW / 2, y = h / 2 - boxH / 2; break;
    // The four in-between places put the centre of the box, not its edge, on a quarter line of the
    // screen.
    case MRECPos::TopCenterCenter: x = w / 2 - boxW / 2, y = h / 4 - boxH / 2; break;
    case MRECPos::BottomCenterCenter: x = w / 2 - boxW / 2, y = 3 * h / 4 - boxH / 2; break;
    case MRECPos::CenterCenterLeft: x = w / 4 - boxW / 2, y = h / 2 - boxH / 2; break;
    case MRECPos::CenterCenterRigh: x = 3 * w / 4 - boxW / 2, y = h / 2 - boxH / 2; break;
    case MRECPos::TopRight: x = w - boxW; break;
    case MRECPos::BottomLeft: y = h - boxH; break;
    case MRECPos::BottomRight: x = w - boxW, y = h - boxH; break;
    // Both coordinates keep their initial 0, which is already the top-left corner.
    case MRECPos::TopLeft: break;
  }
  return {x / d, y / d};
}

std::optional<ExtensionApplovinModule::Placement> ExtensionApplovinModule::PlacementOf(MRECPos position) {
  using engine::AdPosition;
  switch (position) {
    case MRECPos::TopCenter: return AdPosition::TopCenter;
    case MRECPos::BottomCenter: return AdPosition::BottomCenter;
    case MRECPos::CenterLeft: return AdPosition::CenterLeft;
    case MRECPos::CenterRigh: return AdPosition::CenterRight;
    case MRECPos::Centered: return AdPosition::Centered;
    case MRECPos::TopLeft: return AdPosition::TopLeft;
    case MRECPos::TopRight: return AdPosition::TopRight;
    case MRECPos::BottomLeft: return AdPosition::BottomLeft;
    case MRECPos::BottomRight: return AdPosition::BottomRight;
    case MRECPos::TopCenterCenter:
    case MRECPos::BottomCenterCenter:
    case MRECPos::CenterCenterLeft:
    case MRECPos::CenterCenterRigh: return GetPositionBannerExtra(position, kMrecWidth, kMrecHeight);
  }
  // Reached only when the value matches no enumerator, for example after a cast from an unknown
  // number.
  return std::nullopt;
}

}  // namespace Kelt::Ads
