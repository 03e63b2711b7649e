/*
 * Tools that a developer triggers by hand: comparing size reports, placing copies of a template
 * and hiding the UI. Comparing parses both reports into lines first, then looks up names from one
 * in the other.
 */
#include "game/game_shell/helpers/developer_scripts.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/vehicle/hud/car_state_ui.h"

namespace game {

using namespace engine;

namespace {

struct ReportLine {
    float size;
    std::string name;
};

std::vector<ReportLine> ReadReport(std::string_view report) {
    std::vector<ReportLine> lines;
    for (const std::string& line : Split(report, '\n')) {
        const std::vector<std::string> parts = Split(line, '%');
        // Lines without a percent sign, such as headings or blanks, are left out.
        if (parts.size() < 2) continue;
        // A unit that is missing gives npos, the largest value, so min picks the one present.
        // "12.5 mb 3.1% name" gives the size 12.5 and the name " name", with its leading space.
        const size_t unit = std::min(parts[0].find(" mb"), parts[0].find(" kb"));
        lines.push_back({ParseNumber<float>(parts[0].substr(0, unit)).value_or(0), parts[1]});
    }
    return lines;
}

void Flip(SceneObject& object) { object.SetActive(!object.IsActiveInHierarchy()); }

}  // namespace

void StrCompare::Compare() {
    const std::vector<ReportLine> other = ReadReport(str1);
    // Both outputs start afresh, so comparing again does not add to the last run.
    result.clear();
    sizeFloat = 0;
    for (const auto& [size, name] : ReadReport(str0)) {
        sizeFloat += size;
        if (std::ranges::count(other, name, &ReportLine::name) == 0) result.push_back(name);
    }
}

void PasteToPos::Paste() const {
    for (const Ref<SceneObject>& place : _obj) {
        _prefab.Instantiate(place->Position(), place->Rotation()).SetLocalScale(place->LocalScale());
    }
}

void CreateTenSceneObjects::Create() const {
    for (int i = 0; i < 10; ++i) {
        const Vec3 hsv{Random::Value(), Random::Value(), Random::Value()};
        myPrefab.Instantiate({2 * i, 0, 0}).Get<MeshRenderer>()->overrides.color = Color::FromHsv(hsv.x, hsv.y, hsv.z);
    }
}

void DebugHideUI::ToogleUI() {
    for (const Ref<SceneObject>& element : uiElements) Flip(*element);
    // Looked up when the reference is empty and then kept for later toggles.
    if (!carStateUI) carStateUI = World::FindFirst<CarStateUI>();
    if (carStateUI) Flip(carStateUI->Object());
}

}  // namespace game
