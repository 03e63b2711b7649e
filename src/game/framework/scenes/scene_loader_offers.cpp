/*
 * Keeps the list of scene offers and asks them at a scene change. The list is sorted by rising
 * priority, so a check walks it backwards and stops at the first offer that does not answer
 * Skipped. Each check also rewrites the loader's suspended scene and, unless an offer's own scene
 * is being left, its previous one.
 */
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"

namespace game {
namespace {

using OfferList = std::vector<std::shared_ptr<ISceneOffer>>;

std::string Describe(const ISceneOffer& offer) {
    return engine::ShortTypeName(typeid(offer)) + ":" + offer.OfferScene();
}

// Equal priorities go in after those already present and so are asked before them: a new 80 added
// to 10, 80, 90 gives 10, 80, new 80, 90.
void InsertByPriority(OfferList& offers, std::shared_ptr<ISceneOffer> offer) {
    const auto place = std::ranges::upper_bound(offers, offer->priority(), {}, &ISceneOffer::priority);
    offers.insert(place, std::move(offer));
}

OfferList InitializeSceneOffers(std::span<const SceneLoaderBase::OfferMaker> table) {
    OfferList offers;
    for (const SceneLoaderBase::OfferMaker make : table) {
        LoaderTry("create offer", [&] {
            if (auto offer = make(); !offer->IsEmpty()) InsertByPriority(offers, std::move(offer));
        });
    }
    LoaderLog("Initialize Scene Offers count: {}", offers.size());
    return offers;
}

}  // namespace

OfferList& SceneLoaderBase::Offers() {
    // Built at the first call from the table set by then; a table set later is not read.
    static OfferList offers_list = InitializeSceneOffers(_offerTable);
    return offers_list;
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    if (offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    LoaderLog("Add Scene Offer: {}", Describe(*offer));
    InsertByPriority(Offers(), std::move(offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    if (!offer) return;
    // Logged before the erase, which may drop the last reference to the offer.
    LoaderLog("Remove Scene Offer: {}", Describe(*offer));
    std::erase_if(Offers(), [offer](const auto& listed) { return listed.get() == offer; });
}

// The target is a copy, because an offer may replace the transition's own target_scene while it is
// asked, and suspended_scene needs the name from before.
OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, std::string target_scene) {
    const OfferReply reply = AskOffers(current_scene, target_scene);
    suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) LoaderLog("All Offers are checked and skipped");
    return reply;
}

void SceneLoaderBase::TrySetPreviousSceneName(const std::string& current_scene) {
    if (std::ranges::count(Offers(), current_scene, &ISceneOffer::OfferScene) == 0) previous_scene = current_scene;
}

OfferReply SceneLoaderBase::AskOffers(const std::string& current_scene, const std::string& target_scene) {
    if (Offers().empty()) {
        LoaderLog("Check Scene Offers skipped, offers not found");
        return OfferReply::Skipped;
    }
    LoaderLog("Check Scene Offers found: {}", Offers().size());
    // A copy: an offer may add or remove others.
    for (const auto& offer : OfferList{Offers().rbegin(), Offers().rend()}) {
        // An offer removed by another during this pass is still asked; one that is added waits for
        // the next check.
        if (!offer->IsValid()) {
            LoaderLog("Check Scene Offers removed invalid: {}", Describe(*offer));
            std::erase(Offers(), offer);
            continue;
        }
        // Stays Skipped if TryShow gives no answer, so the next offer gets its turn.
        OfferReply reply = OfferReply::Skipped;
        LoaderTry("offer", [&] { reply = offer->TryShow(current_scene, target_scene); });
        if (reply == OfferReply::ShownNoAds)
            LoaderLog("Scene Offer redirect to {}: {}", GetTargetSceneName(), Describe(*offer));
        if (reply == OfferReply::ShowWithAds) LoaderLog("Scene Offer Shown with Ads: {}", Describe(*offer));
        if (reply != OfferReply::Skipped) return reply;
    }
    return OfferReply::Skipped;
}

}  // namespace game
