/*
 * Keeps one shelf of names per type, each name holding a maker and, once it has been asked for,
 * the asset. Registering only stores the maker; the first lookup runs it and keeps the result for
 * later callers.
 */
#include "engine/scene/resources.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
};

std::map<std::type_index, std::map<std::string, Entry, std::less<>>> shelves;

}  // namespace

void Resources::RegisterTemplate(std::string name, Template::Builder build) {
    auto made = std::make_shared<Template>(name, std::move(build));
    Register<Template>(std::move(name), [made] { return made; });
}

Template Resources::FindTemplate(std::string_view name) {
    const std::shared_ptr<Template> found = Load<Template>(name);
    return found ? *found : Template{};
}

void Resources::Clear() { shelves.clear(); }

void Resources::Add(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> make) {
    // The fresh Entry has no asset, so a name registered again is made anew at its next lookup,
    // while holders of the old asset keep theirs.
    shelves[type].insert_or_assign(std::move(name), Entry{std::move(make)});
}

std::shared_ptr<void> Resources::Find(std::type_index type, std::string_view name) {
    auto& shelf = shelves[type];
    const auto found = shelf.find(name);
    if (found == shelf.end()) return nullptr;
    Entry& entry = found->second;
    // A maker that returned null is asked again next time.
    if (!entry.asset) entry.asset = entry.make();
    return entry.asset;
}

std::vector<std::string> Resources::List(std::type_index type, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : shelves[type]) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace engine
