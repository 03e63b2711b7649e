/*
 * Three independent components: one fits an image to a box, one adapts a grid to its root's width,
 * and one collects a text's distinct characters.
 */
#include "game/game_shell/ui/fitters.h"

#include <set>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text/utf8.h"

namespace game {

using namespace engine;

void FitImageNativeSize::Fit() {
    const ui::Image& image = *Object().Get<ui::Image>();
    if (!image.sprite) return;
    const Vec2 native = image.sprite->Size();
    // The smaller ratio respects both limits: 170 by 100 in a box of 85 by 85 takes 0.5 and
    // becomes 85 by 50.
    image.Area().SetSize(native * std::min(_maxSizeX / native.x, _maxSizeY / native.y));
}

void GridLayoutFitter::OnStart() {
    const float scale = _root->Size().x / _referenceRootSize;
    Log::Info("{}", _root->Size().x);
    for (const Ref<SceneObject>& element : _elements) element->SetLocalScale(Vec3{scale});
    // At scale 0.8, a cell of 100 leaves 20 empty, so the spacing drops by 20.
    _gridLayoutGroup->spacing -= _gridLayoutGroup->cellSize * (1 - scale);
    ui::Box::Of(_gridLayoutGroup->Object()).InvalidateLayout();
}

void CharactersForFont::GetUnicCharacters() {
    _result.clear();
    std::set<char32_t> seen;
    for (size_t offset = 0; offset < _text.size();) {
        const size_t start = offset;
        // Reading advances `offset`, so the slice holds all the bytes of one character; "abca"
        // gives "abc".
        if (seen.insert(ui::ReadCharacter(_text, offset)).second) _result += _text.substr(start, offset - start);
    }
}

}  // namespace game
