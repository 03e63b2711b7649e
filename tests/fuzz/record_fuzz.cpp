/*
 * Reads arbitrary text as each kind of saved record and as the player's progress. Input may be
 * refused, but whatever is accepted must survive being written and read once more. A failure there
 * ends the run, either as an uncaught exception or by an abort.
 */
#include <nlohmann/json.hpp>

#include "game/battle/statistics/buttle_car_container.h"
#include "game/game_shell/data/player_data_storage.h"
#include "game/game_shell/data/record_file.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/paint/skin_holder.h"
#include "game/garage/upgrades/pump_up_progress.h"
#include "game/vehicle/data/car_settings.h"

using namespace game;
using Json = nlohmann::ordered_json;

namespace {

/// A record is refused with an exception, which sets its file aside, or else it can be written and read again.
template <typename Record>
void Read(const std::string& stored) {
    Record record{};
    try {
        from_json(RecordFile::Parse(stored), record);
    } catch (const std::exception&) {
        return;
    }
    // This is outside the try block on purpose: a record that was accepted but cannot be read back
    // lets the exception escape.
    from_json(Json(record), record);
}

template <typename... Records>
struct Kinds {
    static void ReadAsEach(const std::string& stored) { (Read<Records>(stored), ...); }
    // Gives one default record of each kind in JSON, and the serialized default progress as the
    // last sample.
    static std::vector<std::string> Samples() { return {Json(Records{}).dump()..., PlayerData_Storage{}.Serialize()}; }
};

using EveryRecord = Kinds<ButtleCarContainer, CarSettings, CarsBuyHolder, PumpUpProgress, TexturePriceHolder>;

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Now and then starts again from a sound record.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static const std::vector<std::string> samples = EveryRecord::Samples();
    const std::size_t sample = seed % 512;
    // There are six samples, so 6 of 512 seeds start afresh and the others mutate what is there.
    if (sample >= samples.size()) return LLVMFuzzerMutate(data, size, maxSize);
    return samples[sample].copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    EveryRecord::ReadAsEach(bytes);
    if (const auto progress = PlayerData_Storage::Deserialize(bytes)) {
        // Deserialize reports refusal by an empty result, not an exception, so the second reading
        // is checked by hand.
        if (!PlayerData_Storage::Deserialize(progress->Serialize())) std::abort();
    }
    return 0;
}
