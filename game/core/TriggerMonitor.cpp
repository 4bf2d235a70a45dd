/*
 * Keeps the touching component alive for one step after its last mark: AdvanceStep drops it only
 * when nothing was marked since the previous AdvanceStep.
 */
#include "game/core/TriggerMonitor.h"

namespace App {

void TriggerMonitor::MarkTrigger(Engine::Component* touching) {
    trigger.Reset(touching);
    markedTrigger.Reset(touching);
    marked = touching != nullptr;
}

void TriggerMonitor::MarkTriggerExit() {
    trigger.Reset();
    markedTrigger.Reset();
    marked = false;
}

void TriggerMonitor::AdvanceStep() {
    // Mark, advance, advance: the first advance keeps the trigger and clears the mark, the second
    // finds no mark and drops it.
    if (!marked) trigger.Reset();
    markedTrigger.Reset();
    marked = false;
}

}  // namespace App
