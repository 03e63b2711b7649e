#pragma once

#include "game/battle/boards/columns.h"

namespace platform {
struct RoomEvent;
}

namespace game {

/// The table of cars before a battle. It fills line by line and then closes, which starts the countdown; online the
/// master says when. The component stands outside the root, which it switches off.
class ConnectingPlayersPanel : public engine::Component {
public:
    static constexpr float kFirstLineY = -180;  ///< From the top of `_imageRoot`.
    static constexpr float kLinePitch = 50;

    static inline engine::Event<> OnCloseRatingPanel;

    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _okButton;
    engine::Ref<engine::SceneObject> _imageRoot;      ///< Holds a line while it slides in.
    engine::Ref<engine::SceneObject> _verticalPanel;  ///< Holds it afterwards.
    engine::Template _horizontalPanel;
    engine::Color _playerLineColor = engine::kBlack;

    /// Refused while the table fills.
    void ClosePanel();
    /// A tap beside the table, which closes it offline.
    void OnClickFade();
    static void SendRequest();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnEvent(const platform::RoomEvent& event);
    engine::Routine Fill(Standings standings);
    engine::Routine SlideIn(std::shared_ptr<const ButtleCarContainer> car);
    void Sort();

    std::vector<engine::Ref<PanelLine>> _lines;
    bool _isAllColumsShowed = false;
    bool _masterHasStarted = false;
};

}  // namespace game
