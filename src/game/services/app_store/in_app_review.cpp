#include "game/services/app_store/in_app_review.h"

#include "game/framework/core/exceptions.h"
#include "game/framework/core/next_frame_call.h"
#include "game/framework/views/warning_panel.h"
#include "game/services/app_store/const_settings.h"
#include "platform/device/phone_plugins.h"

namespace game {

using namespace platform;

void InAppReview::Launch(engine::Handler<> callback) {
    OpenBrowser();
    callback();
}

void InAppReview::OpenBrowser() {
    if (const std::string link = ConstSettings::GetApplicationMarketURL(); link.size() > 1) Device::OpenLink(link);
}

void InAppReviewAndroid::launch() const {
    WarningPanel::ShowPleaseWait();
    const auto listener = [self = *this](std::string_view method, std::int64_t) {
        method == "onFailed" ? self.onFailed() : self.onComplete();
    };
    const auto call = [&] { PhonePlugins::Call("com.rurozodedi.review.AppReviewBridge", "launch", {}, listener); };
    if (!Utils::Try("Launch In-App review failed", call)) onFailed();
}

void InAppReviewAndroid::onFailed() const {
    NextFrameCall::Add(InAppReview::OpenBrowser);
    onComplete();
}

void InAppReviewAndroid::onComplete() const {
    NextFrameCall::Add([] { WarningPanel::Hide(); });
    NextFrameCall::Add(_callback);
}

}  // namespace game
