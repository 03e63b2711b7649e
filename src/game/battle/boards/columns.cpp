/*
 * Lays out and fills the rows of the battle's tables. The mode picks a deciding label, which moves
 * to the end of its row, and the other labels are shown or hidden to suit. A header and the lines
 * below it must choose alike, or captions and numbers stop lining up. PanelLine keeps a shared car
 * record and copies it into its labels on UpdateUI, so a later change to the record shows only
 * after another call.
 */
#include "game/battle/boards/columns.h"

#include "engine/core/log.h"
#include "game/battle/awards/rate_panel_loader.h"
#include "game/framework/localization/localization_manager.h"
#include "game/game_shell/save_manager.h"

namespace game {

using namespace engine;
using enum CompetitionType;

void Column::FillMainColumns(Ref<ui::Label> race) {
    _mainColumn = {{TillNumberKills, _killsText},  {FirstReachTarget, race},      {DeathMatch, _killsText},
                   {CollectItems, _raceIndexText}, {TillNumberScore, _scoreText}, {Time, _scoreText}};
}

void Column::ChooseMainColumn(CompetitionType type) {
    // Filled on first use, since a virtual call from the constructor would not reach the
    // subclass's choice of labels.
    if (_mainColumn.empty()) FillMainColumnsList();
    const auto main = std::ranges::find(_mainColumn, type, &decltype(_mainColumn)::value_type::first);
    mainText = main == _mainColumn.end() ? _scoreText : main->second;
    mainText->Object().SetAsLastSibling();
    // Compares labels, not modes: in FirstReachTarget the race index shows in the results, but not
    // in a running table, where the score decides.
    _raceIndexText->Object().SetActive(mainText == _raceIndexText);
}

void Column::CustomizeColumn(CompetitionType type) {
    ChooseMainColumn(type);
    _scoreText->Object().SetActive(type != DeathMatch);
    _killsText->Object().SetActive(type != CollectItems);
    _deadText->Object().SetActive(type == DeathMatch);
}

void Header::CustomizeColumn(CompetitionType type) {
    // The base goes first, because it sets the mainText that the plate is built around.
    Column::CustomizeColumn(type);
    SetColoredMainColumn();
}

// The plate becomes a sibling of the caption and then its parent. Call this once per header, as
// each call adds another plate.
void Header::SetColoredMainColumn() {
    SceneObject& caption = mainText->Object();
    SceneObject& plate = caption.Parent()->AddChild("MainColumn");
    const Vec2 size = ui::Box::Of(caption).Size();
    ui::Box::Of(plate).SetSize(size);
    auto& image = plate.Add<ui::Image>();
    image.color = _yellow;
    // A caption 40 high gets corners of radius 10.
    image.cornerRadius = size.y / 4;

    caption.SetParent(plate, false);
    ui::Box::Of(caption).Pin(ui::kCenter, {}, size);
    mainText->color = kWhite;
}

void HeaderStatistic::OnStart() { CustomizeColumn(SaveManager::CompetitionType); }

void HeaderStatistic::CustomizeColumn(CompetitionType type) {
    Log::Info("{}", ToString(type));
    _raceIndexText->SetText(LocalizationManager::GetString(type == CollectItems ? "ITEMS" : "TOP"));
    ChooseMainColumn(type);
    SetColoredMainColumn();
}

PanelLine& PanelLine::Create(const Template& prefab, SceneObject& parent, std::shared_ptr<const ButtleCarContainer> car,
                             Color playerColor) {
    PanelLine& line = *prefab.Instantiate(parent).Get<PanelLine>();
    // The car has to be set before PlayerLine is asked, which is false for a row without one.
    line.SetContainer(std::move(car));
    if (line.PlayerLine()) line.SetColor(playerColor);
    return line;
}

void PanelLine::SetContainer(std::shared_ptr<const ButtleCarContainer> container) {
    _container = std::move(container);
    UpdateUI();
}

void PanelLine::SetColor(Color color) { Object().Get<ui::Image>()->color = color; }

void PanelLine::UpdateUI() {
    if (!_container) return;
    const ButtleCarContainer& car = *_container;
    _indexText->SetText(std::to_string(car._index));
    _nameText->SetText(car._name);
    _scoreText->SetText(std::to_string(car._score));
    _killsText->SetText(std::to_string(car._kills));
    _deadText->SetText(car._dead ? LocalizationManager::GetString("KILLED") : "");
    _raceIndexText->SetText(std::to_string(car._raceIndex));

    // Ranks 1 to 3 get a sprite, drawn in white so that it keeps its own colours. Rank 4 and below
    // have none, and the image shows as plain _nonSpriteColor.
    _imageNumber->sprite = car._index == 1   ? _firstPlace
                           : car._index == 2 ? _secondPlace
                           : car._index == 3 ? _thirdPlace
                                             : nullptr;
    _imageNumber->color = _imageNumber->sprite ? kWhite : _nonSpriteColor;
}

void ConnectedPlayerLine::CustomizeColumn(CompetitionType) {
    for (const Ref<ui::Label>& label : {_scoreText, _deadText, _killsText}) label->Object().SetActive(false);
}

void StatisticPanelLine::OnEnable() {
    Listen(RatePanelLoader::OnDisableLine, [this] { Object().SetActive(PlayerLine()); });
}

void StatisticPanelLine::OnStart() { CustomizeColumn(SaveManager::CompetitionType); }

void StatisticPanelLine::UpdateUI() {
    PanelLine::UpdateUI();
    const ButtleCarContainer& car = Container();
    _damageDealt->SetText(std::to_string(car._dealtDamage));
    _damageReceived->SetText(std::to_string(car._receivedDamage));
    _deaths->SetText(std::to_string(car._deaths));
    // One decimal place: 12.34 becomes 12.3.
    _distance->SetText(fmt::format("{:.1f}", car._distance));
}

}  // namespace game
