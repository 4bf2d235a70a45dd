#pragma once

namespace Engine {

class Input;

// Something that writes into Input once per frame, between Input::BeginFrame and Input::EndFrame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(Input& input, double realTime) = 0;

    // Identifies this source's contributions in Input so they can be merged with, and removed
    // independently of, other sources. Assigned by Input::AddSource; 0 until then.
    int SourceId() const { return sourceId; }

private:
    friend class Input;
    int sourceId = 0;
};

}  // namespace Engine
