/*
 * Plays a movie as a component: `OnFrame` decodes as many frames as the elapsed time calls for,
 * and `Draw` turns the latest one into a texture and lays it over the background. The two meet in
 * `_hasNewPicture`, so a picture is converted at most once.
 */
#include "platform/device/movie_player.h"

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace platform {

using namespace engine;

namespace {

void AddCentred(DrawList& list, Vec2 size, const OverlayStyle& style, Color color) {
    const auto corner = [&](Vec2 uv) {
        return OverlayVertex{Vec2(Screen::Size()) / 2.f + size * (uv - 0.5f), uv, color};
    };
    list.AddQuad(style, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace

Ref<MoviePlayer> MoviePlayer::Play(const std::filesystem::path& file, Color background) {
    // A missing file is passed on as empty bytes, so both failures end in the one error below.
    auto movie = Movie::Open(ReadFile(Assets::Folder() / file).value_or(""));
    if (!movie) {
        Log::Error("Cannot play {}: it is missing, or no Ogg Theora movie", file.string());
        return nullptr;
    }
    SceneObject& object = World::Create("Movie");
    World::Keep(object);
    return object.Add<MoviePlayer>(std::move(movie), background);
}

void MoviePlayer::OnEnable() { Listen(Overlay::OnCollect, &MoviePlayer::Draw); }

void MoviePlayer::OnFrame() {
    // `_framesDue` starts at 1, so the first frame shows at once. At 30 pictures and 60 frames a
    // second it grows by 0.5 a frame, and every second frame decodes. After a slow frame all due
    // packets are decoded, since later ones build on earlier ones.
    for (; _framesDue >= 1; --_framesDue) {
        if (!_movie->Advance()) return Destroy(Ref(Object()));
        _hasNewPicture = true;
    }
    _framesDue += std::min(Clock::UnscaledDelta(), Clock::kLongestDelta) * _movie->FramesPerSecond();
}

void MoviePlayer::Draw(Overlay& overlay) {
    if (std::exchange(_hasNewPicture, false)) _picture = std::make_shared<Texture>(_movie->Picture());
    const Vec2 screen = Screen::Size();
    AddCentred(overlay.screen, screen, {}, _background);
    if (!_picture) return;
    const Vec2 size(_picture->Width(), _picture->Height());
    // The larger ratio fills the screen: 640x360 on 1000x1000 is scaled by 2.78 to 1778x1000, and
    // the sides are cut off.
    AddCentred(overlay.screen, size * std::max(screen.x / size.x, screen.y / size.y), {.texture = _picture},
               {1, 1, 1, 1});
}

}  // namespace platform
