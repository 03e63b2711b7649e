#pragma once

#include <vector>

#include "game/framework/localization/language.h"
#include "game/services/asset_bundles/load_asset_bundle.h"

namespace game {

/// The server's list of bundles. It is cached like a bundle, under a version that moves on when a fresh one is due.
class MainManifest {
public:
    using Manifest = LoadManifestBundle::Manifest;

    enum class State : uint8_t { Empty, Unloaded, Loaded, NotFound };

    /// `result_call` gets null when there is none. Returns the loader, if the answer has to wait for one.
    static std::shared_ptr<LoadManifestBundle> GetManifest(engine::Handler<const Manifest&> result_call,
                                                           bool force_up_version = false);
    static State GetState() { return manifest_state; }
    static bool IsEnabledManifestLogic();
    static void Unload();

    /// Makes the languages that have a bundle the project's, if the settings say so.
    static void UpdateAvailableLanguagesList(const Manifest& manifest);
    /// Those that ship inside the game come first. The names of other bundles go to `not_localized_result`.
    static std::vector<Language> GetAvailableInManifes(const Manifest& manifest,
                                                       std::vector<std::string>* not_localized_result = nullptr);

private:
    static void BufferManifest(const Manifest& manifest);
    static int NextCacheCounter(bool force_up_version);

    static inline Manifest instance;
    static inline State manifest_state = State::Empty;
    static inline std::shared_ptr<LoadManifestBundle> loader;
};

}  // namespace game
