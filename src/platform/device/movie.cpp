/*
 * Decodes a movie held wholly in memory: libogg cuts the bytes into pages and packets, and
 * libtheora turns packets into frames. Opening finds the video stream and reads its headers; after
 * that each `Advance` feeds one packet to the decoder, and `Picture` converts the decoder's
 * current frame to RGB. `Picture` therefore needs a successful `Advance` before it.
 */
#include "platform/device/movie.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace platform {

using namespace engine;

namespace {

/// Studio-range BT.601, which is what Theora stores.
Color ToColor(int luma, int blue, int red) {
    // Luma 16 to 235 becomes 0 to 1, and the colour differences lie around 0. Some triples fall
    // outside RGB, hence the clamping: luma 16 with red 240 gives a green of -0.357.
    const float y = static_cast<float>(luma - 16) / 219;
    const float b = static_cast<float>(blue - 128) / 224;
    const float r = static_cast<float>(red - 128) / 224;
    return {Clamp01(y + 1.402f * r), Clamp01(y - 0.344f * b - 0.714f * r), Clamp01(y + 1.772f * b), 1};
}

}  // namespace

struct Movie::Decoder {
    explicit Decoder(const std::string& file) {
        ogg_sync_init(&pages);
        th_info_init(&info);
        th_comment_init(&comment);
        const auto size = static_cast<long>(file.size());
        std::ranges::copy(file, ogg_sync_buffer(&pages, size));
        ogg_sync_wrote(&pages, size);
    }

    ~Decoder() {
        // A failed `Open` ends here with `context`, and perhaps `setup`, still null; both
        // functions accept that.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    }

    /// Every stream of a file begins on a page of its own, before all other pages.
    bool FindVideoStream() {
        ogg_page page;
        while (ogg_sync_pageout(&pages, &page) > 0 && ogg_page_bos(&page)) {
            // Each candidate gets a fresh stream state under its own serial number. The one left
            // on success is the video's, with its first header already read.
            ogg_stream_clear(&packets);
            ogg_stream_init(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
            if (ogg_stream_packetout(&packets, &packet) > 0 && ReadHeader()) return true;
        }
        return false;
    }

    bool ReadHeader() { return th_decode_headerin(&info, &comment, &setup, &packet) > 0; }

    bool NextPacket() {
        while (ogg_stream_packetout(&packets, &packet) <= 0) {
            ogg_page page;
            // The constructor has buffered all the bytes, so a wish for more data means the end of
            // the file.
            if (ogg_sync_pageout(&pages, &page) == 0) return false;
            ogg_stream_pagein(&packets, &page);  // Refuses the pages of other streams.
        }
        return true;
    }

    ogg_sync_state pages{};
    ogg_stream_state packets{};
    // Points into the memory of `packets`, so it must be used before the next page goes in.
    ogg_packet packet{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

std::unique_ptr<Movie> Movie::Open(const std::string& file) {
    auto decoder = std::make_unique<Decoder>(file);
    const auto nextHeader = [&] { return decoder->NextPacket() && decoder->ReadHeader(); };
    // The headers must be read in order, and the last one fills `setup`, without which no decoder
    // can be allocated.
    if (!decoder->FindVideoStream() || !nextHeader() || !nextHeader()) return nullptr;  // There are three.
    decoder->context = th_decode_alloc(&decoder->info, decoder->setup);
    return std::unique_ptr<Movie>(decoder->context ? new Movie(std::move(decoder)) : nullptr);
}

Movie::Movie(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) {}
Movie::~Movie() = default;

double Movie::FramesPerSecond() const {
    // The cast keeps the fraction: 30000 / 1001 gives 29.97, not 29.
    return static_cast<double>(_decoder->info.fps_numerator) / _decoder->info.fps_denominator;
}

bool Movie::Advance() {
    // A repeated frame gives a positive result and counts as progress; a decoding error ends the
    // movie just as its last packet does.
    return _decoder->NextPacket() && th_decode_packetin(_decoder->context, &_decoder->packet, nullptr) >= 0;
}

Bitmap Movie::Picture() const {
    const th_info& info = _decoder->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder->context, planes);
    // The two colour planes may be smaller than the first.
    const auto sample = [&](const th_img_plane& plane, int x, int y) {
        // The planes hold the whole coded frame, of which the picture is a part. With a first
        // plane 640 wide and a colour plane 320 wide, column 101 reads colour column 50.
        const int column = (static_cast<int>(info.pic_x) + x) * plane.width / planes[0].width;
        const int row = (static_cast<int>(info.pic_y) + y) * plane.height / planes[0].height;
        return plane.data[row * plane.stride + column];
    };

    Bitmap picture(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Turns the picture over: in a height of 480, the movie's top row 0 goes to row 479.
            picture.Set(x, picture.Height() - 1 - y,
                        ToColor(sample(planes[0], x, y), sample(planes[1], x, y), sample(planes[2], x, y)));
        }
    }
    return picture;
}

}  // namespace platform
