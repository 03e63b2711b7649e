#pragma once

#include "engine/core/math.h"
#include "tools/playtest/session.h"

/// Each adds the commands of one subject, and that subject's share of `look`.
namespace playtest {

void AddTimeCommands(Session& session);

void AddShellCommands(Session& session);

void AddBattleCommands(Session& session);

void AddPlatformCommands(Session& session);

void AddPictureCommands(Session& session);

void AddInputCommands(Session& session);

void AddScreenCommands(Session& session);

void AddCarCommands(Session& session);

void AddEventCommands(Session& session);

void AddSoundCommands(Session& session);

inline constexpr float kSceneTimeout = 30;

/// Runs until that scene is active and its fade is over; throws when that takes longer than `seconds`.
void RunUntilScene(Session& session, const std::string& name, float seconds = kSceneTimeout);

/// Touches the screen and lets go, running the frames that this takes.
void TapAt(Session& session, engine::Vec2 position);

}  // namespace playtest
