#pragma once

#include "engine/core/color.h"
#include "engine/ui/font.h"

/// The one look of all screens. Sizes are canvas units: pixels of a 1920 x 1080 screen.
namespace content::theme {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x0D111C);            ///< Backdrops, outlines and text on bright plates.
inline constexpr Color kPanel = Color::Hex(0x151B2C, 0.86f);   ///< Over the world.
inline constexpr Color kSheet = Color::Hex(0x1D2539, 0.98f);   ///< Dialogues, which lie over other screens.
inline constexpr Color kRaised = Color::Hex(0x37435F);         ///< Plain buttons and cards.
inline constexpr Color kWell = Color::Hex(0x070A12, 0.6f);     ///< Tracks and fields.
inline constexpr Color kStripe = Color::Hex(0xFFFFFF, 0.06f);  ///< Lines of a table.
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.13f);

inline constexpr Color kText = Color::Hex(0xFFFFFF);
inline constexpr Color kMuted = Color::Hex(0xA3AFC9);
inline constexpr Color kAccent = Color::Hex(0xFFB42A);
/// As a graphic's shade, it deepens the accent to orange.
inline constexpr Color kAccentShade{1, 0.72f, 0.45f};
inline constexpr Color kGood = Color::Hex(0x55D667);
inline constexpr Color kDanger = Color::Hex(0xF5504A);
inline constexpr Color kBoost = Color::Hex(0x3FB4FF);
inline constexpr Color kGold = Color::Hex(0xFFCB38), kSilver = Color::Hex(0xCFD8E6), kBronze = Color::Hex(0xDB8F53);

inline constexpr float kTitleSize = 60, kHeadingSize = 42, kBodySize = 32, kSmallSize = 26;
inline constexpr float kMargin = 36;  ///< From the edge of the screen or of a panel.
inline constexpr float kGap = 20;
inline constexpr float kRadius = 24;
inline constexpr float kControlRadius = 16;
inline constexpr float kControlHeight = 96;  ///< Enough for a thumb.
inline constexpr float kSlant = 0.16f;       ///< Plates lean like the headings.

inline const engine::ui::Font kHeadingFont{"Roboto", engine::ui::Font::kHeavy, true};
inline const engine::ui::Font kBodyFont{"Roboto", engine::ui::Font::kMedium};

}  // namespace content::theme
