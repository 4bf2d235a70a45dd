/*
 * Two vertex and fragment pairs: one for instanced meshes, one for blended effect geometry. The
 * mesh vertex stage rebuilds each instance's matrix from four column attributes and hands on a
 * finished colour. The effect vertex stage takes positions already in world space and leaves shape
 * and fog mixing to its fragment stage. Stages are linked by name, so vColor, vUv and vFog must
 * change on both sides together. Fog is linear: with uFogRange (50, 150), a point 100 away gets
 * 0.5.
 */
#pragma once
// GLSL sources of the renderer's programs.
namespace Engine::Shaders {

// Instanced lit meshes. Lighting and fog are worked out per vertex: the meshes are coarse and flat-coloured,
// and per-vertex work is what keeps a software rasteriser interactive.
inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uFogOn;
uniform int uUnlit;
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(m) * aNormal);
    vec3 lit = iColor.rgb;
    if (uUnlit == 0) lit *= uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
    float f = 0.0;
    if (uFogOn == 1) f = clamp((distance(w.xyz, uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    vColor = vec4(mix(lit, uFogColor, f), iColor.a);
    gl_Position = uViewProj * w;
}
)";

// Lighting and fog are already in the interpolated colour.
inline constexpr const char* MeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Alpha-blended effects: lines, trails, particles, decals, debug geometry and overlay text.
inline constexpr const char* EffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec2 uFogRange;
uniform int uFogOn;
out vec4 vColor;
out vec2 vUv;
out float vFog;
void main() {
    vColor = aColor;
    vUv = aUv;
    vFog = uFogOn == 1 ? clamp((distance(aPos, uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The range of vUv.x picks the alpha shape: negative is solid, 0 up to 2 a soft disc, 2 and above
// a ragged blob centred on (2.5, 2.5). At uv (0.5, 0.5) the disc is opaque; at (0.5, 0) dot(p, p)
// is 1 and it vanishes.
inline constexpr const char* EffectFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float a = 1.0;
    if (vUv.x >= 2.0) {
        vec2 p = (vUv - 2.5) * 2.0;
        float ang = atan(p.y, p.x);
        float edge = 0.72 + 0.14 * sin(ang * 5.0) + 0.08 * sin(ang * 11.0 + 1.3);
        a = 1.0 - smoothstep(edge - 0.12, edge, length(p));
    } else if (vUv.x >= 0.0) {
        vec2 p = (vUv - 0.5) * 2.0;
        a = clamp(1.0 - dot(p, p), 0.0, 1.0);
    }
    fragColor = vec4(mix(vColor.rgb, uFogColor, vFog), vColor.a * a);
    if (fragColor.a < 0.004) discard;
}
)";

}  // namespace Engine::Shaders
