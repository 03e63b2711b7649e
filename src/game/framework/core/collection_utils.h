#pragma once

#include <any>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/framework/core/enum_names.h"

namespace game {
namespace Utils {

/// Shallow copies: the elements are copied, not what they point to.
template <typename T, std::size_t N>
std::array<T, N> CopyArray(const std::array<T, N>& array) {
    return array;
}

template <typename T>
std::vector<T> CopyList(const std::vector<T>& list) {
    return list;
}

template <typename T>
std::vector<T> CopyAndAddToEnd(std::vector<T> list, T element) {
    list.push_back(std::move(element));
    return list;
}

/// An index outside the list gives a plain copy.
template <typename T>
std::vector<T> CopyAndRemoveAt(std::vector<T> list, int index) {
    if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
    return list;
}

template <NamedEnum Enum>
void Add(std::set<std::string>& names, Enum value) {
    names.insert(ToString(value));
}

/// A line for each element, with its position.
template <typename Collection>
std::string EnumerableToString(const Collection& collection) {
    std::string text;
    for (int position = 0; const auto& element : collection) text += fmt::format("{}:\t{}\n", position++, element);
    return text;
}

template <typename T>
std::string ConvertToString(const std::vector<T>& list) {
    return fmt::format("Length = {}\n{}", list.size(), EnumerableToString(list));
}

template <typename Key, typename Value>
std::string ConvertToString(const std::map<Key, Value>& dictionary) {
    std::string text = fmt::format("Length = {}\n", dictionary.size());
    for (const auto& [key, value] : dictionary) text += fmt::format("{}:\t{}\n", key, value);
    return text;
}

}  // namespace Utils

/// Values of any type that one scene leaves for another.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value) { _buffer[key] = std::move(value); }
    static void RemoveVar(const std::string& key) { _buffer.erase(key); }
    /// `fallback` when the key is absent or holds another type.
    template <typename T>
    static T GetVar(const std::string& key, T fallback = {}) {
        const auto found = _buffer.find(key);
        const T* const value = found == _buffer.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : fallback;
    }

private:
    static inline std::map<std::string, std::any> _buffer;
};

}  // namespace game
