#include "engine/ui/UiCall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"

namespace Engine {

void UiCall::Describe(StructFields<UiCall>& f) {
    f.Field("path", &UiCall::target).Field("method", &UiCall::method).Field("text", &UiCall::text).Field("number", &UiCall::number);
}

void InvokeUiCalls(const std::vector<UiCall>& calls, GameObject& sender, const float* value, const char* what) {
    if (calls.empty()) return;
    Ref<GameObject> senderRef(&sender);
    // A copy: a handler may rebind the widget's calls.
    const std::vector<UiCall> copy = calls;
    for (const UiCall& call : copy) {
        if (call.method.empty()) continue;
        GameObject* target = call.target ? call.target.Get() : senderRef.Get();
        if (!target) continue;
        MethodArg arg = value ? MethodArg::Number(*value)
                              : !call.text.empty() ? MethodArg::Text(call.text) : MethodArg::Number(call.number);
        // A copy of the list: a handler may add or remove components.
        const std::vector<std::shared_ptr<Component>> components = target->Components();
        int handled = 0;
        for (const auto& c : components)
            if (TypeRegistry::Instance().Call(*c, call.method, arg)) ++handled;
        if (handled == 0)
            Log::Error(std::string(what) + " of '" + (senderRef ? senderRef->FullPath() : std::string("?")) +
                       "': no component of '" + target->FullPath() + "' has a method '" + call.method + "'.");
    }
}

}  // namespace Engine
