#pragma once
// A zoom button of the big map, held down: every frame the positive one zooms in until the closest size and the
// other out until the widest, at 5000 size units per unit of scaled frame time and step (250 per real second at
// the map's time scale of 0.001); a step that would pass the bound stops on it. While either is held the map does
// not drag; a zoom-in held at the closest size keeps blocking the drag until the finger is lifted, a zoom-out at
// the widest lets it go at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvents.h"

namespace App::GUI {

class MoveMap;

class ZoomMapButton : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr float Step = 50.0f;
    static constexpr float StepScale = 5000.0f;

    bool positive = false;
    Engine::Ref<MoveMap> moveMap;
    bool ButtonOn = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnPointerUp(const Engine::PointerEvent& e) override;
    void Update() override;

private:
    void Release();
};

}  // namespace App::GUI
