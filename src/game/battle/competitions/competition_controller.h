#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/game_shell/competition_type.h"

namespace game {

class GameController;

/// The rule of one mode, on an object of its own that stays inactive unless that mode is played.
class CompetitionBase : public engine::Component {
public:
    explicit CompetitionBase(CompetitionType type) : _type(type) {}

    // Set by the template.
    engine::Ref<GameController> _gameController;

    CompetitionType Type() const { return _type; }

protected:
    void OnStart() override;
    void EndBattle() const;

private:
    CompetitionType _type;
};

/// Free play, which never ends.
class SandBox : public CompetitionBase {
public:
    SandBox() : CompetitionBase(CompetitionType::Sandbox) {}
};

/// Picks the competition of the chosen mode, and activates it when the battle starts.
class CompetitionController : public engine::Component {
public:
    /// Once, at the start of a level that has a competition for the mode.
    static inline engine::Event<CompetitionType> OnSetCompetitionType;

    // Set by the template.
    std::vector<engine::Ref<CompetitionBase>> _compressionBases;

    CompetitionType GetCurrentCompetition() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Activate();

    engine::Ref<CompetitionBase> _currentCompetition;
};

}  // namespace game
