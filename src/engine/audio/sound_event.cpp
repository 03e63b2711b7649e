/*
 * One table shared by all events gives each parameter name its id, and SlotOf turns an id back
 * into a position within one event.
 */
#include "engine/audio/sound_event.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// Every parameter name that any event has been asked about, with its id.
ParameterId IdOfName(std::string_view name) {
    static std::map<std::string, ParameterId, std::less<>> ids;
    const auto known = ids.find(name);
    if (known != ids.end()) return known->second;
    // Ids count from 1, which leaves 0 free.
    return ids.emplace(std::string(name), static_cast<ParameterId>(ids.size()) + 1).first->second;
}

}  // namespace

ParameterId SoundEvent::FindParameter(std::string_view parameter) const {
    // A name foreign to this event is turned away before it can enter the table.
    return std::ranges::find(parameters, parameter) == parameters.end() ? 0 : IdOfName(parameter);
}

int SoundEvent::SlotOf(ParameterId id) const {
    if (ids.size() != parameters.size()) {
        ids.clear();
        for (const std::string& parameter : parameters) ids.push_back(IdOfName(parameter));
    }
    const auto found = std::ranges::find(ids, id);
    return id == 0 || found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

}  // namespace engine
