/*
 * Pays into SaveManager's money from pickups and adverts, and shows that amount on a label. Both
 * ways of earning go through Pay, which saves at once.
 */
#include "game/garage/money/old_money.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/game_shell/save_manager.h"
#include "game/vehicle/vehicle_layers.h"
#include "platform/adverts/ad_service.h"

namespace game {

using namespace engine;
using platform::AdFormat;
using platform::AdService;

namespace {

constexpr int kPickupPay = 1000;
constexpr int kAdvertPay = 5000;

void Pay(int amount) {
    SaveManager::instance->money += amount;
    SaveManager::instance->Save();
}

}  // namespace

void MoneyPickable::ShowInterstitial() {
    if (AdService::IsReady(AdFormat::Interstitial)) return AdService::Show(AdFormat::Interstitial);
    Log::Error("Interstitial Ad are not ready. Please try again later.");
}

// Scaling by the frame time makes the speed independent of the frame rate: 90 turns the pickup a
// quarter turn each second.
void MoneyPickable::OnFrame() { Object().Rotate(kUp * static_cast<float>(rotationSpeed) * Clock::Delta()); }

// The tag is tested first, so contact with something other than a car does not use the pickup up.
void MoneyPickable::OnContactBegin(const Contact& contact) {
    // A car has several hulls, and more than one may touch in the same step.
    if (!contact.otherCollider->Object().HasTag(kCarTag) || std::exchange(_taken, true)) return;
    Pay(kPickupPay);
    ShowInterstitial();
    Destroy(Object());
}

void MoneyAdd::VideoAdMoney(std::string_view placement) {
    // Adverts of other placements pay nothing here.
    if (placement == "coin") Pay(kAdvertPay);
}

void MoneyCounter::OnPhysicsStep() {
    // Polled on each physics step, so no code that changes the money has to notify the label.
    Object().Get<ui::Label>()->SetText(fmt::format("{}$", SaveManager::instance->money));
}

}  // namespace game
