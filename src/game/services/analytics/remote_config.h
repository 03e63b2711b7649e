#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/framework/scenes/loadable.h"

namespace game {

/// Typed values that can be changed without a new version of the game. Only phones have any.
class RemoteConfig {
public:
    /// A text as it is, and any other value as JSON.
    using Dictionary = std::map<std::string, std::string>;

    /// It is done once its first fetch has ended, well or badly. The getters throw for a key that it lacks, and for a
    /// value of another kind.
    class IService : public ILoadable {
    public:
        /// Raised once, in the frame after that.
        engine::Event<> OnUpdated;

        virtual std::string GetString(const std::string& key) const = 0;
        int GetInt(const std::string& key) const;
        bool GetBool(const std::string& key) const;
        Dictionary GetDictionary(const std::string& key) const;

        float progress() const override { return isDone() ? 1 : 0; }
        engine::Routine GetEnumerator() override;
        void Dispose() override {}
    };

    /// Made on first use, which also starts its fetch.
    static const std::shared_ptr<IService>& GetService();
    static bool IsUpdated() { return service && service->isDone(); }
    /// Calls back after the first fetch, or at once when that is over.
    static void Update(engine::Handler<> callback);
    /// The next scene transition waits for the first fetch.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, std::string defaultValue = "", bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
    static Dictionary GetDictionary(const std::string& key, Dictionary defaultValue = {}, bool throwOnNotFound = false);

private:
    static inline std::shared_ptr<IService> service;
};

}  // namespace game
