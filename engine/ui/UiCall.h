#pragma once
// A handler bound in scene data: {"path": "/Menu/Options", "method": "SetQuality", "text": "high"} calls the
// registered method on every component of the target object that has it. The path is found when the call runs:
// "/Root/Child" from a root, "Child/Grandchild" below the widget, empty (or none) for the widget's own object.
// The argument is the widget's value when it has one (a slider's value, a toggle's state as 0/1), else `text`
// when given, else `number`.
#include <string>
#include <vector>


namespace Engine {

class GameObject;
template <class S>
class StructFields;
struct MethodArg;

struct UiCall {
    std::string path;
    std::string method;
    std::string text;
    float number = 0.0f;

    static void Describe(StructFields<UiCall>& fields);
};

// Runs the calls for a widget on `sender`; `value` is the widget's value or nullptr. `what` names the event in
// the log line of a call that finds no method.
void InvokeUiCalls(const std::vector<UiCall>& calls, GameObject& sender, const float* value, const char* what);

}  // namespace Engine
