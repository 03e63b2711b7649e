#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/framework/localization/language_labels.h"
#include "game/vehicle/data/car_so.h"

namespace game {

/// Keeps the label on its object at "DAY n".
class DailyPassHeader final : public LocalizedLabel {
public:
    // Set by the template.
    int _dayNumber = 1;

    void Refresh(Language any_lang) override;
};

/// One day of the daily pass.
class DailyRewardButton final : public engine::Component {
public:
    /// The offer to double a reward was tapped.
    static inline engine::Event<> OnClickReward;
    static inline engine::Event<> OnSetOpenedState;

    // Set by the template.
    bool hasReward = false;  ///< It pays a second time for an advert.
    engine::Ref<engine::ui::Button> button;
    std::vector<engine::Ref<engine::SceneObject>> imageBlockers;  ///< Shown once it is claimed.
    engine::Ref<engine::SceneObject> openButton;
    engine::Ref<engine::SceneObject> openForRewardButton;  ///< Optional.
    engine::Ref<engine::SceneObject> glowAnimation;
    engine::Ref<DailyPassHeader> dayText;
    engine::Ref<engine::ui::Label> getx2Text;  ///< Optional.

    /// The day was claimed: hand out its reward.
    engine::Event<> OnOpen;
    /// The advert was watched: hand it out again.
    engine::Event<> OnOpenForReward;

    void SetOpenedState();
    void SetCanOpenState() { Enter(State::CanOpen); }
    void SetCanOpenForRewardState() { Enter(State::CanOpenForReward); }
    void SetNoOpenedState() { Enter(State::NotOpened); }
    void SetDay(int day);

private:
    enum class State { NotOpened, CanOpen, CanOpenForReward, Opened };

    void OnEnable() override;
    void Enter(State state);
    void Claim();
    void ShowReward();
    void OnRewardSucces();
    void OnRewardRefused();

    State _state = State::NotOpened;
};

/// Makes the day on its object pay dollars.
class MoneyDailyReward final : public engine::Component {
public:
    // Set by the template.
    int moneyCount = 0;
    engine::Ref<engine::ui::Label> moneyText;

private:
    void OnCreate() override;
    void OpenMoney();
    void OpenRewardMoney();
};

/// Makes the day on its object give a car.
class CarDailyReward final : public engine::Component {
public:
    static inline engine::Event<> OnOpenDailyCar;

    // Set by the template.
    TypeCar car1 = TypeCar::None;

private:
    void OnCreate() override;
    void OpenCar();
};

}  // namespace game
