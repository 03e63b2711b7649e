#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/localization/language.h"

namespace game {

struct MessageContent {
    Language language = Language::English;
    std::string title;
    std::string body;
};

/// Keeps one reminder of the game on the phone, which each start and each change of language moves on.
class NotificationBuilder final : public engine::Component {
public:
    static constexpr const char* ANDROID_ID_KEY = "android_notification_id";
    static constexpr const char* ANDROID_CHANEL_ID = "vantor_notifications";

    // Set by the template.
    int hours = 0;
    int minutes = 0;
    bool repeating = false;
    std::vector<MessageContent> localizationTexts;  ///< The first stands in for any that is missing.

private:
    void OnStart() override;
    engine::Routine AskPermission();
    void Schedule() const;
    const MessageContent& CurrentText() const;
};

}  // namespace game
