/*
 * Holds compile-time colour constants as red, green, blue and alpha in the range 0 to 1, shared by
 * name and needing no set-up.
 */
#pragma once

#include "engine/math/Color.h"

namespace ZorvGame::Core::Runtime::Utils {

// The game's named colours, given in 255ths unless written as fractions.
class ColorUtils {
 public:
  // The float divisor matters: 235 / 255.0f is about 0.92, while the integer division 235 / 255
  // would give 0.
  static constexpr engine::Color Yellow{1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f};
  static constexpr engine::Color Orange{1.0f, 192 / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
  // Same white as Shown with zero alpha, so blending between the two changes opacity only and
  // leaves the hue alone.
  static constexpr engine::Color Faded{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr engine::Color Shown{1.0f, 1.0f, 1.0f, 1.0f};
  // Half-transparent white, midway between Faded and Shown.
  static constexpr engine::Color Shown2{1.0f, 1.0f, 1.0f, 0.5f};
  // 204 / 255 is 0.8, so a fifth of what lies behind still shows through under ordinary alpha
  // blending.
  static constexpr engine::Color UIBg{0.0f, 0.0f, 0.0f, 204 / 255.0f};
  static constexpr engine::Color DisableButton{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr engine::Color ClickedButton{0.7f, 0.7f, 0.7f, 1.0f};
  // Slightly redder than Orange, with green at 174 instead of 192; the two are not
  // interchangeable.
  static constexpr engine::Color TextOrange{1.0f, 174 / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color TextLightBlue{102 / 255.0f, 173 / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color TextGreen{109 / 255.0f, 178 / 255.0f, 40 / 255.0f, 1.0f};
  static constexpr engine::Color TextBlue{65 / 255.0f, 199 / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color TextUpgrade{191 / 255.0f, 114 / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color TextReset{70 / 255.0f, 150 / 255.0f, 41 / 255.0f, 1.0f};
  static constexpr engine::Color ColorGreenLevelUp{131 / 255.0f, 221 / 255.0f, 37 / 255.0f, 1.0f};
  static constexpr engine::Color ColorPurpleVip{203 / 255.0f, 92 / 255.0f, 254 / 255.0f, 1.0f};
  // A third orange, separate from Orange and TextOrange: its red is just below full and it has
  // some blue.
  static constexpr engine::Color ColorOrange{253 / 255.0f, 169 / 255.0f, 25 / 255.0f, 1.0f};
  // Shares its alpha, 78 / 255 or about 0.31, with ColorRainEnd, so a blend from one to the other
  // shifts the hue at constant opacity. Change both alphas together to keep that.
  static constexpr engine::Color ColorRainStart{45 / 255.0f, 193 / 255.0f, 179 / 255.0f, 78 / 255.0f};
  static constexpr engine::Color ColorRainEnd{37 / 255.0f, 173 / 255.0f, 221 / 255.0f, 78 / 255.0f};
  static constexpr engine::Color TextPink{180 / 255.0f, 30 / 255.0f, 127 / 255.0f, 1.0f};
  // The league colours do not follow the metals in their names: normal is green, bronze is blue,
  // silver is violet and gold is orange.
  static constexpr engine::Color NormalLeague{32 / 255.0f, 161 / 255.0f, 56 / 255.0f, 1.0f};
  static constexpr engine::Color BronzeLeague{32 / 255.0f, 126 / 255.0f, 191 / 255.0f, 1.0f};
  static constexpr engine::Color SilverLeague{153 / 255.0f, 75 / 255.0f, 194 / 255.0f, 1.0f};
  static constexpr engine::Color GoldLeague{223 / 255.0f, 130 / 255.0f, 64 / 255.0f, 1.0f};
  static constexpr engine::Color CloudLock{228 / 255.0f, 241 / 255.0f, 248 / 255.0f, 1.0f};
  static constexpr engine::Color CloudHalloween{247 / 255.0f, 235 / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color CloudMorning{82 / 255.0f, 210 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr engine::Color CloudNight{81 / 255.0f, 113 / 255.0f, 186 / 255.0f, 1.0f};
  // Equal to CloudLock but a constant of its own, so editing one leaves the other as it was.
  static constexpr engine::Color CloudButFloor{228 / 255.0f, 241 / 255.0f, 248 / 255.0f, 1.0f};
  static constexpr engine::Color BannerBottomWin{157 / 255.0f, 17 / 255.0f, 36 / 255.0f, 1.0f};
  static constexpr engine::Color BannerTopWin{217 / 255.0f, 28 / 255.0f, 64 / 255.0f, 1.0f};
  static constexpr engine::Color BarSpinWin{247 / 255.0f, 218 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr engine::Color XGoldWin{203 / 255.0f, 176 / 255.0f, 103 / 255.0f, 1.0f};
  // Both losing banner parts are the same dark grey, 60 / 255 or about 0.24, whereas the winning
  // pair uses two different reds.
  static constexpr engine::Color BannerBottomLose{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1.0f};
  static constexpr engine::Color BannerTopLose{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1.0f};
  static constexpr engine::Color BarSpinLose{144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1.0f};
  static constexpr engine::Color XGoldLose{117 / 255.0f, 117 / 255.0f, 117 / 255.0f, 1.0f};
  // The same grey as XGoldLose, 117 / 255 or about 0.46, held separately.
  static constexpr engine::Color DailyClose{117 / 255.0f, 117 / 255.0f, 117 / 255.0f, 1.0f};
  static constexpr engine::Color Daily{67 / 255.0f, 100 / 255.0f, 177 / 255.0f, 1.0f};
  static constexpr engine::Color Slot{108 / 255.0f, 93 / 255.0f, 64 / 255.0f, 1.0f};
  static constexpr engine::Color YellowLucky{1.0f, 204 / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color OrangeLucky{1.0f, 140 / 255.0f, 2 / 255.0f, 1.0f};
  // Has the same value as Red; a change to Red does not reach it.
  static constexpr engine::Color RedLucky{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr engine::Color WinXGoldItem{251 / 255.0f, 244 / 255.0f, 166 / 255.0f, 1.0f};
  // Not quite a neutral grey: blue is 160 against 163 for red and green, which warms it slightly.
  static constexpr engine::Color LoseXGoldItem{163 / 255.0f, 163 / 255.0f, 160 / 255.0f, 1.0f};
  static constexpr engine::Color BgLoseXGoldItem{86 / 255.0f, 92 / 255.0f, 107 / 255.0f, 1.0f};
  static constexpr engine::Color Black{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ZorvGame::Core::Runtime::Utils
