#pragma once
// What the game asks of the advertising layer. The layer lives on the object tagged "MusicPlayer" (it goes
// through scene loads with the music); a scene without one has no adverts, and every call site checks.
// Callbacks run later, from the layer's own frame; they must hold weak references only.
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace App::Ads {

// Native adverts asked for by kind: the pause screen's, and the one of the gun shop.
enum class NativeAdKind : int32_t { Pause = 0, Other = 1 };

struct PromptRequest {
    std::string title;
    std::string text;
    bool showButtons = true;      // confirm and cancel; without them the window closes on a tap
    bool showVideoMarker = false;  // the confirm action plays a video
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    // A window with a title, a text and, when asked, confirm and cancel buttons and the video marker.
    virtual void ShowPrompt(PromptRequest request) = 0;
    // A short message at the bottom of the screen that goes by itself.
    virtual void ShowToast(const std::string& text) = 0;
    // Plays a reward video; `onFinished(true)` reports the reward as earned, false when the video was given up.
    virtual void ShowRewardVideo(std::function<void(bool earned)> onFinished) = 0;
    // Offers to bring the dead player back for a video; `onResult(true)` when the player took it and the video
    // was watched to the end.
    virtual void OfferRevive(std::function<void(bool revived)> onResult) = 0;
    virtual void ShowNative(NativeAdKind kind) = 0;
    virtual void HideNative() = 0;
    virtual void SetBannerShown(bool shown) = 0;
    // An advert shown on request (every second respawn).
    virtual void ShowAdvertisement() = 0;
    // A prompt or a video covers the screen and takes the keys.
    virtual bool IsShowingModal() const = 0;

    // The layer of the world's current scene; nullptr when there is none.
    static IAdvertising* Find(Engine::World& world);
};

}  // namespace App::Ads
