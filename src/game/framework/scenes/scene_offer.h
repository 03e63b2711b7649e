#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace game {

using SceneNames = std::set<std::string>;

enum class OfferReply : uint8_t {
    Skipped,      ///< Nothing happened: ask the next offer.
    ShownNoAds,   ///< The transition now leads to the offer's own scene.
    ShowWithAds,  ///< An advert shows: the transition waits until it is hidden.
};

/// Something that may happen between two scenes, while the screen is covered.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer is never registered.
    virtual bool IsEmpty() const = 0;
    /// An invalid one is dropped at the next check.
    virtual bool IsValid() const = 0;
    /// The highest is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// The scenes it cares about.
    virtual SceneNames ScenesList() const = 0;
    /// Its own scene, if it has one.
    virtual std::string OfferScene() const { return ""; }
};

namespace SceneOfferExtension {

/// For an offer's scene to call when it is finished: the player goes on to where they were going.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension

/// An offer that now and then leads the player through its own scene, on leaving one of the listed scenes.
class SceneOfferBase : public ISceneOffer {
public:
    bool IsValid() const override { return true; }
    bool IsEmpty() const override { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    virtual bool CanBeShown(const std::string& current_scene) const;
    /// Seconds of game time between two shows.
    virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    virtual void OnComplete();
    virtual bool OnClose() { return false; }

    bool IsDelayShowPassed(const std::string& current_scene) const;
    static bool IsInvalidOfferScene(const std::string& scene_name);
    static bool IsInvalidScenesList(const SceneNames& scenes_list) { return scenes_list.empty(); }
    static bool SceneExistInBuild(const std::string& scene_name);

protected:
    static constexpr float default_interval = 65;

    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

/// Keeps the screen from going to sleep in the listed scenes.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() const override;
    bool IsValid() const override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

    static void SetSleepTimeout(bool neverSleep);
    static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }
};

}  // namespace game
