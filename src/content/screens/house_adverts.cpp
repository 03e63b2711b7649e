/*
 * Shows the banner and the fullscreen adverts that AdService reports, drawn as posters with a
 * headline and a text. BuildHouseAdverts lays out both and hands their parts to an AdvertScreen on
 * the root, which reads the service anew on every late frame and switches the objects on or off.
 * Both are drawn by AdvertPoster, which takes colour, icon and words from one table by advert
 * number. The close button is the one path back to the service.
 */
#include "content/screens/house_adverts.h"

#include "game/framework/localization/localization_manager.h"
#include "platform/adverts/ad_service.h"

namespace content {

using namespace engine;
using namespace platform;
using game::LocalizationManager;

namespace {

/// In front of the fade, since an interstitial is shown while the screen is dark.
constexpr int kFullscreenOrder = 32767;
// Below kFullscreenOrder, so that a fullscreen advert covers the banner as well.
constexpr int kBannerOrder = 32000;

struct Advert {
    const char* key;  ///< Of its headline; that of its text ends in "_TEXT".
    Icon icon;
    Color color;
};

// A number picks its entry by position, so adding or reordering entries changes which advert a
// number shows. Each entry needs two texts, such as AD_RAM and AD_RAM_TEXT.
constexpr Advert kAdverts[]{
    {"AD_RAM", Icon::Swords, Color::Hex(0xD8402F)},     {"AD_JUMP", Icon::Arrow, Color::Hex(0x1F7FD6)},
    {"AD_UPGRADE", Icon::Engine, Color::Hex(0xD9730D)}, {"AD_DRIFT", Icon::Flag, Color::Hex(0x7A45D1)},
    {"AD_REPAIR", Icon::Wrench, Color::Hex(0x1E9C55)},  {"AD_ONLINE", Icon::Globe, Color::Hex(0x0F929E)},
    {"AD_PAINT", Icon::Palette, Color::Hex(0xCB3683)},
};

struct PosterMetrics {
    float icon, headline, text, gap;
};

constexpr PosterMetrics kMetrics[]{{62, 30, 20, 12}, {230, 84, 44, 40}, {420, 124, 54, 70}};  // By shape.

/// Shows what the advert service says is on screen.
class AdvertScreen : public Component {
public:
    // Set by the template.
    Ref<AdvertPoster> banner;
    Ref<AdvertPoster> poster;
    Ref<SceneObject> fullscreen;
    Ref<ui::Label> status;
    Ref<ui::Image> progress;
    Ref<SceneObject> closeButton;

private:
    void OnLateFrame() override {
        ShowBanner();
        ShowFullscreen();
    }

    void ShowBanner() const {
        const auto view = AdService::VisibleBanner();
        SceneObject& object = banner->Object();
        object.SetActive(view != nullptr);
        if (!view) return;
        // The rectangle comes in pixels but the box is placed in canvas units, so corner and size
        // are both divided by the scale: 640 pixels at a scale of 2 are 320 units.
        const float scale = object.GetInParents<ui::Canvas>()->Object().WorldScale().x;
        const Rect pixels = view->PixelRect();
        ui::Box::Of(object).Pin(kBottomLeft, pixels.min / scale, pixels.Size() / scale);
        // A visible banner must have an advert, since the result is dereferenced without a check.
        banner->Show(*view->ShownAdvert());
    }

    void ShowFullscreen() const {
        const std::optional<FullscreenAd>& ad = AdService::Fullscreen();
        fullscreen->SetActive(ad.has_value());
        if (!ad) return;
        // Repeated on every frame, so the words appear by themselves once a language has loaded.
        poster->Show(ad->advert);
        progress->fillAmount = ad->elapsed / ad->duration;
        closeButton->SetActive(ad->CanClose());
        // Rounded up, so the count reaches 0 only when the time is over: 3.2 out of 15 leaves
        // 11.8, shown as 12.
        status->SetText(ad->format == AdFormat::Rewarded
                            ? fmt::format("{} {}", LocalizationManager::GetString("AD_REWARD_IN"),
                                          CeilToInt(ad->duration - ad->elapsed))
                            : LocalizationManager::GetString("AD_LABEL"));
    }
};

Node AddLayer(Node root, std::string name, int sortingOrder) {
    const Node layer = AddNode(root, std::move(name));
    layer.Add<ui::Canvas>().sortingOrder = sortingOrder;
    return layer;
}

}  // namespace

AdvertPoster& AdvertPoster::AddTo(Node parent, Shape shape) {
    const PosterMetrics size = kMetrics[static_cast<int>(shape)];
    const bool isStrip = shape == Shape::Strip;
    const auto backdrop = AddShape(parent, "Poster", kWhite, isStrip ? theme::kControlRadius : 0);
    backdrop->shade = {0.45f, 0.45f, 0.55f};

    const auto row = AddRow(backdrop, "Content", size.gap).Pad({1.5f * size.gap, 0});
    if (shape == Shape::Fullscreen) row.Size(1720, 600);
    const auto badge =
        AddShape(row, "Badge", Color::Hex(0x000000, 0.25f), size.icon).Size(1.2f * size.icon, 1.2f * size.icon);
    const auto words = AddColumn(row, "Words", isStrip ? 0 : size.gap / 3).Flex().FitHeight();

    AdvertPoster& poster = backdrop.Add<AdvertPoster>();
    poster._backdrop = backdrop;
    poster._icon = AddIcon(badge, Icon::Star, 0.8f * size.icon);
    poster._headline = AddHeading(words, "Headline", "", size.headline).Align(kMidLeft);
    // The height is fixed in multiples of the letter size, 20 * 2.3 = 46 units in the strip, so
    // the column keeps its height whatever the words are.
    poster._text =
        AddText(words, "Text", "", size.text).Align(kTopLeft).Wrapped().Height(size.text * (isStrip ? 2.3f : 3.8f));
    return poster;
}

void AdvertPoster::Show(int advert) {
    // The remainder keeps the index inside the table: with seven entries, 9 shows entry 2,
    // AD_UPGRADE.
    const Advert& shown = kAdverts[advert % std::size(kAdverts)];
    _backdrop->color = shown.color;
    _icon->sprite = SpriteOf(shown.icon);
    if (LocalizationManager::loaded_text_lang() == game::Language::None) return;  // They are still downloading.
    _headline->SetText(LocalizationManager::GetString(shown.key));
    _text->SetText(LocalizationManager::GetString(std::string(shown.key) + "_TEXT"));
}

void BuildHouseAdverts(SceneObject& root) {
    const Node screen = MakeScreen(root, kBannerOrder);
    // It sits on the root and not on the objects it switches off, so it can bring them back.
    AdvertScreen& view = root.Add<AdvertScreen>();
    view.banner = AdvertPoster::AddTo(AddNode(screen, "Banner"), AdvertPoster::Shape::Strip);
    view.banner->Object().SetActive(false);

    const Node fullscreen = AddLayer(screen, "Fullscreen", kFullscreenOrder).Hidden();
    AddDimmer(fullscreen);
    view.fullscreen = fullscreen;
    view.poster = AdvertPoster::AddTo(fullscreen, AdvertPoster::Shape::Fullscreen);
    const Node safe = AddSafeArea(fullscreen);
    view.status = AddHeading(safe, "Status", "").Size(900, theme::kControlHeight).Inside(kTopLeft).Align(kMidLeft);
    view.progress = FillOf(AddBar(safe, "Progress").Dock(kBottom, 16, theme::kMargin));
    view.closeButton =
        AddIconButton(safe, "Close", Icon::Close, Tone::Glass).Inside(kTopRight).OnClick(AdService::Dismiss);
}

}  // namespace content
