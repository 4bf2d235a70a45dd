#pragma once
// The advertising layer without a network, on the music player's object (so it goes through scene loads with it),
// drawing with the widgets of its own canvas below that object:
// - prompt windows: a title, a text, confirm and cancel buttons and the video marker, over a shade that takes the
//   pointer; Return, Space or the pad's A confirm, Escape, the pad's B or Start cancel (the "Prompt" input
//   context, which comes first, holds those keys while a prompt is up);
// - toasts at the bottom of the screen for `toastSeconds`;
// - the "reward video": a screen counting `videoSeconds` down, after which the reward is reported as earned (its
//   close button gives it up: no reward);
// - the revive offer, a prompt whose confirm plays a reward video;
// - banners and native adverts as empty slots that show and hide on request; the advert shown on request is a
//   toast.
// Everything runs on real time, so it works the same behind the pause and the stopped death panel. Nothing is
// fetched or sent. Adds the report's "ads" section.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/IAdvertising.h"

namespace Engine {
class Button;
class Text;
class World;
}  // namespace Engine

namespace App::Ads {

class LocalAdvertising : public Engine::Behaviour, public IAdvertising {
public:
    static constexpr const char* ReportSection = "ads";
    static constexpr const char* PromptContext = "Prompt";
    static constexpr const char* ConfirmControl = "PromptConfirm";
    static constexpr const char* CancelControl = "PromptCancel";
    static constexpr const char* AdvertisementText = "广告";

    Engine::Ref<Engine::GameObject> promptWindow;
    Engine::Ref<Engine::Text> promptTitle;
    Engine::Ref<Engine::Text> promptText;
    Engine::Ref<Engine::GameObject> promptButtons;
    Engine::Ref<Engine::GameObject> videoMarker;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::GameObject> toast;
    Engine::Ref<Engine::Text> toastText;
    Engine::Ref<Engine::GameObject> videoScreen;
    Engine::Ref<Engine::Text> videoCountdown;
    Engine::Ref<Engine::Button> videoCloseButton;
    Engine::Ref<Engine::GameObject> bannerSlot;
    Engine::Ref<Engine::GameObject> nativePauseSlot;
    Engine::Ref<Engine::GameObject> nativeOtherSlot;
    float toastSeconds = 2.0f;
    float videoSeconds = 3.0f;

    void ShowPrompt(PromptRequest request) override;
    void ShowToast(const std::string& text) override;
    void ShowRewardVideo(std::function<void(bool earned)> onFinished) override;
    void OfferRevive(std::function<void(bool revived)> onResult) override;
    void ShowNative(NativeAdKind kind) override;
    void HideNative() override;
    void SetBannerShown(bool shown) override;
    void ShowAdvertisement() override;
    bool IsShowingModal() const override { return prompt.has_value() || videoRunning; }

    // What a player would see and what the layer was asked for; see the report section.
    bool PromptShown() const { return prompt.has_value(); }
    std::string PromptTitle() const { return prompt ? prompt->title : std::string(); }
    bool VideoPlaying() const { return videoRunning; }
    float VideoSecondsLeft() const { return videoRunning ? videoLeft : 0.0f; }
    int RewardsEarned() const { return rewardsEarned; }
    int NativeRequests(NativeAdKind kind) const { return kind == NativeAdKind::Pause ? nativePause : nativeOther; }
    int Advertisements() const { return advertisements; }

    // Pressed by the widgets (and by the keys while a prompt is up).
    void Confirm();
    void Cancel();
    void GiveUpVideo();

    // {"prompt": title or null, "toast": text or null, "video": seconds left or null, "rewardsEarned",
    //  "videosGivenUp", "native": {"pause", "other"}, "nativeShown", "banner", "advertisements"}.
    static nlohmann::json Report(Engine::World& world);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClosePrompt();
    void Refresh();
    void FinishVideo(bool earned);

    std::optional<PromptRequest> prompt;
    std::string toastShown;
    float toastLeft = 0.0f;
    bool videoRunning = false;
    float videoLeft = 0.0f;
    std::function<void(bool)> videoDone;
    int rewardsEarned = 0;
    int videosGivenUp = 0;
    int nativePause = 0;
    int nativeOther = 0;
    int advertisements = 0;
    bool bannerShown = false;
    int nativeShown = -1;
    bool contextHeld = false;
    int confirmToken = 0;
    int cancelToken = 0;
    int closeToken = 0;
};

}  // namespace App::Ads
