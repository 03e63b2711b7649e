/*
 * Takes a day of the pass from claim to payment: DailyRewardButton holds the state, and a reward
 * component on the same object pays. A tap on a claimable day raises OnOpen, whose listener pays
 * and calls SubmitDay on the pass. If the day can be doubled, the same button then offers an
 * advert, and watching it raises OnOpenForReward. Reward components subscribe in OnCreate, so
 * their object must carry a DailyRewardButton.
 */
#include "game/garage/daily/daily_rewards.h"

#include "engine/scene/scene_object.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/views/service_message.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/daily/daily_pass.h"
#include "game/services/ads/ads_manager.h"

namespace game {

using namespace engine;

void DailyPassHeader::Refresh(Language) {
    OwnLabel().SetText(fmt::format("{} {}", LocalizationManager::GetString("DAY"), _dayNumber));
}

void DailyRewardButton::SetOpenedState() {
    Enter(State::Opened);
    OnSetOpenedState.Raise();
}

void DailyRewardButton::SetDay(int day) {
    dayText->_dayNumber = day;
    // Refresh ignores its argument, so None is enough to redraw the label.
    dayText->Refresh(Language::None);
}

void DailyRewardButton::OnEnable() {
    if (getx2Text) getx2Text->SetText(LocalizationManager::GetString("GET") + " X2");
    Listen(button->OnClick, [this] { _state == State::CanOpen ? Claim() : ShowReward(); });
}

void DailyRewardButton::Enter(State state) {
    _state = state;
    // One button serves both the claim and the advert and is dead in the other two states, so the
    // click handler need only tell CanOpen from the rest.
    button->interactable = state == State::CanOpen || state == State::CanOpenForReward;
    glowAnimation->SetActive(button->interactable);
    openButton->SetActive(state == State::CanOpen);
    if (openForRewardButton) openForRewardButton->SetActive(state == State::CanOpenForReward);
    for (const Ref<SceneObject>& blocker : imageBlockers) blocker->SetActive(state == State::Opened);
}

void DailyRewardButton::Claim() {
    // The state changes before OnOpen is raised, so the day is no longer claimable while its
    // listeners pay. With hasReward but no offer object it goes straight to Opened.
    hasReward&& openForRewardButton ? SetCanOpenForRewardState() : SetOpenedState();
    OnOpen.Raise();
}

void DailyRewardButton::ShowReward() {
    AdsManager::ShowRewardedAd({this, &DailyRewardButton::OnRewardSucces}, {this, &DailyRewardButton::OnRewardRefused});
    OnClickReward.Raise();
}

// No advert was to be had, or it was left before its end. The player is told which, and that the day paid once, and
// the offer stays for another try before the panel closes.
void DailyRewardButton::OnRewardRefused() {
    constexpr float kSecondsShown = 3;
    const char* why = AdsManager::RewardedClosedEarly() ? "daily_closed_early" : "daily_not_doubled";
    ServiceMessage::Show(LocalizationManager::GetString(why), kSecondsShown);
    ButtlePassPanel::instance->StartCloseTimer();
}

void DailyRewardButton::OnRewardSucces() {
    OnOpenForReward.Raise();
    SetOpenedState();
}

void MoneyDailyReward::OnCreate() {
    DailyRewardButton& day = *Object().Get<DailyRewardButton>();
    day.OnOpen.Add(this, &MoneyDailyReward::OpenMoney);
    day.OnOpenForReward.Add(this, &MoneyDailyReward::OpenRewardMoney);
    moneyText->SetText(std::to_string(moneyCount));
}

void MoneyDailyReward::OpenMoney() {
    Bank::Add(Currency::Dollars, moneyCount);
    ButtlePassPanel::instance->SubmitDay();
}

void MoneyDailyReward::OpenRewardMoney() {
    Bank::Add(Currency::Dollars, moneyCount);
    // Dropping the subscription keeps a later raise from paying again: a moneyCount of 500 gives
    // 500 on the claim, 500 here, then nothing.
    Object().Get<DailyRewardButton>()->OnOpenForReward.RemoveAll(this);
}

void CarDailyReward::OnCreate() { Object().Get<DailyRewardButton>()->OnOpen.Add(this, &CarDailyReward::OpenCar); }

void CarDailyReward::OpenCar() {
    CarSelection::instance->OpenBattlePassCar(car1);
    ButtlePassPanel::instance->SubmitDay();
    OnOpenDailyCar.Raise();
}

}  // namespace game
