/*
 * Builds the tables that compare the cars: the small live board, the full standings, the table
 * before the start and the results. Cells makes the labels of one row and stores them in the
 * fields of the game component on that row, and the same calls serve headers and lines, so the
 * columns match. The boards do not get finished lines but a template, a name with a builder that
 * fills in an object when a line is made. A row must have its size and its component before its
 * cells are added, because the cells read both.
 */
#include "content/screens/level/boards.h"

#include "game/battle/boards/rating_panel.h"
#include "game/battle/boards/small_rating_panel.h"
#include "game/battle/game_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float kLineHeight = 66;
constexpr float kFigureWidth = 150;
constexpr Color kMainColumnColor = Color::Hex(0xB86F0A);

/// Fills a row with cells: captions in a header, and figures in a car's line.
class Cells {
public:
    Cells(Node row, bool captions) : _row(row), _captions(captions) { MakeRow(row, 8).Pad({10, 0}); }

    // Cells take their size from the row, so the row needs its height first. At a height of 66 a
    // figure is written at about 34 in a cell 66 high, and a caption at 22 in a cell 58 high. A
    // figure's cell ignores the caption and starts empty, so callers may pass one either way.
    Widget<ui::Label> Add(std::string name, Words caption, float width = kFigureWidth) const {
        const float height = _row.Area().Size().y;
        if (!_captions) return AddHeading(_row, std::move(name), "", height * 0.52f).Size(width, height);
        return AddText(_row, std::move(name), std::move(caption), 22).Size(width, height - 8).Wrapped().Tint(kMuted);
    }

    // Only the name stretches, taking the width that the fixed cells leave.
    void AddIdentity(Column& column) const {
        column._indexText = Add("Rank", "#", 56);
        column._nameText = Add("Name", AliasNames::NAME).Flex().Align(kMidLeft);
    }

    /// The race index counts gifts on the live boards; the results header names it for the mode itself.
    void AddFigures(Column& column, Words raceIndexCaption = AliasNames::ITEMS) const {
        // A header gets this cell too, as wide as in the lines, or the captions after it would
        // shift against their figures.
        column._deadText = Add("Dead", "").Tint(kDanger);
        // Hidden in headers and lines alike, so a mode that uses the column has to show it in
        // both.
        column._raceIndexText = Add("RaceIndex", std::move(raceIndexCaption)).Hidden();
        column._killsText = Add("Kills", AliasNames::KILLS);
        column._scoreText = Add("Score", AliasNames::SCORE);
    }

    // A template because the statistics fields belong to two types, the header's and the line's.
    // Either must also pass as a Column for the shared cells.
    template <typename Row>
    void AddStatistics(Row& row) const {
        AddIdentity(row);
        row._damageDealt = Add("Dealt", AliasNames::Damage_Dealt);
        row._damageReceived = Add("Received", AliasNames::Damage_Received);
        row._distance = Add("Distance", AliasNames::Distance);
        row._deaths = Add("Deaths", AliasNames::Deaths);
        AddFigures(row, "");
        // The cell is still made, so that the field is set, and then switched off: the results
        // have a count of deaths instead.
        row._deadText->Object().SetActive(false);
    }

private:
    Node _row;
    bool _captions;
};

/// A striped line whose first cell holds the medal.
template <typename Line>
Line& MakeLine(Node root, Vec2 size) {
    auto& stripe = root.Size(size.x, size.y).Add<ui::Image>();
    stripe.color = kStripe;
    stripe.cornerRadius = size.y / 5;

    auto& line = root.Add<Line>();
    line._imageNumber = AddPicture(root, "Medal").Size(size.y * 0.8f, size.y * 0.8f);
    line._firstPlace = SpriteOf(Icon::GoldMedal);
    line._secondPlace = SpriteOf(Icon::SilverMedal);
    line._thirdPlace = SpriteOf(Icon::BronzeMedal);
    line._nonSpriteColor = kClear;
    return line;
}

template <typename Captions>
Captions& AddHeader(Node column) {
    const Node row = AddNode(column, "Header").Height(kLineHeight);
    // An empty node as wide as the medal in a line, which keeps each caption above its figures.
    AddNode(row, "Medal").Size(kLineHeight * 0.8f, 1);
    auto& header = row.Add<Captions>();
    header._yellow = kMainColumnColor;
    return header;
}

// The component must already stand on the row itself, because the row is found through it.
void AddPlainCells(Column& column, bool captions) {
    const Cells cells{column.Object(), captions};
    cells.AddIdentity(column);
    cells.AddFigures(column);
}

void BuildSmallLine(SceneObject& object) {
    const Node root = Node(object).Size(270, 48);
    auto& line = root.Add<SmallRatingPanelLine>();
    line._backPanels = {AddShape(root, "Back", kPanel.WithAlpha(0.66f), 12)};
    // The car, from 12 to 108, and the sign for a lost connection, from 42 to 78, share the centre
    // 60, so the sign lies in the middle of the car.
    line._carIcons = {AddPicture(root, "Car").Size(96, 32).At(kTopLeft, {12, -3})};
    line._healthBar = FillOf(AddBar(root, "Health", kGood).Size(96, 7).At(kBottomLeft, {12, 4})).Fill();
    line._buttleIcon = AddPicture(root, "Kind").Size(28, 28).At(kMidLeft, {124, 0});
    line._score = AddHeading(root, "Number", "", 30).Size(104, 44).At(kMidRight, {-10, 0}).Align(kMidRight);
    line._disconnected = AddIcon(root, Icon::NoNetwork, 36, "Gone").At(kMidLeft, {42, 0}).Tint(kDanger).Hidden();
}

}  // namespace

Node AddSmallBoard(Node screen, Node parent) {
    // Eight lines of 48 with gaps of 5 take 419 of the 430; a ninth would need 472.
    const auto lines = AddColumn(parent, "Board", 5).Size(270, 430);
    auto& board = screen.Add<SmallRatingPanel>();
    board._verticalPanel = lines;
    board._horizontalPanel = {"Line", BuildSmallLine};
    board._playerLineColor = kOwnLineColor;
    board._spriteKills = SpriteOf(Icon::Skull);
    board._spriteScore = SpriteOf(Icon::Star);
    return lines;
}

Node AddStandings(Node screen, Node buttonParent) {
    const Dialog dialog = AddDialog(screen, "Standings", AliasNames::leader_board, {1180, 860});
    auto& table = screen.Add<RatingPanel>();
    table._root = dialog.root.Hidden();
    table._header = AddHeader<Header>(dialog.body);
    AddPlainCells(*table._header, true);
    table._verticalPanel = AddColumn(dialog.body, "Lines", 6).Flex();
    table._horizontalPanel = {
        "Line", [](SceneObject& root) { AddPlainCells(MakeLine<PanelLine>(root, {1100, kLineHeight}), false); }};
    table._playerLineColor = kOwnLineColor;

    // The cross and the end of the battle close the table the same way, so it does not stay open
    // over the end panel.
    dialog.close.OnClick(&table, &RatingPanel::ClosePanel);
    GameController::OnEndBattle.Add(&table, &RatingPanel::ClosePanel);
    // The handler keeps its own copy of the root's handle, as the locals here are gone by the time
    // of a click.
    return AddIconButton(buttonParent, "OpenStandings", Icon::Trophy, Tone::Glass, 84).OnClick([root = table._root] {
        root->SetActive(true);
    });
}

Template StartLineTemplate(Vec2 size) {
    // The size is captured by value, because the builder runs after this function has returned.
    return {"Line", [size](SceneObject& root) {
                AddPlainCells(MakeLine<ConnectedPlayerLine>(root, size), false);
                Node(root).At(kTop);
            }};
}

void AddResultsHeader(Node column) {
    auto& header = AddHeader<HeaderStatistic>(column);
    Cells{header.Object(), true}.AddStatistics(header);
}

Template ResultLineTemplate() {
    return {"Line", [](SceneObject& root) {
                // The figures are seven cells of 150, or 1050 of the 1500, with the race index
                // counted though it starts hidden. The rest goes to the medal, the rank, the gaps
                // and the name.
                auto& line = MakeLine<StatisticPanelLine>(root, {1500, kLineHeight});
                Cells{root, false}.AddStatistics(line);
            }};
}

}  // namespace content
