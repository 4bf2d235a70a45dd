#pragma once
// PNG files from RGBA pixel rows as OpenGL reads them (bottom row first).
#include <string>
#include <vector>

namespace Engine {

// False and one log line when the file cannot be written or the size does not match the pixels.
bool WritePngBottomUp(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace Engine
