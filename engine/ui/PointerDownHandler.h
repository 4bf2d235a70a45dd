#pragma once
// Reports the pointer going down on its widget (or a child without a handler of its own) to code (the event) and
// to scene data ("onPointerDown": [{"path": ..., "method": ...}]).
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvents.h"
#include "engine/core/Component.h"

namespace Engine {

class PointerDownHandler : public Behaviour, public IPointerDownHandler {
public:
    Event<const PointerEvent&> onPointerDown;
    std::vector<UiCall> calls;

    void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace Engine
