#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "tests/support/frames.h"

namespace test {

/// Waits for the network or another thread. The limit only keeps a broken test from hanging: it throws then.
inline void Await(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("What was awaited never happened");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// The same, with the game running.
inline void AwaitInGame(const std::function<bool()>& done) {
    Await([&] { return done() || (RunFrames(), false); });
}

}  // namespace test
