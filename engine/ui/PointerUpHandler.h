#pragma once
// Reports the pointer going up on its widget (or a child without a handler of its own) to code (the event) and
// to scene data ("onPointerUp": [{"path": ..., "method": ...}]).
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvents.h"
#include "engine/core/Component.h"

namespace Engine {

class PointerUpHandler : public Behaviour, public IPointerUpHandler {
public:
    Event<const PointerEvent&> onPointerUp;
    std::vector<UiCall> calls;

    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace Engine
