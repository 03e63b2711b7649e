#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

/// Lists as JSON: the list is wrapped in an object whose one member "Items" holds it, as the records keep lists.
/// Beside T stand `to_json` and `from_json` for `nlohmann::ordered_json`.
class JsonHelper {
public:
    template <typename T>
    struct Wrapper {
        std::vector<T> Items;
    };

    static constexpr const char* kItems = "Items";
    static constexpr int kPrettyIndent = 4;

    /// The list of the wrapper in `json`. Throws for text that is no wrapper, or an item that is no T.
    template <typename T>
    static std::vector<T> FromJson(std::string_view json) {
        const nlohmann::ordered_json wrapper = nlohmann::ordered_json::parse(json);
        Wrapper<T> read;
        for (const nlohmann::ordered_json& item : wrapper.at(kItems)) from_json(item, read.Items.emplace_back());
        return read.Items;
    }

    template <typename T>
    static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }
    /// Pretty-printed, one member to a line.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const T& item : array) to_json(items.emplace_back(), item);
        return nlohmann::ordered_json::object({{kItems, std::move(items)}})
            .dump(prettyPrint ? kPrettyIndent : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};

}  // namespace game
