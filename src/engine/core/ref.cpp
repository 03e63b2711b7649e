/*
 * Tracks which objects are alive through a generation count for each slot. Ending a life raises
 * the count, which makes older ids stale, and frees the slot for reuse. Nothing here locks the
 * table.
 */
#include "engine/core/ref.h"

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LifeTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
};

/// Never destroyed: static objects of any file may end their lives while the process exits.
LifeTable& Table() {
    static auto* table = new LifeTable;
    return *table;
}

}  // namespace

LifeId Tracked::Acquire() {
    LifeTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
        // Starts at 1 because generation 0 marks an id that is never alive.
        table.generations.push_back(1);
        // Growing the vector may move its storage, and IsAlive reads through this pointer.
        LifeId::_generations = table.generations.data();
    }
    const uint32_t index = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {index, table.generations[index]};
}

void Tracked::EndLife() {
    // The destructor calls this again after an early end; without the test the slot would be freed
    // twice and given to two objects.
    if (!_id.IsAlive()) return;
    LifeTable& table = Table();
    ++table.generations[_id.index];
    table.freeSlots.push_back(_id.index);
}

void EmptyReference::Throw() { throw EmptyReference{}; }

bool EmptyReference::IsDebuggerAttached() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(line.find(':') + 1)) != 0;
    }
    return false;
}

}  // namespace engine
