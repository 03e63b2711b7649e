/*
 * Checks what the simulated device does for the game: links, language, pauses, vibration,
 * notifications and movies. Most tests change a setting and then look at the result or at the
 * device's journal. The movie test encodes its own small Theora film, so the colours and the
 * length it expects are known exactly.
 */
#include "platform/device/device.h"

#include <theora/theoraenc.h>

#include "engine/core/assets.h"
#include "engine/render/overlay.h"
#include "platform/device/calendar.h"
#include "platform/device/movie_player.h"
#include "platform/device/notifications.h"
#include "platform/device/phone_plugins.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

using namespace engine;
using namespace platform;
using namespace std::chrono_literals;

namespace {

using TheDevice = test::WithDataFolder;

/// One second at ten frames, 32 pixels square: white above, black below.
std::string EncodeMovie() {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = 32;
    // 4:2:0 stores colour at half size each way, hence the 16 by 16 planes below.
    info.fps_numerator = 10, info.fps_denominator = 1, info.quality = 60, info.pixel_fmt = TH_PF_420;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet packet;
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet puts it on a page at once, so nothing is left in the stream
        // when the file ends.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) write();
    // In video range 16 is black and 235 is white; 128 in both colour planes means no colour.
    std::vector<unsigned char> luma(32 * 32, 16), grey(16 * 16, 128);
    // The first 16 of 32 rows are the upper half, as Theora takes rows from the top.
    std::fill_n(luma.begin(), 32 * 16, 235);
    // Each plane gives width, height, stride and data.
    th_ycbcr_buffer planes{{32, 32, 32, luma.data()}, {16, 16, 16, grey.data()}, {16, 16, 16, grey.data()}};
    for (int frame = 0; frame < 10; ++frame) {
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == 9, &packet) > 0) write();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

TEST_F(TheDevice, OpensOnlyWebAndStoreLinks) {
    const std::vector<std::string> good{"https://example.org/a?b=c", "HTTP://example.org",
                                        "market://details?id=a.b&r=%3D"};
    for (const std::string& url : good) Device::OpenLink(url);
    // The last one has a web scheme, so the scheme alone is not enough to let a link through.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "", "https://a b; rm"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
    // Exactly three entries: a refused link leaves no trace in the journal.
    EXPECT_EQ(Device::Journal(), (std::deque{"link " + good[0], "link " + good[1], "link " + good[2]}));
}

TEST_F(TheDevice, KnowsItsLanguageByNameCodeOrLocale) {
    // Region and encoding are dropped, except that zh_TW picks the traditional script; "C" stands
    // for English.
    const std::pair<const char*, const char*> cases[] = {{"russian", "Russian"},  {"uk", "Ukrainian"},
                                                         {"pt-BR", "Portuguese"}, {"zh_TW.UTF-8", "ChineseTraditional"},
                                                         {"C.UTF-8", "English"},  {"Chinese", "Chinese"}};
    for (const auto& [setting, name] : cases) {
        Settings::Set("device.language", setting);
        EXPECT_EQ(Device::Language(), name);
    }
    EXPECT_THROW(Settings::Set("device.language", "tlh"), SettingsError) << "a language that the game does not know";
    // The refused value has left the former one in force.
    EXPECT_EQ(Device::Language(), "Chinese");
}

TEST_F(TheDevice, OnlyThePhoneProfilePausesVibratesAndKeepsNotifications) {
    int pauses = 0;
    // Adds one for a pause and nothing for the return.
    Device::OnPause.Add([&](bool paused) { pauses += paused; });
    const auto vibrate = [] { PhonePlugins::Call("com.rurozodedi.nativevibration.Vibration", "Vibrate", {20}); };
    const Notification reminder{"Come back", "", Calendar::LocalNow() + 24h};
    // Still the default profile: losing focus does not pause, the vibration call throws and Send
    // gives -1.
    Device::ReportFocus(false);
    Device::ReportFocus(true);
    EXPECT_EQ(pauses, 0);
    EXPECT_ANY_THROW(vibrate());
    EXPECT_EQ(Notifications::Send(reminder, "channel"), -1);

    Settings::Set("device.profile", "phone");
    Device::ReportFocus(false);
    EXPECT_EQ(pauses, 1);
    vibrate();
    EXPECT_EQ(Device::Journal().back(), "Vibrate 20");
    const int id = Notifications::Send(reminder, "channel");
    EXPECT_EQ(Notifications::Status(id), NotificationStatus::Scheduled);
    EXPECT_EQ(Notifications::Status(id + 1), NotificationStatus::Unknown);
    // The reminder is due in 24 hours, so a clock 26 hours ahead is past it.
    Settings::Set("device.clock_offset_hours", "26");
    EXPECT_EQ(Notifications::Status(id), NotificationStatus::Delivered);
}

TEST_F(TheDevice, KeepsANotificationChannelFromOneRunToTheNext) {
    EXPECT_FALSE(Notifications::FindChannel("reminders"));
    Notifications::RegisterChannel({"reminders", "Reminders", "Come back"});
    // The next run reads only what this one left in the data folder.
    const std::optional<std::string> stored = engine::ReadFile(DataFolder::Path() / "notification_channels.json");
    ASSERT_TRUE(stored);
    // With the file gone the channel is gone too, which shows that it is not answered from memory;
    // putting the file back restores it.
    std::filesystem::remove(DataFolder::Path() / "notification_channels.json");
    EXPECT_FALSE(Notifications::FindChannel("reminders"));
    WriteFileAtomically(DataFolder::Path() / "notification_channels.json", *stored);
    const std::optional<NotificationChannel> kept = Notifications::FindChannel("reminders");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->description, "Come back");
}

TEST_F(TheDevice, PlaysAMovieUprightOverTheWholeScreenAndForItsLength) {
    const std::string file = EncodeMovie();
    const auto movie = Movie::Open(file);
    // The first Advance has to come before the picture is read.
    ASSERT_TRUE(movie && movie->Advance());
    // Here y counts from the bottom: 28 lies in the white upper half and 4 in the black lower one.
    EXPECT_GT(movie->Picture().Get(4, 28).g, 0.95f);
    EXPECT_LT(movie->Picture().Get(4, 4).g, 0.05f);

    WriteFileAtomically(folder / "splash.ogv", file);
    const Ref<MoviePlayer> player = MoviePlayer::Play(folder / "splash.ogv", {1, 1, 1, 1});
    // Ten frames at ten a second last one second: at 0.9 the film still runs, at 1.1 it is over
    // and the reference is empty.
    test::RunSeconds(0.9);
    Overlay overlay;
    Overlay::OnCollect.Raise(overlay);
    // Eight vertices make two quads, and index 6 belongs to the second.
    ASSERT_EQ(overlay.screen.Vertices().size(), 8u);
    // A square picture 1280 wide is also 1280 high; centred on 360 it reaches 360 + 640 = 1000.
    EXPECT_EQ(overlay.screen.Vertices()[6].position, Vec2(1280, 360 + 640));
    test::RunSeconds(0.2);
    EXPECT_FALSE(player);

    // Begins after the good film, so only the two failures below are counted.
    const test::LogCapture log;
    WriteFileAtomically(folder / "cut.ogv", file.substr(0, 100));
    // Both calls run only if the first gives no player, and each logs one error.
    EXPECT_FALSE(MoviePlayer::Play(folder / "cut.ogv", {}) || MoviePlayer::Play("missing.ogv", {}));
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
