/*
 * Keeps small pieces of progress in preferences. The claimed day, opened days and level are read
 * from there at each call, while points, sprite, scene and the open flag also have a copy in a
 * field, which their setters update together with the stored value.
 */
#include "game/game_shell/storage.h"

#include "platform/device/calendar.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

namespace {

constexpr std::string_view kClaimedDayKey = "Today";
constexpr std::string_view kOpenedDaysKey = "CarOpen";
constexpr std::string_view kLevelKey = "LastLevel";

}  // namespace

// Counts from 1 on the first of January, so the first of February is 31 + 1 = 32. The time of day
// is dropped first, and leap years follow from the calendar.
int DayOfYear(std::chrono::local_seconds time) {
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    return static_cast<int>((day - local_days{year_month_day{day}.year() / January / 1}).count()) + 1;
}

// With nothing stored this answers yesterday's number, so today does not look claimed. On the
// first of January that is 0, which is no real day.
int Storage::DayofYear() { return Preferences::GetInt(kClaimedDayKey, DayOfYear(platform::Calendar::LocalNow()) - 1); }

void Storage::SetDayofYear(int day) { Preferences::SetInt(kClaimedDayKey, day); }

int Storage::CanOpenCar() { return Preferences::GetInt(kOpenedDaysKey); }

void Storage::SetCanOpenCar(int days) { Preferences::SetInt(kOpenedDaysKey, days); }

int Storage::Level() {
    // The first read stores 0, so the key exists from then on.
    if (!Preferences::Has(kLevelKey)) SetLevel(0);
    return Preferences::GetInt(kLevelKey);
}

void Storage::SetLevel(int level) { Preferences::SetInt(kLevelKey, level); }

// The inner assignment gives the field and the preference the same value; the three setters below
// work alike.
void Storage::SetPoints(int points) { Preferences::SetInt("Points", _points = points); }

void Storage::SetGiftCarSprite(int sprite) { Preferences::SetInt("Sprite", _giftCarSprite = sprite); }

void Storage::SetSceneLevel(Scenes scene) { Preferences::SetString("GoToScene", ToString(_sceneLevel = scene)); }

void Storage::SetLevelIsOpen(bool open) { Preferences::SetInt("LevelOpen", _levelIsOpen = open); }

}  // namespace game
