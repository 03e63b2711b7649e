#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// Templates and data assets by name. An asset is any type; it is made when first asked for and shared from then on.
/// Each type has its own names, and registering a name again replaces what it stood for.
class Resources {
public:
    template <typename T>
    static void Register(std::string name, std::function<std::shared_ptr<T>()> make) {
        Add(typeid(T), std::move(name), [make = std::move(make)]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(make());
        });
    }
    /// Null when there is none.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Find(typeid(T), name));
    }
    /// The names that begin with `prefix`, sorted.
    template <typename T>
    static std::vector<std::string> Names(std::string_view prefix = "") {
        return List(typeid(T), prefix);
    }

    static void RegisterTemplate(std::string name, Template::Builder build);
    /// Empty when there is none.
    static Template FindTemplate(std::string_view name);

    /// Forgets everything. For shutdown.
    static void Clear();

private:
    static void Add(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> make);
    static std::shared_ptr<void> Find(std::type_index type, std::string_view name);
    static std::vector<std::string> List(std::type_index type, std::string_view prefix);
};

}  // namespace engine
