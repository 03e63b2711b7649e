/*
 * Serves typed remote values through one shared service, chosen on first use. On phones
 * ConfigService fetches the values in a coroutine, and elsewhere InvalidService stands in without
 * any. The typed getters parse the text from GetString and throw on failure, and the static
 * getters turn such an exception into the caller's default unless asked to pass it on.
 */
#include "game/services/analytics/remote_config.h"

#include <nlohmann/json.hpp>

#include "game/framework/core/coroutine_handler.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "platform/analytics/remote_values.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;
using platform::RemoteValues;

namespace {

std::out_of_range KeyNotFound(const std::string& key) { return std::out_of_range("There is no remote value " + key); }

class InvalidService : public RemoteConfig::IService {
    std::string identifier() const override { return "RemoteConfig update"; }
    // Done from the start, so nobody waits for a fetch that will not come; each lookup throws,
    // which gives callers their default.
    bool isDone() const override { return true; }
    std::string GetString(const std::string& key) const override { throw KeyNotFound(key); }
};

class ConfigService : public RemoteConfig::IService {
public:
    // The coroutine goes on using this object after the constructor returns, so the object must
    // outlive the fetch; RemoteConfig::service holds it.
    ConfigService() { CoroutineHandler::Start(Fetch()); }

private:
    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }

    std::string GetString(const std::string& key) const override {
        const auto value = RemoteValues::Find(key);
        return value ? *value : throw KeyNotFound(key);
    }

    Routine Fetch() {
        RemoteValues::Fetch();
        while (RemoteValues::IsFetching()) co_await NextFrame();
        // Set whatever the fetch brought, so a failed one does not hold up those who wait.
        _isDone = true;
        // In this extra frame isDone is already true, so a callback given to Update runs at once,
        // while those added earlier wait for the raise.
        co_await NextFrame();
        OnUpdated.Raise();
        // The event is raised once, so the handlers and whatever they hold can be let go.
        OnUpdated.Clear();
    }

    bool _isDone = false;
};

template <class Value>
Value Get(Value (RemoteConfig::IService::*getter)(const std::string&) const, const std::string& key, Value defaultValue,
          bool throwOnNotFound) {
    try {
        return std::invoke(getter, RemoteConfig::GetService(), key);
    } catch (const std::exception&) {
        // A missing key, a value of the wrong kind and broken JSON all arrive here as exceptions;
        // a bare throw passes on the original type.
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

}  // namespace

// For a text that is no int, value() throws, which the static getter answers with the default.
int RemoteConfig::IService::GetInt(const std::string& key) const { return ParseNumber<int>(GetString(key)).value(); }

bool RemoteConfig::IService::GetBool(const std::string& key) const {
    // Case does not matter: "TRUE" and "1" are true, "False" and "0" are false, and "yes" throws.
    const std::string text = ToLower(GetString(key));
    if (text == "true" || text == "1") return true;
    return text == "false" || text == "0" ? false
                                          : throw std::invalid_argument("The remote value " + key + " is no flag");
}

RemoteConfig::Dictionary RemoteConfig::IService::GetDictionary(const std::string& key) const {
    Dictionary dictionary;
    for (const auto& [name, value] : nlohmann::json::parse(GetString(key)).get<nlohmann::json::object_t>()) {
        // dump would put quotes round a string, so strings are taken out directly: {"a":"x","b":3}
        // gives x and 3.
        dictionary[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return dictionary;
}

Routine RemoteConfig::IService::GetEnumerator() {
    while (!isDone()) co_await NextFrame();
}

const std::shared_ptr<RemoteConfig::IService>& RemoteConfig::GetService() {
    if (!service && platform::Device::IsPhone()) service = std::make_shared<ConfigService>();
    if (!service) service = std::make_shared<InvalidService>();
    return service;
}

void RemoteConfig::Update(Handler<> callback) {
    // GetService comes first because it creates the service when there is none; only then may the
    // service pointer be used.
    GetService()->isDone() ? callback() : service->OnUpdated.Add(std::move(callback));
}

// The loader is given the same shared object that the getters use, and its Dispose does nothing,
// so the values remain available after the transition.
void RemoteConfig::UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(GetService()); }

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
    return Get(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Get(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Get(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key, Dictionary defaultValue,
                                                     bool throwOnNotFound) {
    return Get(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace game
