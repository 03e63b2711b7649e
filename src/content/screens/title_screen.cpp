/*
 * Builds the first two scenes. BuildInitScene creates the save, the cars, the advert objects, the
 * reminder and the testers' button, and marks for keeping those that must outlast the scene.
 * BuildTitleScene draws the title from back to front: backdrop, tapes, logo, motto and loading
 * line. The logo is not a picture but seven separate letters and a burst, moved by one clip that
 * starts as the scene is built.
 */
#include "content/screens/title_screen.h"

#include "content/cars/cars.h"
#include "content/screens/kit/kit.h"
#include "content/screens/tuning/car_settings_screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "game/game_shell/connectivity/internet_checker.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/notification_builder.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/settings/language_choice.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/services/ads/in_game_ads.h"
#include "game/services/analytics/attribution_provider.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// A letter of the name, as it lies once the word has run into the wall.
struct Letter {
    const char* text;
    // The resting place, measured from the centre of the logo.
    Vec2 position;
    float turn;
    // Horizontal scale at rest. Below 0.9 it also gives the letter the accent colour, which picks
    // out P, L and E.
    float squeeze;
};

// Kept in reading order, because the animation spaces the letters by index and counts from the
// first one's x.
constexpr Letter kLetters[]{
    {"C", {-530, 0}, 0, 1},     {"R", {-340, 0}, 0, 1},       {"U", {-142, 2}, 1.5f, 1},   {"M", {80, -6}, -3, 0.96f},
    {"P", {282, 16}, 7, 0.88f}, {"L", {410, -16}, -6, 0.78f}, {"E", {525, 30}, 14, 0.66f},
};
constexpr Vec2 kImpact{610, 40};

void AddBackdrop(Node screen) {
    AddShape(screen, "Sky", Color::Hex(0x2C3E6E))->shade = kWhite.Shaded(0.28f);

    struct Streak {
        Vec2 position, size;
        float opacity;
    };
    constexpr Streak kStreaks[]{{{-760, 250}, {900, 10}, 0.16f}, {{-520, 300}, {520, 6}, 0.1f},
                                {{-1000, 130}, {640, 16}, 0.3f}, {{-1060, 60}, {760, 8}, 0.22f},
                                {{-980, -20}, {560, 12}, 0.26f}, {{-820, -250}, {700, 6}, 0.1f}};
    for (const Streak& streak : kStreaks) {
        const Widget line = AddShape(screen, "Streak", kWhite.WithAlpha(streak.opacity), kRadius);
        // The colour fades to transparent along the line, and the half turn swaps which end is the
        // faint one.
        line.Size(streak.size.x, streak.size.y).At(kCenter, streak.position).Turn(180);
        line->shade = kWhite.WithAlpha(0);
        line->shadeAxis = ui::kHorizontal;
    }
}

void AddHazardTape(Node screen, Vec2 side) {
    constexpr int kStripes = 26;
    const Widget tape = AddShape(screen, "Tape", kInk).Dock(side, 56);
    // The gap equals the width of a stripe, so accent and ink alternate evenly. The 26 stripes and
    // 25 gaps span 51 * 64 = 3264, to cover wide screens as well.
    MakeRow(tape, 64);
    for (int i = 0; i < kStripes; ++i) AddShape(tape, "Stripe", kAccent).Size(64, 56).Accent()->slant = 0.7f;
}

ui::SpritePtr Burst() {
    return DrawnSprite(384, [] {
        using namespace drawing;
        // One outline serves three layers, at full size, 0.72 and 0.42. The smaller ones are
        // listed later so that they lie on top, and the middle one is turned by 14 so that its
        // points fall between those of the outer one.
        const Shape blast = Star(7, 49, 17).Turned(8) | Star(9, 36, 17).Turned(25);
        return std::vector<Layer>{{blast, Color::Hex(0xF0502A)},
                                  {blast.Scaled(0.72f).Turned(14), kAccent},
                                  {blast.Scaled(0.42f), Color::Hex(0xFFF4C9)}};
    });
}

/// The name drives in from the left, and crumples against the right.
void AddLogo(Node screen) {
    const Node logo = AddNode(screen, "Logo").Size(1400, 400).At(kCenter, {-30, 70}).Turn(3);
    // Added before the letters, so that it lies behind them.
    const Node burst = AddPicture(logo, "Burst", Burst()).Size(640, 640).At(kCenter, kImpact);
    std::vector<Node> letters;
    for (const Letter& letter : kLetters) {
        const Widget label = AddHeading(logo, letter.text, letter.text, 310).Size(400, 400).Outlined(0.045f);
        label->shade = Color::Hex(0xB9C6E4);
        label->outlineOffset = {0.008f, -0.022f};
        letters.push_back(letter.squeeze < 0.9f ? label.Accent() : label);
    }

    auto& animator = logo.Add<ui::Animator>();
    // The clip has two phases. Up to 0.55 of its 0.7 s the word rushes in, faster and faster;
    // after that the letters move, turn and narrow into their resting shape. The lambda copies the
    // list of letters, as the local one is gone by the time the clip plays.
    animator.clips["Crash"] = {
        0.7f, [=](float t) {
            constexpr float kHit = 0.55f;
            // At t = 0.275 half of the approach has passed, InQuad gives 0.25, and 0.75 of the way
            // is left, so the word stands 675 to the left.
            const float wayLeft = 1 - Eased(Ease::InQuad, InverseLerp(0, kHit, t));
            const float crumpled = Eased(Ease::OutBack, InverseLerp(kHit, 1, t));
            // The burst has no size until the hit, then springs open together with the crumpling.
            burst.Object().SetLocalScale(Vec3{crumpled});
            for (size_t i = 0; i < letters.size(); ++i) {
                const Letter& letter = kLetters[i];
                // The undamaged word has its letters 185 apart. At the hit C stands at -530 - 60 =
                // -590 and E at -530 + 1110 - 60 = 520; from there they are blended to the
                // positions in the table.
                const Vec2 intact{kLetters[0].position.x + 185.f * static_cast<float>(i) - 60 - 900 * wayLeft, 0};
                letters[i].At(kCenter, glm::mix(intact, letter.position, crumpled)).Turn(letter.turn * crumpled);
                // Unclamped, because OutBack goes past 1. At 1.1 the E narrows to 1 - 0.34 * 1.1 =
                // 0.626 before it springs back to 0.66.
                letters[i].Object().SetLocalScale({LerpUnclamped(1, letter.squeeze, crumpled), 1, 1});
            }
        }};
    animator.Trigger("Crash");
}

void AddReminder(SceneObject& object) {
    auto& reminder = object.Add<NotificationBuilder>();
    reminder.hours = 24;
    reminder.repeating = true;
    reminder.localizationTexts = {
        {Language::English, "Your car is waiting", "Today's reward is in the garage. Come and crumple something!"},
        {Language::Russian, "Машина ждёт", "В гараже лежит награда дня. Пора что-нибудь помять!"}};
    // The reminder's object must survive the change of scene, and so must the advert objects
    // below; the testers' button does this for itself.
    World::Keep(object);
}

}  // namespace

void BuildInitScene(Scene& scene) {
    scene.Add("SaveManager").Add<SaveManager>().skinHolderSO = MakeSkinHolder();
    AddCarHolder(scene.Add("Cars"));
    SceneObject& adverts = scene.Add("AdvertBoards");
    adverts.Add<InGameAdsStarter>();
    adverts.Add<InGameAdImpressionForwarder>();
    World::Keep(adverts);
    AddReminder(scene.Add("Reminder"));
    AddCarSettingsButton(scene);
    scene.Add("Sleep").Add<TurnOffSleep>();
    AddShape(AddScreen(scene, "Blank"), "Backdrop", kInk);
}

void BuildTitleScene(Scene& scene) {
    scene.Add("Language").Add<LanguageSwitcher>();
    scene.Add("Connection").Add<InternetChecker>();
    const Node screen = AddScreen(scene, "Title");
    AddBackdrop(screen);
    AddHazardTape(screen, kTop);
    AddHazardTape(screen, kBottom);
    AddLogo(screen);
    AddHeading(screen, "Motto", Localized("title_motto"), 54).Width(1300).At(kCenter, {-30, -150}).Turn(3);

    const Widget loading = AddRow(screen, "Loading", 4).Size(600, 60).At(kBottom, {20, 120});
    AddHeading(loading, "Text", AliasNames::LOADING).FitWidth().Tint(kMuted);
    // The dots have a label of their own, left-aligned and of fixed width, so the word beside them
    // does not shift as their number changes.
    screen.Add<getBundleswithCars>().loadingDots =
        AddHeading(loading, "Dots", "").Width(44).Align(kMidLeft).Tint(kMuted);
}

}  // namespace content
