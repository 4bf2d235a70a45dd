#pragma once
// The shops' answer to a purchase the player cannot pay: the advertising layer's prompt offers extra coins, and a
// reward video watched to the end adds RewardCoins to the player's coins and saves them. Without an advertising
// layer nothing is offered.
namespace Engine {
class World;
}

namespace App::Ads {

class CoinRewardOffer {
public:
    static constexpr int RewardCoins = 1000;
    static constexpr const char* Title = "获得金币";
    static constexpr const char* Text = "您的金币不足\n是否需要获得额外奖励";

    CoinRewardOffer() = delete;
    // Opens the prompt; false when the scene has no advertising layer.
    static bool Open(Engine::World& world);
    // What the reward does: RewardCoins more coins in the player's save, saved at once.
    static void GrantReward();
};

}  // namespace App::Ads
