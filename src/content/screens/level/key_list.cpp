/*
 * Lays out the list of controls from a fixed table, one striped row for each entry, with the
 * action on the left and the keyboard and gamepad buttons on the right. Sizes, gaps and text are
 * multiplied by the scale, so a smaller copy keeps its proportions.
 */
#include "content/screens/level/key_list.h"

namespace content {

using namespace theme;

namespace {

struct KeyHint {
    const char* action;
    const char* keys;
    const char* gamepad;
};

// Eleven rows of 46 with ten gaps of 3 take 536 of the list's 545 at scale 1. A twelfth would need
// 585, so the height must grow with it, and so must the places that show the list.
constexpr KeyHint kKeyHints[]{
    {"keys_drive", "W S / ↑ ↓", "RT LT"},   {"keys_steer", "A D / ← →", "L"}, {"keys_hand_brake", "Space", "A"},
    {"keys_boost", "Shift", "X"},           {"keys_camera", "C", "Y"},        {"keys_reset", "R", "Back"},
    {"keys_lights", "L  Q  E  H", "D-pad"}, {"keys_trailer", "T", "B"},       {"keys_launch", "F", "R3"},
    {"keys_pause", "Esc", "Start"},         {"keys_help", "F1", ""},
};

}  // namespace

Widget<ui::Stack> AddKeyList(Node parent, float scale) {
    const float row = 46 * scale;
    const auto list = AddColumn(parent, "Keys", 3 * scale).Size(760 * scale, 545 * scale);
    for (const KeyHint& hint : kKeyHints) {
        // The text key serves as the row's name too, so it should stay different for each row.
        const Node line = AddShape(list, hint.action, kStripe, 12 * scale).Height(row);
        AddText(line, "Action", Localized(hint.action), 28 * scale)
            .Size(350 * scale, row)
            .At(kMidLeft, {20 * scale, 0})
            .Align(kMidLeft);
        // Ends 160 from the right edge, while the gamepad text reaches to 146 from it, which
        // leaves 14 between them.
        AddHeading(line, "Keyboard", hint.keys, 28 * scale)
            .Size(220 * scale, row)
            .At(kMidRight, {-160 * scale, 0})
            .Tint(kAccent);
        // Tests the first character, so an empty text leaves the label out; a null pointer must
        // not be put in the table.
        if (*hint.gamepad) {
            AddText(line, "Gamepad", hint.gamepad, 26 * scale)
                .Size(130 * scale, row)
                .At(kMidRight, {-16 * scale, 0})
                .Tint(kMuted);
        }
    }
    return list;
}

}  // namespace content
