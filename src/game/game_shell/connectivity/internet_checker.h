#pragma once

#include "engine/scene/component.h"

namespace game {

/// Asks a public web page and then the bundle server, once, and says which of them answered. One whose address
/// is not set is not asked, and does not count as failed.
class InternetChecker : public engine::Component {
public:
    engine::Event<> OnInternetConnectionFailed;
    engine::Event<> OnServerConnectionFailed;
    engine::Event<> OnConectionDone;

    bool IsInternetAvilable = false;
    bool IsServerAvilable = false;

private:
    void OnStart() override { StartRoutine(Probe()); }
    engine::Routine Probe();
};

}  // namespace game
