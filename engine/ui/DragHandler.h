#pragma once
// Reports pointer drags over its widget (movement while held after going down on it) to code and scene data.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiCall.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class DragHandler : public Behaviour, public IDragHandler {
public:
    Event<const PointerEvent&> onDrag;
    std::vector<UiCall> calls;

    void OnDrag(const PointerEvent& e) override;
};

}  // namespace Engine
