/*
 * Carries out the calls that scene data attaches to a widget. Each entry is resolved to an object
 * by path, given one argument, and offered to all of that object's components by method name. A
 * missing object or method is logged and the remaining entries still run.
 */
#include "engine/ui/UiCall.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace Engine {

void UiCall::Describe(StructFields<UiCall>& f) {
    f.Field("path", &UiCall::path).Field("method", &UiCall::method).Field("text", &UiCall::text).Field("number", &UiCall::number);
}

namespace {
// An empty path means the sender, a leading slash starts at the world's roots, and anything else
// is looked up from the sender's transform.
GameObject* Resolve(GameObject& sender, const std::string& path) {
    if (path.empty()) return &sender;
    if (path[0] == '/') {
        const std::string rest = path.substr(1);
        const size_t slash = rest.find('/');
        for (GameObject* root : sender.GetWorld().Roots()) {
            if (root->Name() != rest.substr(0, slash) || root->IsDestroying()) continue;
            if (slash == std::string::npos) return root;
            // For "/Hud/Score/Text" the root is "Hud" and the rest is "Score/Text". If it isn't
            // found there, the search goes on, as another root may share the name.
            if (Transform* t = root->GetTransform().Find(rest.substr(slash + 1))) return &t->GetGameObject();
        }
        return nullptr;
    }
    Transform* t = sender.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}
}  // namespace

void InvokeUiCalls(const std::vector<UiCall>& calls, GameObject& sender, const float* value, const char* what) {
    if (calls.empty()) return;
    Ref<GameObject> senderRef(&sender);
    // A copy: a handler may rebind the widget's calls.
    const std::vector<UiCall> copy = calls;
    for (const UiCall& call : copy) {
        if (call.method.empty()) continue;
        // Checked before every entry, since an earlier handler may have destroyed the sender.
        if (!senderRef) return;
        GameObject* target = Resolve(*senderRef, call.path);
        if (!target) {
            Log::Error(std::string(what) + " of '" + senderRef->FullPath() + "': no object at '" + call.path + "'.");
            continue;
        }
        // The widget's live value takes precedence, then the entry's text if it has one, then its
        // number.
        MethodArg arg = value ? MethodArg::Number(*value)
                              : !call.text.empty() ? MethodArg::Text(call.text) : MethodArg::Number(call.number);
        // A copy of the list: a handler may add or remove components.
        const std::vector<std::shared_ptr<Component>> components = target->Components();
        int handled = 0;
        for (const auto& c : components)
            if (TypeRegistry::Instance().Call(*c, call.method, arg)) ++handled;
        // Several components may answer the same call; it is an error only when none does.
        if (handled == 0)
            Log::Error(std::string(what) + " of '" + (senderRef ? senderRef->FullPath() : std::string("?")) +
                       "': no component of '" + target->FullPath() + "' has a method '" + call.method + "'.");
    }
}

}  // namespace Engine
