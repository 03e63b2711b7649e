/*
 * Picks the font for a language from lists carried by an object that is built from a template.
 * Init builds that object once, and its OnCreate sets the shared instance that both getters read.
 */
#include "game/framework/localization/fonts_controller.h"

#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace game {

using namespace engine;

namespace {

std::optional<ui::Font> Choose(const std::vector<CustomLanguageFontContainer>& entries, Language lang,
                               const ui::Font& fallback) {
    // The first entry for a language wins. An entry without a font yields nothing rather than the
    // fallback, so the labels keep the font they have.
    const auto found = std::ranges::find(entries, lang, &CustomLanguageFontContainer::_lang);
    return found == entries.end() ? fallback : found->fontAsset;
}

}  // namespace

void FontsController::Init() {
    if (_rootGO) return;
    _rootGO = Resources::FindTemplate(_goName).Instantiate();
    World::Keep(*_rootGO);
}

std::optional<ui::Font> FontsController::GetFont(Language lang) {
    if (!_instance) return std::nullopt;
    return Choose(_instance->_customLanguageFontContainers, lang, _instance->_defaultFont);
}

std::optional<ui::Font> FontsController::GetLabelFont(Language lang) {
    if (!_instance) return std::nullopt;
    return Choose(_instance->_customLanguageLabelFontContainers, lang, _instance->_defaultLabelFont);
}

}  // namespace game
