/*
 * Finds a key by its name in a table of runs, where a name's place in its run gives the key's
 * number. The search is linear and splits the names anew at each call.
 */
#include "engine/input/keys.h"

#include "engine/core/text.h"

namespace engine {
namespace {

/// Keys with consecutive numbers, and their names.
struct KeyRun {
    Key first;
    std::string_view names;
};

// Names must follow the order of the enum without gaps, and a new run is needed where the numbers
// jump, as from F12 (69) to Insert (73). The '|' separates names, so none can contain it.
constexpr KeyRun kRuns[]{
    {Key::A, "A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z|1|2|3|4|5|6|7|8|9|0"},
    {Key::Return, "Return|Escape|Backspace|Tab|Space|-|=|[|]|\\"},
    {Key::Semicolon, ";|'|`|,|.|/|CapsLock|F1|F2|F3|F4|F5|F6|F7|F8|F9|F10|F11|F12"},
    {Key::Insert, "Insert|Home|PageUp|Delete|End|PageDown|Right|Left|Down|Up"},
    {Key::KeypadMinus, "Keypad -|Keypad +|Keypad Enter"},
    {Key::LeftCtrl, "Left Ctrl|Left Shift|Left Alt|Left GUI|Right Ctrl|Right Shift|Right Alt|Right GUI"},
    {Key::PadA, "Pad A|Pad B|Pad X|Pad Y|Pad Back|Pad Guide|Pad Start|Pad Left Stick|Pad Right Stick"},
    {Key::PadLeftShoulder, "Pad Left Shoulder|Pad Right Shoulder|Pad Up|Pad Down|Pad Left|Pad Right"},
};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    for (const KeyRun& run : kRuns) {
        // "pad x" is third in the run that starts at PadA, 232, and so gives 234.
        int number = static_cast<int>(run.first);
        for (const std::string& candidate : Split(run.names, '|')) {
            if (EqualsIgnoringCase(candidate, name)) return static_cast<Key>(number);
            ++number;
        }
    }
    return std::nullopt;
}

}  // namespace engine
