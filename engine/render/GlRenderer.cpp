/*
 * Draws instanced meshes, blended effect geometry and off-screen targets through OpenGL. Init must
 * succeed first; until then the draw calls and Target return without touching the driver. Each
 * draw copies its CPU data into a streamed buffer, sets the GL state it needs, binds a vertex
 * array and issues the call. Mesh batches share one instance buffer, while effects and debug
 * primitives share one vertex buffer and one program, so an upload has to be drawn before the next
 * one replaces it. Effects blend over what is already in the framebuffer, so opaque meshes go
 * first.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shaders.h"

namespace Engine {

// GL objects die with their context; the render system calls Shutdown while the context is still current.
GlRenderer::~GlRenderer() = default;

// Calling it again once ready changes nothing, so GL objects are not created twice. The programs
// are built before any buffer exists, which is why a failure only has the two shaders to undo, and
// a later call can try again.
bool GlRenderer::Init() {
    if (ready) return true;
    if (!meshShader.Build("mesh", Shaders::MeshVertex, Shaders::MeshFragment) ||
        !effectShader.Build("effect", Shaders::EffectVertex, Shaders::EffectFragment)) {
        meshShader.Destroy();
        effectShader.Destroy();
        return false;
    }
    // Must exist before BuildMeshes, which binds it while setting up the instance attributes.
    glGenBuffers(1, &instanceBuffer);
    BuildMeshes();
    glGenVertexArrays(1, &effectVao);
    glGenBuffers(1, &effectVbo);
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
    // Attributes 0, 1 and 2 read position, colour and uv from interleaved vertices. The vertex
    // array remembers effectVbo along with each pointer, so later reallocation of that buffer's
    // storage needs no new setup.
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    glBindVertexArray(0);
    ready = true;
    return true;
}

// Uploads every mesh kind at every detail level once, so drawing only has to pick a vertex array
// by kind and level.
void GlRenderer::BuildMeshes() {
    for (int k = 0; k < MeshKindCount; ++k) {
        for (int lod = 0; lod < MeshLodCount; ++lod) {
            const MeshData data = MeshBuilder::Build(static_cast<MeshKind>(k), lod);
            GpuMesh& g = meshes[k][lod];
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
                         data.vertices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            // A vertex is six floats, position then normal: the stride is 24 bytes and the normal
            // starts at byte 12.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
            // The index buffer binding is stored in the vertex array, so it has to be bound while
            // g.vao is current.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                         data.indices.data(), GL_STATIC_DRAW);
            g.indexCount = static_cast<int>(data.indices.size());
            // Instance attributes come from the shared instance buffer; their offsets are set per batch.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            // Attributes 2 to 5 take the four columns of the model matrix and 6 the colour. A
            // divisor of 1 advances them once per instance instead of once per vertex.
            for (GLuint a = 2; a <= 6; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            glBindVertexArray(0);
        }
    }
}

// Safe to repeat, since it does nothing unless Init succeeded. It resets handles and sizes as
// well, so Init can be called again afterwards.
void GlRenderer::Shutdown() {
    if (!ready) return;
    for (auto& row : meshes) {
        for (GpuMesh& g : row) {
            glDeleteVertexArrays(1, &g.vao);
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ibo);
            g = GpuMesh{};
        }
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &effectVao);
    glDeleteBuffers(1, &effectVbo);
    instanceBuffer = effectVao = effectVbo = 0;
    // With a stale capacity, the first upload after a new Init would skip glBufferData and write
    // into a buffer without storage.
    instanceCapacity = effectCapacity = 0;
    for (auto& [key, t] : targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
        glDeleteRenderbuffers(1, &t.depth);
    }
    targets.clear();
    failedTargets.clear();
    meshShader.Destroy();
    effectShader.Destroy();
    ready = false;
}

// The shader must already be in use, because glUniform calls act on the current program.
void GlRenderer::SetFog(GlShader& shader, const CameraView& camera, const Lighting& lighting) {
    shader.Set("uCameraPos", camera.position);
    shader.Set("uFogColor", lighting.fogColor);
    // Keeps the end at least 0.01 beyond the start so the range never has zero or negative length:
    // start 50 and end 40 become 50 and 50.01.
    shader.Set("uFogRange", Vec2(lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + 0.01f)));
    shader.Set("uFogOn", lighting.fog ? 1 : 0);
}

// Packs the instances of all batches into one upload, then issues one instanced call per non-empty
// batch, pointing the attributes at that batch's part of the buffer. Triangles are added to the
// caller's count, which is not reset here.
int GlRenderer::DrawMeshes(const DrawList& list, const CameraView& camera, const Lighting& lighting, int* triangles) {
    if (!ready) return 0;
    staging.clear();
    for (const MeshBatch& b : list.batches) staging.insert(staging.end(), b.instances.begin(), b.instances.end());
    if (staging.empty()) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t bytes = staging.size() * sizeof(InstanceData);
    // Growing to twice the need avoids reallocating every time the scene gains a few objects: a
    // frame of 100 instances reserves room for 200. The buffer does not shrink before Shutdown.
    if (bytes > instanceCapacity) {
        instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging.data());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Cameras look along +z, so the view is mirrored and outside faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    meshShader.Use();
    meshShader.Set("uViewProj", camera.viewProjection);
    meshShader.Set("uToLight", lighting.toLight);
    meshShader.Set("uLightColor", lighting.lightColor);
    meshShader.Set("uAmbient", lighting.ambient);
    SetFog(meshShader, camera, lighting);

    int draws = 0;
    // Index of the current batch's first instance in the shared buffer. It stays right only while
    // this loop visits batches in the order they were packed; with batches of 3 and 5, the second
    // starts at instance 3.
    size_t first = 0;
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (const MeshBatch& b : list.batches) {
        if (b.instances.empty()) continue;
        const GpuMesh& g = meshes[static_cast<int>(b.mesh)][b.lod];
        glBindVertexArray(g.vao);
        const size_t base = first * sizeof(InstanceData);
        // The pointers are captured from the buffer bound to GL_ARRAY_BUFFER. That is still
        // instanceBuffer here, because binding a vertex array does not change this binding.
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + offsetof(InstanceData, model) + c * sizeof(Vec4)));
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        meshShader.Set("uUnlit", b.unlit ? 1 : 0);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instances.size()));
        first += b.instances.size();
        ++draws;
        // A box has 36 indices, hence 12 triangles, so 10 instances add 120.
        if (triangles) *triangles += g.indexCount / 3 * static_cast<int>(b.instances.size());
    }
    glBindVertexArray(0);
    // Culling is switched off again so that effect quads and ribbons drawn afterwards show from
    // both sides.
    glDisable(GL_CULL_FACE);
    return draws;
}

// Overwrites the shared effect buffer from its start and grows it like the instance buffer.
// Callers have already ruled out an empty list.
void GlRenderer::UploadEffects(const std::vector<EffectVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
    const size_t bytes = vertices.size() * sizeof(EffectVertex);
    if (bytes > effectCapacity) {
        effectCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

int GlRenderer::DrawEffects(const std::vector<EffectVertex>& triangles, const CameraView& camera,
                            const Lighting& lighting) {
    if (!ready || triangles.empty()) return 0;
    UploadEffects(triangles);
    glEnable(GL_DEPTH_TEST);
    // Effects are hidden by nearer meshes but do not write depth, so they cannot cut holes in one
    // another. They blend in the order given, so any sorting has to be done by the caller.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    effectShader.Use();
    effectShader.Set("uViewProj", camera.viewProjection);
    SetFog(effectShader, camera, lighting);
    glBindVertexArray(effectVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glBindVertexArray(0);
    // Depth writes are turned back on because glClear obeys the depth mask too; left off, the next
    // depth clear would have no effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

void GlRenderer::DrawPrimitives(const std::vector<EffectVertex>& vertices, unsigned mode, const Mat4& viewProjection,
                                bool depthTest) {
    if (!ready || vertices.empty()) return;
    UploadEffects(vertices);
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    effectShader.Use();
    effectShader.Set("uViewProj", viewProjection);
    // Uniform values persist in the program, so fog left on by DrawEffects would otherwise tint
    // these primitives.
    effectShader.Set("uFogOn", 0);
    glBindVertexArray(effectVao);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The returned pointer stays valid until the key is released, a resize fails or Shutdown runs, as
// map entries do not move when others are added. A successful resize updates the same entry and
// discards the old image.
const RenderTarget* GlRenderer::Target(uint64_t key, int width, int height) {
    if (!ready || width <= 0 || height <= 0) return nullptr;
    // A size that failed before is refused at once, without another log line or driver attempt. A
    // different size gets through.
    if (auto failed = failedTargets.find(key);
        failed != failedTargets.end() && failed->second == std::make_pair(width, height))
        return nullptr;
    if (width > kMaxTargetSize || height > kMaxTargetSize) {
        Log::Error("Renderer: camera target " + std::to_string(width) + "x" + std::to_string(height) +
                   " is larger than " + std::to_string(kMaxTargetSize) + " pixels; the camera is not drawn");
        failedTargets[key] = {width, height};
        return nullptr;
    }
    RenderTarget& t = targets[key];
    if (t.framebuffer && t.width == width && t.height == height) return &t;
    // Handles are generated once per key; a resize only gives the existing texture and
    // renderbuffer new storage.
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.texture);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = width;
    t.height = height;
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Leaves the default framebuffer bound, so callers must bind the one they draw to after this
    // call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: camera target " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not usable; the camera is not drawn");
        // ReleaseTarget also erases the key's failure record, so the failed size has to be stored
        // after it. The reference t is dangling from here on.
        ReleaseTarget(key);
        failedTargets[key] = {width, height};
        return nullptr;
    }
    return &t;
}

// Forgets a recorded failure too, so the same size may be tried again. Unknown keys are ignored.
void GlRenderer::ReleaseTarget(uint64_t key) {
    failedTargets.erase(key);
    auto it = targets.find(key);
    if (it == targets.end()) return;
    if (ready) {
        glDeleteFramebuffers(1, &it->second.framebuffer);
        glDeleteTextures(1, &it->second.texture);
        glDeleteRenderbuffers(1, &it->second.depth);
    }
    targets.erase(it);
}

}  // namespace Engine
