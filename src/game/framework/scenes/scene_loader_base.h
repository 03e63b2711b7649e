#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/core/safe_event.h"
#include "game/framework/scenes/loadable.h"
#include "game/framework/scenes/transition_handler.h"

namespace game {

/// The gate through which every scene switch passes. One transition runs at a time.
///
/// A switch answers the transition that runs after the call: the new one, an older one that refused it, or none.
/// Its options can be set until the next frame. A negative duration means the project's.
class SceneLoaderBase {
public:
    using Transition = std::shared_ptr<TransitionHandler>;
    using Action = std::function<void()>;
    using OfferMaker = std::shared_ptr<ISceneOffer> (*)();

    static constexpr std::string_view zero_scene = "InitScene";
    static constexpr std::string_view none_scene = "None";
    static constexpr std::string_view transition_simulation = "Simulation-Scene";

    /// The fade has covered the screen.
    static inline SafeEvent<> OnScreenObscured;
    /// 0..1.
    static inline engine::Event<float> OnLoadProgressChange;

    /// Start-up entry: leaves the initial scene for the project's first one.
    static void StaticAwake();
    static void SwithToFirstScene() { SwitchToScene(first_scene()); }

    /// The target always takes the place of every loaded scene, whatever `scene_load_mode` asks.
    static Transition SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);
    static Transition SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    engine::LoadMode scene_load_mode = engine::LoadMode::Single);
    /// Unloads the present scene before it asks the offers.
    static Transition SwitchViaEmpty(const std::string& target_scene);
    /// Covers and uncovers the screen without a change of scene; with `show_ads`, an advert comes between.
    static Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration = -1);
    /// The same, asking the offers as if a scene called `name` were left.
    static Transition SimulateTransition(const std::string& name, Action on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(Transition handler);

    static bool IsLoadingLevel() { return transition_handler != nullptr; }
    static Transition GetTransitionHandler() { return transition_handler; }
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// The active scene while no transition runs.
    static std::string GetTargetSceneName();
    /// Where the player was going when an offer led them aside.
    static const std::string& GetSuspendedSceneName() { return suspended_scene; }
    static const std::string& GetPreviousSceneName() { return previous_scene; }
    static void SetTargetScene(const std::string& scene);
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
    static const std::string& first_scene() { return QelSettings::settings().first_scene_name; }
    static float transition_duration() { return QelSettings::settings().transition_duration; }

    // For the transitions.
    static void CompleteTransition();
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);

    // Offers (scene_loader_offers.cpp)

    /// The table of the game's own offers, which are made when the registry is first used.
    static void SetOfferTable(std::span<const OfferMaker> makers) { _offerTable = makers; }
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <typename T>
    static std::shared_ptr<T> FindOffer() {
        return FindFirst<T>(Offers());
    }
    template <typename T>
    static void RemoveOffers() {
        while (const std::shared_ptr<T> offer = FindOffer<T>()) RemoveOffer(offer.get());
    }
    /// Asks the offers, the highest priority first, until one does something.
    static OfferReply CheckAllOffers(const std::string& current_scene, std::string target_scene);

    // Loadables (scene_loader_loadables.cpp)

    /// One that is done is left out.
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const ILoadable& loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <typename T>
    static std::shared_ptr<T> FindLoadable() {
        return FindFirst<T>(loaddable_list);
    }
    static bool IsResourcesAreWaiting();
    /// Runs the waiting loadables one after the other, and those that they add.
    static engine::Routine LoadResourcesAction();

private:
    template <typename T, typename List>
    static std::shared_ptr<T> FindFirst(const List& list) {
        for (const auto& entry : list) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        }
        return nullptr;
    }
    /// By rising priority.
    static std::vector<std::shared_ptr<ISceneOffer>>& Offers();
    static void TrySetPreviousSceneName(const std::string& current_scene);
    static OfferReply AskOffers(const std::string& current_scene, const std::string& target_scene);

    static inline Transition transition_handler;
    static inline std::vector<std::shared_ptr<ILoadable>> loaddable_list;
    static inline std::span<const OfferMaker> _offerTable;
    static inline std::string suspended_scene;
    static inline std::string previous_scene{none_scene};
};

/// Start-up entry: plays the project's splash movie, if it names one.
class SplashMovie {
public:
    static void Play();
};

}  // namespace game
