#pragma once

#include "game/framework/views/click_handlers.h"
#include "game/framework/views/ordered_views.h"

namespace game {

/// Opens the privacy policy or the terms of use. It hides itself when there is no such page.
class OpenPolicyURL final : public PointerClickBase {
public:
    // Set by the template.
    bool openTermsOfUse = false;

private:
    void OnStart() override;
    void Click(const engine::ui::Pointer& eventData) override;
    const std::string& Address() const;
};

class OpenURL final : public PointerClickBase {
public:
    OpenURL();

    // Set by the template.
    std::string URL;  ///< The maker's home page, unless set.
    std::string overrideForIOS;

private:
    void Click(const engine::ui::Pointer& eventData) override;
};

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

/// Says when a link may show: a static one only while no other ordered view does.
class ExternalLinkComponent final : public engine::Component, public IExternalLinkView, public IOrderedView {
public:
    // Set by the template.
    bool is_static = false;

    engine::Event<> OnExternalLinkShow;
    engine::Event<> OnExternalLinkHide;

    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }
    void OnVisibilityChanged(bool visible) override { Show(visible); }

private:
    static constexpr int kStaticOrder = -100;

    void OnEnable() override { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }
    void OnDisable() override { OrderedViewsManager::RemoveView(this); }
};

/// Links need no list of their own: the ordered views keep them.
class ExternalLinksManager {
public:
    static void AddLink(IExternalLinkView& /*externalLink*/) {}
    static void DeleteLink(IExternalLinkView& /*externalLink*/) {}
};

}  // namespace game
