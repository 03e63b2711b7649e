#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace game {

/// Takes today's date from a web page's answer, so that the daily reward does not hang on the device's clock alone.
/// Without a page to ask, or an answer, it takes the device's.
class GetRealTimeFromNTPServer : public engine::Component {
public:
    static constexpr std::chrono::local_days kMinimumDate{std::chrono::year{1} / 1 / 1};

    /// The last one created.
    static inline engine::Ref<GetRealTimeFromNTPServer> instance;
    /// Once `date` is set.
    static inline engine::Event<> OnParseDate;

    std::chrono::local_seconds date = kMinimumDate;

    /// Whether the device's calendar shows the same day of the year.
    bool IsCurrenDay() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { StartRoutine(Fetch()); }
    engine::Routine Fetch();
};

}  // namespace game
