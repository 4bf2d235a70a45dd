/*
 * Flips bottom-up RGBA rows into a top-down copy and hands that to stb, logging the outcome either
 * way.
 */
#include "engine/render/PngWriter.h"

// Static so that another module compiling stb's writer into the same library cannot clash with ours.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace Engine {

bool WritePngBottomUp(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    const size_t stride = static_cast<size_t>(width) * 4;
    // A negative width makes stride wrap to a huge value, but the width test comes first and ends
    // the check before stride is used. A larger buffer passes; its extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<size_t>(height)) {
        Log::Error("Screenshot: nothing to write to " + path);
        return false;
    }
    std::vector<unsigned char> flipped(stride * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from source row 2.
        const unsigned char* src = rgba.data() + static_cast<size_t>(height - 1 - y) * stride;
        std::copy(src, src + stride, flipped.data() + static_cast<size_t>(y) * stride);
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(stride))) {
        Log::Error("Screenshot: could not write " + path);
        return false;
    }
    Log::Info("Screenshot: wrote " + path);
    return true;
}

}  // namespace Engine
