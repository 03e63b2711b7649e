#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/analytics/analytics_service.h"

namespace platform {
struct BoardImpression;
}

namespace game {

/// From the settings under `attribution`.
struct AttributionSettings {
    std::string androidKey;
    std::string iOSKey;
    bool limitUserTracking = false;
    bool isIrldEnabled = false;  ///< Every advert's impression is passed on too.
    std::string appStoreType;
    bool IsConsentRequired = false;  ///< Learnt from the advert service.

    static AttributionSettings& Instance();
};

/// Starts install attribution once the advert service has started, and connects again whenever the player comes back.
class AttributionProvider {
public:
    static inline engine::Event<> OnInitialized;

    /// Start-up entry.
    static void Init();
    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, int value);
    /// The opt-in value: 2 when the player has refused consent, and otherwise 1.
    static int consentProvider();

    static platform::AttributionService& Service();
};

/// Reports what the advert boards earn to attribution and to analytics.
class InGameAdImpressionForwarder : public engine::Component {
private:
    void OnStart() override;
    void SendToAttribution(const platform::BoardImpression& impression);
    void SendToAnalytics(const platform::BoardImpression& impression);
};

}  // namespace game
