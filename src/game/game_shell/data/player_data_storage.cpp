/*
 * Writes and reads the record as bytes from one list of members, which both directions walk.
 * Serialize visits the list and lets Writer append each name, type letter and value. Deserialize
 * checks the class name, takes as many members as the count says through Reader, and matches each
 * by name, so their order in the bytes is free. Reader reports bad input by throwing
 * std::out_of_range, which Deserialize turns into an empty result.
 */
#include "game/game_shell/data/player_data_storage.h"

#include <stdexcept>
#include <variant>

namespace game {
namespace {

constexpr std::string_view kClassName = "PlayerData_Storage";
constexpr std::string_view kTypeLetters = "iba";  ///< In the order of Value's alternatives.

using Value = std::variant<int32_t, bool, std::vector<bool>>;

// A member added here is both written and read; its type must be an alternative of Value.
template <typename Record, typename Visit>
void ForEachMember(Record& record, Visit visit) {
    visit("currentCar", record.currentCar);
    visit("money", record.money);
    visit("TotalScore", record.TotalScore);
    visit("carsUnlocked", record.carsUnlocked);
    visit("roundFlag", record.roundFlag);
    visit("round", record.round);
    visit("level", record.level);
}

struct Writer {
    std::string bytes;

    void Put(bool flag) { bytes += static_cast<char>(flag); }
    void Put(int32_t number) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }
    template <std::ranges::range Bytes>
    void Put(const Bytes& run) {
        // Each element takes one byte, flags too: {true, false} becomes 02 00 00 00 01 00.
        Put(static_cast<int32_t>(run.size()));
        bytes.append(run.begin(), run.end());
    }
};

/// Throws when the bytes run out.
struct Reader {
    std::string_view rest;

    std::string_view Take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        // The substr above shortens quietly at the end, but this one throws when count exceeds
        // what is left.
        rest = rest.substr(count);
        return taken;
    }
    int32_t Number() {
        uint32_t number = 0;
        for (int shift = 0; const unsigned char byte : Take(4)) {
            number |= uint32_t{byte} << shift;
            shift += 8;
        }
        return static_cast<int32_t>(number);
    }
    // A negative length turns into a huge one, which Take refuses.
    std::string_view Run() { return Take(static_cast<uint32_t>(Number())); }
    Value AnyValue() {
        const size_t type = kTypeLetters.find(Take(1));
        if (type == 0) return Number();
        if (type == 1) return Take(1)[0] != 0;
        if (type != 2) throw std::out_of_range{"no such type"};
        const std::string_view flags = Run();
        return std::vector<bool>(flags.begin(), flags.end());
    }
};

}  // namespace

std::string PlayerData_Storage::Serialize() const {
    int32_t count = 0;
    Writer members;
    ForEachMember(*this, [&](std::string_view name, const auto& value) {
        members.Put(name);
        members.bytes += kTypeLetters[Value{value}.index()];
        members.Put(value);
        ++count;
    });
    Writer head;
    head.Put(kClassName);
    head.Put(count);
    return head.bytes + members.bytes;
}

std::optional<PlayerData_Storage> PlayerData_Storage::Deserialize(std::string_view bytes) try {
    Reader reader{bytes};
    if (reader.Run() != kClassName) return std::nullopt;
    PlayerData_Storage record{.carsUnlocked = {}};
    for (int32_t left = reader.Number(); left > 0; --left) {
        const std::string_view stored = reader.Run();
        // The value is taken before its name is matched, so an unknown member still moves the
        // reader on to the next.
        const Value value = reader.AnyValue();
        ForEachMember(record, [&]<typename T>(std::string_view name, T& member) {
            // A value of another type leaves the member as it was; of two with the same name, the
            // later wins.
            if (name == stored && std::holds_alternative<T>(value)) member = std::get<T>(value);
        });
    }
    return record;
} catch (const std::out_of_range&) {
    return std::nullopt;
}

}  // namespace game
