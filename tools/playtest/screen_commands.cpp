/*
 * Reports what a player could read and press on the screen, and taps or types on command. All of
 * it rests on a survey of the placed objects, in which later ones lie in front. A control counts
 * as a target only if a touch at some point of it would reach it, so what is covered is neither
 * listed nor found by name.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/services/ads/ads_manager.h"
#include "platform/adverts/banner_view.h"
#include "tools/playtest/commands.h"

namespace playtest {

using namespace engine;
using namespace engine::ui;

namespace {

using Survey = std::vector<Placed>;

// Compared with the label's alpha times its surface's: 0.5 under a tint of 0.03 gives 0.015 and is
// hidden, while 0.5 under 0.05 gives 0.025 and shows.
constexpr float kFaintestVisible = 0.02f;

/// Something that a finger could press now.
struct Target {
    std::string path;
    std::vector<std::string> texts;
    Vec2 position;
};

/// Null unless the object shows a text.
const Label* VisibleLabel(const Placed& placed) {
    const Label* label = placed.Object().Get<Label>().Get();
    const bool visible = label && label->IsEnabled() && !label->Text().empty() &&
                         label->color.a * placed.surface.tint.a > kFaintestVisible && !placed.VisiblePixels().IsEmpty();
    return visible ? label : nullptr;
}

// Searches from the front, and only the first object that takes the pointer there counts. The
// result is the object that would handle the press, which need not be the one hit.
Ref<SceneObject> PressedAt(const Survey& survey, Vec2 pixel) {
    const auto hit = std::find_if(survey.rbegin(), survey.rend(),
                                  [&](const Placed& placed) { return placed.Covers(pixel) && placed.TakesPointer(); });
    return hit == survey.rend() ? nullptr : EventSystem::PressTarget(hit->Object());
}

/// Its middle, or when that is covered, some other point of it.
std::optional<Vec2> ReachablePoint(const Survey& survey, const Placed& placed) {
    constexpr std::array kShares{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect rect = placed.VisiblePixels();
    if (rect.IsEmpty()) return std::nullopt;
    // Tries up to 25 points, the middle first and then along its row. With a corner at (100, 200)
    // and a size of 80 by 40, the first two are (140, 220) and (120, 220).
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 pixel = glm::floor(rect.min + rect.Size() * Vec2{x, y});
            // A child in front does no harm as long as its press goes to this object.
            if (PressedAt(survey, pixel) == &placed.Object()) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<std::string> TextsOn(const Survey& survey, const SceneObject& control) {
    std::vector<std::string> texts;
    for (const Placed& placed : survey) {
        const Label* label = placed.Object().IsWithin(control) ? VisibleLabel(placed) : nullptr;
        // The text of a control nested in this one belongs to the inner control, since that is
        // where its press goes.
        if (label && EventSystem::PressTarget(placed.Object()) == &control) texts.push_back(label->PlainText());
    }
    return texts;
}

/// Namesakes are told apart by "#2", "#3" and so on, in the order of the tree.
std::string UniquePath(const SceneObject& object) {
    const SceneObject* parent = object.ParentOrNull();
    if (!parent) return object.Name();
    int number = 1;
    // Counts the earlier siblings of the same name: among children A, B, A the last gets 2, and so
    // "A#2". The loop ends only at the object itself, which must be among its parent's children.
    for (int i = 0; &parent->Child(i) != &object; ++i) number += parent->Child(i).Name() == object.Name();
    return UniquePath(*parent) + "/" + object.Name() + (number > 1 ? "#" + std::to_string(number) : "");
}

std::vector<Target> FindTargets(const Survey& survey) {
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events || !events->IsActiveAndEnabled()) return {};
    std::vector<Target> targets;
    std::map<std::string, int> uses;
    for (const Placed& placed : survey) {
        const SceneObject& object = placed.Object();
        const Ref<Control> control = object.Get<Control>();
        // An object that handles the pointer without being a Control stays in; a Control that is
        // not interactable is left out.
        if (!object.Get<PointerHandler>() || (control && !control->interactable)) continue;
        if (const std::optional<Vec2> point = ReachablePoint(survey, placed)) {
            std::string path = UniquePath(object);
            if (const int use = ++uses[path]; use > 1) path += "~" + std::to_string(use);  // Roots of one name.
            targets.push_back({path, TextsOn(survey, object), *point});
        }
    }
    return targets;
}

/// By its path, a text on it, or the end of its path; among equals, the foremost.
Vec2 Locate(const std::string& wanted) {
    const std::vector<Target> targets = FindTargets(Display::Survey());
    // Every target is put to one test before the next is tried, so a control with the text "Play"
    // wins over one in front of it whose path merely ends in "/Play".
    const std::function<bool(const Target&)> tests[]{
        [&](const Target& target) { return target.path == wanted; },
        [&](const Target& target) { return std::ranges::count(target.texts, wanted) > 0; },
        [&](const Target& target) { return target.path.ends_with("/" + wanted); },
    };
    for (const auto& test : tests) {
        const auto found = std::find_if(targets.rbegin(), targets.rend(), test);
        if (found != targets.rend()) return found->position;
    }
    throw std::runtime_error{"no finger can reach a control \"" + wanted + "\""};
}

/// Null without a banner. A control that lies all round it is a backdrop, and is not hidden by it.
Json DescribeBanner(const Survey& survey) {
    const auto& view = game::AdsManager::bannerView;
    if (!view || !view->isActive) return {};
    const Rect banner = view->PixelRect();
    Json hidden = Json::array();
    for (const Placed& placed : survey) {
        const Rect overlap = placed.VisiblePixels().Intersection(banner);
        // A button that is partly under the banner overlaps less than the whole of it and counts.
        // A full-screen panel overlaps exactly the banner and does not, unless it shows a text
        // itself.
        const bool matters = VisibleLabel(placed) || (placed.Object().Get<Control>() && overlap != banner);
        const std::string path = UniquePath(placed.Object());
        if (matters && !overlap.IsEmpty() && path.find("/Banner/Poster/") == std::string::npos) hidden.push_back(path);
    }
    return {{"position", NameOf(view->position)}, {"hides", hidden}};
}

void Observe(Json& answer) {
    // One survey serves the banner, the labels and the controls, so they all describe the same
    // moment.
    const Survey survey = Display::Survey();
    answer["banner"] = DescribeBanner(survey);
    Json& labels = answer["labels"] = Json::array();
    for (const Placed& placed : survey) {
        if (const Label* label = VisibleLabel(placed)) {
            labels.push_back({{"path", UniquePath(placed.Object())}, {"text", label->PlainText()}});
            if (label->Overflows()) labels.back()["overflows"] = true;
        }
    }
    Json& controls = answer["controls"] = Json::array();
    for (const Target& target : FindTargets(survey)) {
        // Only the first text is reported, though Locate accepts any of them. The position is
        // already in whole pixels and can be given back to "tap" as it is.
        controls.push_back({{"path", target.path},
                            {"text", target.texts.empty() ? "" : target.texts.front()},
                            {"x", RoundToInt(target.position.x)},
                            {"y", RoundToInt(target.position.y)}});
    }
}

}  // namespace

void AddScreenCommands(Session& session) {
    session.AddObserver(Observe);
    session.AddCommand("tap", [&](const Arguments& args, Json&) {
        // Two arguments or more are read as a position in pixels, and a single one as the name of
        // a control.
        TapAt(session, args.Count() > 1 ? Vec2{args.Number(0), args.Number(1)} : Locate(args.Text(0)));
    });
    session.AddCommand("type", [&](const Arguments& args, Json&) {
        if (!InputField::Focused()) throw std::runtime_error{"no field has the focus"};
        std::string text = args.Text(0);
        // Puts the words of the line back together with single spaces.
        for (size_t i = 1; i < args.Count(); ++i) text += " " + args.Text(i);
        InputFeed::EnterText(text);
        session.RunFrame();
    });
}

}  // namespace playtest
