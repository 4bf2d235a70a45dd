/*
 * Turns a lack of coins into a chain of callbacks: Open shows a prompt, confirming it starts a
 * reward video, and a video reported as earned leads to GrantReward, which changes the player's
 * save. The callbacks capture nothing; each looks up what it needs when it runs.
 */
#include "game/ads/CoinRewardOffer.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"

namespace App::Ads {

// True says only that the prompt was shown; coins may follow later, or not at all.
bool CoinRewardOffer::Open(Engine::World& world) {
    IAdvertising* ads = IAdvertising::Find(world);
    if (!ads) return false;
    PromptRequest request;
    request.title = Title;
    request.text = Text;
    request.showButtons = true;
    request.showVideoMarker = true;
    // The layer outlives scenes: find it again when the player confirms.
    request.onConfirm = [] {
        Engine::World* current = Engine::World::Current();
        IAdvertising* layer = current ? IAdvertising::Find(*current) : nullptr;
        if (layer) layer->ShowRewardVideo([](bool earned) {
            if (earned) GrantReward();
        });
    };
    ads->ShowPrompt(std::move(request));
    return true;
}

// Without a save service or a player's save the reward is dropped silently. A score of 250 becomes
// 1250.
void CoinRewardOffer::GrantReward() {
    SaveSystem::SaveEntities* saves = ServiceLocator::Get<SaveSystem::SaveEntities>();
    const auto player = saves ? saves->PlayerSave() : nullptr;
    if (!player) return;
    player->score += RewardCoins;
    player->Save(true);
}

}  // namespace App::Ads
