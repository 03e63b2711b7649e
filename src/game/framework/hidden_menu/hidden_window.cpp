/*
 * Builds the developers' menu from top to bottom over several frames, behind a progress bar. Open
 * hands a shared window to the CreateGUI routine, which sorts the extension table and then lets
 * each stage place its part at the running content height. A failing extension is logged and
 * skipped, so the rest of the menu still appears. Once the routine ends, the Close button's
 * closure keeps the window alive; closing runs the OnClosed extensions and loads the scene the
 * user came from.
 */
#include "game/framework/hidden_menu/hidden_window.h"

#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/hidden_menu/test_helper.h"
#include "game/framework/scenes/loadable.h"
#include "game/services/app_store/in_app_review.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Device;
using Window = HiddenInformation::HiddenWindow;
using enum HiddenMenuExtension;

namespace {

constexpr const char* kFrameworkVersion = "7.10.0";

// Turns an exception into a log entry and a false result, which callers use to leave the failed
// extension out of their counts. Only types derived from std::exception are caught.
template <typename Call>
bool Attach(const Window::Extension& extension, Call call) {
    try {
        call();
        return true;
    } catch (const std::exception& inner) {
        extension.LogAttachFailed(inner);
        return false;
    }
}

// Ends with a line break so that BuildInfo extensions can append whole lines directly. Unknown
// graphics memory shows as "?".
std::string DescribeBuild() {
    const std::optional<int> graphicsMemory = Renderer::GraphicsMemoryMegabytes();
    return fmt::format(
        "{0}: <b>{1}</b>\nCrumple engine: <b>{1}</b> Prototype: <b>{2}</b>\n"
        "Core: {3}x{4}hz {5} RAM: {6} GPU: {7}\n",
        Device::ApplicationId(), Device::ApplicationVersion(), kFrameworkVersion, Device::ProcessorCount(),
        Device::ProcessorMegahertz(), Device::SystemDescription(), Device::MemoryMegabytes(),
        graphicsMemory ? std::to_string(*graphicsMemory) : "?");
}

void ToggleTestHelper(CanvasConstructor::ChangeToggle&, bool enabled) {
    if (enabled) {
        ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    } else {
        DestroyNow(World::FindFirst<HiddenInformation::TestHelper>());
    }
}

}  // namespace

void Window::Extension::LogAttachFailed(const std::exception& inner) const {
    // Indexed by the enum's value, so the names must keep the order of HiddenMenuExtension, and a
    // new kind needs an entry here.
    constexpr const char* kKinds[]{"BuildInfo", "Utility", "GUILine", "GUIBlock", "OnClosed"};
    const char* const kind = kKinds[static_cast<int>(type)];
    Utils::LogException(inner, fmt::format("Hidden menu attach {} extension failed. Target: {}", kind, target));
}

// The safe area is in screen pixels and the layout in canvas units, hence the scaling: an inset of
// 100 on a screen 2400 pixels high becomes 80 on a canvas 1920 units high.
Window::HiddenWindow(std::string sceneName, Box& parent)
    : CanvasConstructor("HiddenMenu", parent),
      backToSceneName(std::move(sceneName)),
      safeAreaTopOffset(parent.SizeDelta().y * Device::SafeArea().min.y / static_cast<float>(Screen::Height())) {}

void Window::Open(std::string backToSceneName, Box& parent) {
    CoroutineHandler::Start(CreateGUI(std::shared_ptr<Window>{new Window{std::move(backToSceneName), parent}}));
}

// The window parameter owns the menu while the routine is suspended. FindExtensions has to precede
// the content stages, because they walk the sorted list, and CreateMainContainer has to precede
// the first report, which resizes its boxes.
Routine Window::CreateGUI(std::shared_ptr<Window> window) {
    float height = window->safeAreaTopOffset + 5;
    const auto report = [&](float progress) {
        window->mainContentTran->SetSizeDelta({-rightScrollOffset, height});
        window->loadProgressRect->SetAnchors({0.1f, 0.5f}, {progress, 0.5f});
        return NextFrame();
    };
    co_await NextFrame();
    window->CreateMainContainer();
    co_await NextFrame();
    window->FindExtensions();
    co_await report(0.4f);
    // This stage and the next return the height they add, whereas CreateControllBlocks returns the
    // new total, which is why its result is assigned.
    height += window->CreateProjectInfoText(height);
    co_await report(0.5f);
    height += window->CreateControllLines(height);
    co_await report(0.7f);
    height = window->CreateControllBlocks(height);
    // Called for its resizing alone; the returned frame wait is dropped, as the loading panel is
    // removed right after.
    report(1);
    Destroy(window->loadProgressRect->Object().Parent());
}

void Window::CreateMainContainer() {
    AddImage(*baseTran, {0, 0.208f, 0.208f});
    // The content is 25 units narrower than the view and shifted left by half of that, which
    // leaves the right edge to the scroll strip.
    mainContentTran = AddRectView(*baseTran, 1000).SetAnchoredPosition({-rightScrollOffset / 2, 0});
    Box& view = Box::Of(*mainContentTran->Object().Parent());
    const Rect safe = Device::SafeArea();
    const auto width = static_cast<float>(Screen::Width());
    // Only the sides follow the safe area here, as fractions of the width: 100 to 2300 of 2400
    // pixels gives about 0.04 to 0.96. The top inset is part of the starting height instead.
    view.SetAnchors({safe.min.x / width, 0}, {safe.max.x / width, 1}).SetSizeDelta({});

    Box& strip = AddObject("Scroll", view, {1, 0, 1, 1}, {0, 0, rightScrollOffset, 0}, 1);
    AddImage(strip, {1, 1, 1, 0.7f});
    auto& scrollbar = strip.Object().Add<ui::Scrollbar>();
    scrollbar.handle = AddImage(AddObject("Handle", strip, Vec4{}, Vec4{}), {0.63f, 1, 0.63f}).Area();
    view.Object().Get<ui::ScrollView>()->scrollbar = scrollbar;

    Box& loading = AddImage(AddObject("Loading", view).Fill(), {0.6f, 0.6f, 0.6f, 0.7f}).Area();
    loadProgressRect = AddObject("Progress", loading, {0.1f, 0.5f, 0.2f, 0.5f}, {0, 0, 0, 70});
    AddImage(*loadProgressRect, {0.3f, 1, 0.3f});
}

void Window::FindExtensions() {
    // Sorting a copy leaves the registered table untouched, and the stable sort keeps table order
    // among equal priorities.
    extensions.assign(_table.begin(), _table.end());
    std::ranges::stable_sort(extensions, std::greater{}, &Extension::priority);
}

template <typename... Args>
int Window::AttachExtensions(HiddenMenuExtension type, Args&... args) const {
    // The argument types select the function signature: a string for BuildInfo, a box for GUILine,
    // nothing for OnClosed. The std::get sits inside the guarded call, so an entry whose method
    // does not fit its type is logged like any other failure.
    return static_cast<int>(std::ranges::count_if(extensions, [&](const Extension& extension) {
        return extension.type == type &&
               Attach(extension, [&] { std::get<void (*)(Args&...)>(extension.method)(args...); });
    }));
}

float Window::CreateProjectInfoText(float contentHeight) const {
    constexpr float kLineHeight = 30;
    std::string info = DescribeBuild();
    AttachExtensions(BuildInfo, info);
    // Dropping one final line break keeps the count below exact: "a\nb\n" becomes "a\nb", which
    // has one break, so two lines and a height of 60.
    if (info.ends_with('\n')) info.pop_back();

    const float height = kLineHeight * static_cast<float>(std::ranges::count(info, '\n') + 1);
    ui::Label& text = AddText(std::move(info), *mainContentTran, height, contentHeight);
    text.alignment = ui::kTop;
    text.color = kWhite;
    text.size = kLineHeight;
    text.outlineWidth = 0.05f;
    return height;
}

float Window::CreateControllLines(float contentHeight) {
    Box& column = AddVertical(*mainContentTran);
    CreateOwnRow(column);
    int rows = 1 + CreateUtilityRows(column);
    // Handlers are counted only when the whole event ran without an exception. One own row, two
    // utility rows, one handler and three GUILine extensions make 7 rows, or 490 units.
    if (Utils::Try("Hidden menu", [&] { onCreateGUI.Raise(column); })) rows += onCreateGUI.Count();
    rows += AttachExtensions(GUILine, column);

    const float height = singleControllLineHeight * static_cast<float>(rows);
    column.SetPivot(ui::kTopLeft).SetAnchors(ui::kTopLeft, ui::kTopRight);
    column.SetSizeDelta({0, height}).SetAnchoredPosition({0, -contentHeight});
    return height;
}

void Window::OpenRateAppURL() { InAppReview::OpenBrowser(); }

void Window::CreateOwnRow(Box& column) {
    Box& row = AddHorizontal(column);
    AddButton(row, "Rate app", OpenRateAppURL);
    AddToggle(row, "Test Helper", static_cast<bool>(World::FindFirst<TestHelper>()), ToggleTestHelper);
    AddButton(row, "Clear data", platform::Preferences::RemoveAll);
    // shared_from_this requires a shared owner, which Open provides before the routine starts.
    AddButton(row, "Close", [window = shared_from_this()] { window->CloseWindow(); });
}

int Window::CreateUtilityRows(Box& column) const {
    const int rowLength = Screen::Width() > Screen::Height() ? 7 : 4;
    Ref<Box> row;
    int rows = 0;
    for (int attached = 0; const Extension& extension : extensions) {
        if (extension.type != Utility) continue;
        if (attached % rowLength == 0) {
            row = AddHorizontal(column);
            ++rows;
        }
        // A failed control takes no place in the row. With nine that succeed, a landscape screen
        // starts rows at 0 and 7, a portrait one at 0, 4 and 8.
        if (Attach(extension, [&] { std::get<void (*)(Box&)>(extension.method)(*row); })) ++attached;
    }
    return rows;
}

float Window::CreateControllBlocks(float contentHeight) const {
    for (const Extension& extension : extensions) {
        if (extension.type != GUIBlock) continue;
        Attach(extension, [&] {
            // If the method throws, the assignment never happens and the next block starts at the
            // earlier height.
            contentHeight = std::get<float (*)(Box&, float)>(extension.method)(*mainContentTran, contentHeight);
        });
    }
    return contentHeight;
}

void Window::CloseWindow() const {
    // Runs before the scene load is requested, while the menu is still there.
    AttachExtensions(OnClosed);
    LoadableExtensions::OnComplete(World::LoadScene(backToSceneName),
                                   [](const auto&) { CreateEventSystemIfNotExist(); });
}

}  // namespace game
