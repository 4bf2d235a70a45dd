/*
 * Keeps the prompt, toast, video, banner and native slots as plain fields and draws them through
 * Refresh, which follows the changes to that state. Update reads the keys and runs the video and
 * toast clocks down. Callbacks are moved out, and the state they belong to is cleared, before they
 * are called, because they may call back into the layer: the revive prompt's confirm starts a
 * video this way.
 */
#include "game/ads/LocalAdvertising.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace App::Ads {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& ref, bool shown) {
    if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
}
void SetText(const Engine::Ref<Engine::Text>& ref, const std::string& text) {
    if (Engine::Text* t = ref.Get()) t->SetText(text);
}
}  // namespace

// A widget that is not set is skipped, so the layer works with a partial canvas. The tokens are
// kept for OnDestroy, and the closing Refresh hides the windows and slots, since nothing is shown
// at first.
void LocalAdvertising::Awake() {
    if (Engine::Button* b = confirmButton.Get()) confirmToken = b->onClick.Subscribe(this, [this] { Confirm(); });
    if (Engine::Button* b = cancelButton.Get()) cancelToken = b->onClick.Subscribe(this, [this] { Cancel(); });
    if (Engine::Button* b = videoCloseButton.Get()) closeToken = b->onClick.Subscribe(this, [this] { GiveUpVideo(); });
    Refresh();
}

void LocalAdvertising::Start() {
    // The section gets the world and looks the layer up on each report, so it holds no pointer to
    // this object.
    Engine::RunReport::AddSection(GetWorld(), ReportSection, [](Engine::World& world) { return Report(world); });
}

void LocalAdvertising::OnDestroy() {
    if (Engine::Button* b = confirmButton.Get()) b->onClick.Unsubscribe(confirmToken);
    if (Engine::Button* b = cancelButton.Get()) b->onClick.Unsubscribe(cancelToken);
    if (Engine::Button* b = videoCloseButton.Get()) b->onClick.Unsubscribe(closeToken);
    // contextHeld tells whether Refresh left the input context on; without this release it would
    // stay on after the layer is gone.
    if (contextHeld) GetWorld().Slot<Engine::Input>().SetContext(PromptContext, false);
}

void LocalAdvertising::ShowPrompt(PromptRequest request) {
    // A new prompt replaces one still open, which counts as turned down.
    if (prompt) {
        // Moved out first, since reset destroys the request that owns the callback.
        auto old = std::move(prompt->onCancel);
        prompt.reset();
        if (old) old();
    }
    prompt = std::move(request);
    Refresh();
}

void LocalAdvertising::ClosePrompt() {
    prompt.reset();
    Refresh();
}

void LocalAdvertising::Confirm() {
    if (!prompt) return;
    // The action has to leave the request before ClosePrompt destroys it. It runs last so that a
    // prompt it opens is not closed again here.
    auto action = std::move(prompt->onConfirm);
    ClosePrompt();
    if (action) action();
}

void LocalAdvertising::Cancel() {
    if (!prompt) return;
    auto action = std::move(prompt->onCancel);
    ClosePrompt();
    if (action) action();
}

// Toasts do not queue: a new one replaces the text and starts the full time again.
void LocalAdvertising::ShowToast(const std::string& text) {
    toastShown = text;
    toastLeft = toastSeconds;
    Refresh();
}

void LocalAdvertising::ShowRewardVideo(std::function<void(bool earned)> onFinished) {
    // Ends a running video as given up, so that its caller hears false before the new callback
    // takes its place.
    if (videoRunning) FinishVideo(false);
    videoRunning = true;
    videoLeft = videoSeconds;
    videoDone = std::move(onFinished);
    Refresh();
}

void LocalAdvertising::FinishVideo(bool earned) {
    // Makes a second ending harmless: each video is counted and reported once.
    if (!videoRunning) return;
    videoRunning = false;
    if (earned) ++rewardsEarned;
    else ++videosGivenUp;
    auto done = std::move(videoDone);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    videoDone = nullptr;
    Refresh();
    if (done) done(earned);
}

void LocalAdvertising::GiveUpVideo() { FinishVideo(false); }

void LocalAdvertising::OfferRevive(std::function<void(bool revived)> onResult) {
    PromptRequest request;
    request.title = "复活";
    request.text = "观看视频\n立即原地复活";
    request.showVideoMarker = true;
    // Confirm and cancel need the same callback, so they share it. Turning the prompt down and
    // giving the video up both report false; only a finished video reports true.
    auto result = std::make_shared<std::function<void(bool)>>(std::move(onResult));
    // Resolved when the player confirms; if the layer is gone by then, no video starts.
    Engine::Ref<LocalAdvertising> self(this);
    request.onConfirm = [self, result] {
        if (LocalAdvertising* ads = self.Get()) ads->ShowRewardVideo([result](bool earned) {
            if (*result) (*result)(earned);
        });
    };
    request.onCancel = [result] {
        if (*result) (*result)(false);
    };
    ShowPrompt(std::move(request));
}

// The counters record requests, not time on screen. One native advert shows at a time, because
// nativeShown holds a single kind, or -1 for none.
void LocalAdvertising::ShowNative(NativeAdKind kind) {
    if (kind == NativeAdKind::Pause) ++nativePause;
    else ++nativeOther;
    nativeShown = static_cast<int>(kind);
    Refresh();
}

void LocalAdvertising::HideNative() {
    nativeShown = -1;
    Refresh();
}

void LocalAdvertising::SetBannerShown(bool shown) {
    bannerShown = shown;
    Refresh();
}

void LocalAdvertising::ShowAdvertisement() {
    ++advertisements;
    ShowToast(AdvertisementText);
}

// Writes the state to the widgets without tracking what changed, so an extra call does no harm.
// Texts are written only while their window is up.
void LocalAdvertising::Refresh() {
    SetShown(promptWindow, prompt.has_value());
    if (prompt) {
        SetText(promptTitle, prompt->title);
        SetText(promptText, prompt->text);
        SetShown(promptButtons, prompt->showButtons);
        SetShown(videoMarker, prompt->showVideoMarker);
    }
    SetShown(videoScreen, videoRunning);
    // Rounded up, so 2.2 seconds left reads 3 and the count never shows 0 while the video runs.
    if (videoRunning) SetText(videoCountdown, std::to_string(static_cast<int>(std::ceil(videoLeft))));
    SetShown(toast, toastLeft > 0.0f);
    if (toastLeft > 0.0f) SetText(toastText, toastShown);
    SetShown(bannerSlot, bannerShown);
    SetShown(nativePauseSlot, nativeShown == static_cast<int>(NativeAdKind::Pause));
    SetShown(nativeOtherSlot, nativeShown == static_cast<int>(NativeAdKind::Other));
    const bool modal = IsShowingModal();
    // contextHeld mirrors what the input was last told, so the context is switched only when the
    // modal state changes.
    if (modal != contextHeld) {
        contextHeld = modal;
        GetWorld().Slot<Engine::Input>().SetContext(PromptContext, modal);
    }
}

void LocalAdvertising::Update() {
    const float dt = GetWorld().GetTime().UnscaledDeltaTime();
    Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // The prompt comes before the video: with both up, the cancel key turns the prompt down and
    // the video plays on. Confirming by key can start a video here, which then loses this frame's
    // time already.
    if (prompt) {
        // Without buttons the window closes on a tap or a key, which counts as confirming.
        if (input.GetButtonDown(ConfirmControl)) Confirm();
        else if (input.GetButtonDown(CancelControl)) Cancel();
    } else if (videoRunning && input.GetButtonDown(CancelControl)) {
        GiveUpVideo();
    }
    bool changed = false;
    if (videoRunning) {
        // Redraws only when the displayed number changes: from 2.05 to 1.98 it goes from 3 to 2,
        // while from 2.3 to 2.28 it stays at 3. FinishVideo refreshes by itself and needs no flag.
        const int before = static_cast<int>(std::ceil(videoLeft));
        videoLeft -= dt;
        if (videoLeft <= 0.0f) FinishVideo(true);
        else changed = static_cast<int>(std::ceil(videoLeft)) != before;
    }
    if (toastLeft > 0.0f) {
        toastLeft -= dt;
        // Only the toast's expiry needs a redraw; the flag set by the countdown is kept.
        changed = changed || toastLeft <= 0.0f;
    }
    if (changed) Refresh();
}

nlohmann::json LocalAdvertising::Report(Engine::World& world) {
    // Find gives the interface, while the counters belong to this class; without a layer, or with
    // one of another class, the section is null.
    const LocalAdvertising* ads = dynamic_cast<const LocalAdvertising*>(IAdvertising::Find(world));
    if (!ads) return nullptr;
    nlohmann::json out;
    out["prompt"] = ads->prompt ? nlohmann::json(ads->prompt->title) : nlohmann::json();
    out["toast"] = ads->toastLeft > 0.0f ? nlohmann::json(ads->toastShown) : nlohmann::json();
    out["video"] = ads->videoRunning ? nlohmann::json(ads->videoLeft) : nlohmann::json();
    out["rewardsEarned"] = ads->rewardsEarned;
    out["videosGivenUp"] = ads->videosGivenUp;
    out["native"] = {{"pause", ads->nativePause}, {"other", ads->nativeOther}};
    out["nativeShown"] = ads->nativeShown < 0 ? nlohmann::json()
                                              : nlohmann::json(ads->nativeShown == 0 ? "pause" : "other");
    out["banner"] = ads->bannerShown;
    out["advertisements"] = ads->advertisements;
    return out;
}

}  // namespace App::Ads
