#pragma once

#include <gtest/gtest.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "tests/support/temp_folder.h"

namespace test {

/// For tests of code that stores things: a fresh data folder with its preferences open.
class WithDataFolder : public testing::Test {
protected:
    WithDataFolder() {
        platform::DataFolder::Open(folder.Path());
        ReopenPreferences();
    }
    ~WithDataFolder() override { platform::Preferences::Close(); }

    /// As a restart would.
    void ReopenPreferences() { platform::Preferences::Open(folder / "preferences.db"); }

    TempFolder folder;
};

}  // namespace test
