#pragma once

#include <span>
#include <variant>

#include "game/framework/hidden_menu/hidden_information.h"
#include "game/framework/views/canvas_constructor.h"

namespace game {

/// Where in the hidden menu an extension is called, and with what.
enum class HiddenMenuExtension {
    BuildInfo,  ///< Appends lines to the text at the top.
    Utility,    ///< Adds one control to a row.
    GUILine,    ///< Adds one row to the column.
    GUIBlock,   ///< Adds anything at the given height of the content, and returns the new height.
    OnClosed,
};

/// The developers' menu. Only its first row is its own; the rest comes from a table of extensions. It lives for as
/// long as its buttons do.
class HiddenInformation::HiddenWindow final : private CanvasConstructor,
                                              public std::enable_shared_from_this<HiddenWindow> {
public:
    struct Extension {
        HiddenMenuExtension type;
        int priority;  ///< The highest comes first.
        const char* target;
        std::variant<void (*)(std::string&), void (*)(Box&), float (*)(Box&, float), void (*)()> method;

        /// Reports what `inner` broke, with the kind and the function's name.
        void LogAttachFailed(const std::exception& inner) const;
    };

    static void SetExtensionTable(std::span<const Extension> table) { _table = table; }
    static void Open(std::string backToSceneName, Box& parent);

    void CloseWindow() const;
    /// Opens the game's page in the store.
    static void OpenRateAppURL();

private:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    HiddenWindow(std::string sceneName, Box& parent);

    static engine::Routine CreateGUI(std::shared_ptr<HiddenWindow> window);
    void CreateMainContainer();
    void FindExtensions();
    float CreateProjectInfoText(float contentHeight) const;
    float CreateControllLines(float contentHeight);
    void CreateOwnRow(Box& column);
    /// Returns the number of rows.
    int CreateUtilityRows(Box& column) const;
    float CreateControllBlocks(float contentHeight) const;

    /// Returns how many ran without failing.
    template <typename... Args>
    int AttachExtensions(HiddenMenuExtension type, Args&... args) const;

    static inline std::span<const Extension> _table;

    std::string backToSceneName;
    float safeAreaTopOffset;
    engine::Ref<Box> mainContentTran;
    engine::Ref<Box> loadProgressRect;
    std::vector<Extension> extensions;
};

}  // namespace game
