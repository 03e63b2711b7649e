#include "game/framework/core/key_listener.h"

#include "engine/input/input.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/scenes/scene_loader_base.h"

namespace game {

using namespace engine;

namespace {

SafeEvent<Key> on_key_pressed;
std::vector<Key> keys_to_check{Key::Escape};

}  // namespace

SafeEvent<Key>& KeyListener::OnKeyPressed() {
    CheckAgent();
    return on_key_pressed;
}

void KeyListener::AddKey(Key key, Handler<Key> on_pressed) {
    if (std::ranges::count(keys_to_check, key) == 0) keys_to_check.push_back(key);
    if (on_pressed) OnKeyPressed().Add(std::move(on_pressed));
}

void KeyListener::RemoveKey(Key key) { std::erase(keys_to_check, key); }

void KeyListener::OnFrame() {
    // A fullscreen advert covers the game and takes the keys, as the platform's own do.
    if (SceneLoaderBase::IsLoadingLevel() || AdsInterop::isFullscreenAdVisible()) return;
    // By index: a handler may watch another key.
    for (size_t i = 0; i < keys_to_check.size(); ++i) {
        const Key key = keys_to_check[i];
        const bool byGamepad = key == Key::Escape && Input::WasPressed(Key::PadStart);
        if (Input::WasPressed(key) || byGamepad) on_key_pressed.Invoke(key);
    }
}

}  // namespace game
