#pragma once
// A shared surface description (data asset "Material"): base colour and whether light affects it.
#include "engine/core/Math.h"
#include "engine/data/DataAsset.h"

namespace Engine {

class Material : public DataAsset {
public:
    Vec4 color{1.0f};
    bool unlit = false;
};

}  // namespace Engine
