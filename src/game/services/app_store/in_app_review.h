#pragma once

#include "engine/core/handler.h"

namespace game {

/// Asks the player for a rating, on the game's store page.
class InAppReview {
public:
    static void Launch(engine::Handler<> callback = {});
    /// Nothing opens where there is no store.
    static void OpenBrowser();
};

/// Asks through the phone's review plugin instead, and falls back on the store page.
class InAppReviewAndroid {
public:
    explicit InAppReviewAndroid(engine::Handler<> callback) : _callback(std::move(callback)) {}

    void launch() const;
    void onFailed() const;
    void onComplete() const;

private:
    engine::Handler<> _callback;
};

}  // namespace game
