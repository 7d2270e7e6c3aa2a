/*
 * Keeps a copy of the backend's picture on the GPU, blits it back later, and blends a flat quad
 * over the target. Keep sizes a private texture and framebuffer and copies the target into them;
 * PutBack copies the other way at the size that was kept. Draw builds a one-quad batch and leaves
 * the drawing to the backend.
 */
#include "platform/render/ScreenCover.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#endif

#include "platform/render/GLRenderBackend.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/internal/GLName.h"

namespace whittle {

// The kept picture lives in a texture of its own framebuffer; copies both ways are blits.
struct ScreenCover::State {
    GLName texture, framebuffer;
    int width = 0, height = 0;

    void Resize(int w, int h) {
        // The texture test matters on the first call: a size of 0 x 0 would match the initial
        // fields although nothing has been created yet.
        if (w == width && h == height && texture) return;
        width = w;
        height = h;
        GLuint id = 0;
        glGenTextures(1, &id);
        // Assigning the new name deletes the previous texture through GLName's move assignment, so
        // a resize leaves no old one behind. The framebuffer below is replaced the same way.
        texture = GLName(id, [](unsigned n) { glDeleteTextures(1, &n); });
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &id);
        framebuffer = GLName(id, [](unsigned n) { glDeleteFramebuffers(1, &n); });
        glBindFramebuffer(GL_FRAMEBUFFER, id);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    }

    // Both rectangles are equal, so pixels are copied one to one, neither scaled nor flipped. It
    // leaves framebuffer 0 bound for reading and drawing; code that needs another target must bind
    // it again.
    static void Blit(GLuint from, GLuint to, int w, int h) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

ScreenCover::ScreenCover(GLRenderBackend& backend) : backend_(backend), state_(std::make_unique<State>()) {}
ScreenCover::~ScreenCover() = default;

void ScreenCover::Keep(int width, int height) {
    state_->Resize(width, height);
    State::Blit(backend_.target(), state_->framebuffer.id(), width, height);
}

void ScreenCover::PutBack() {
    // Before the first Keep there is no picture, and the target is left alone.
    if (!state_->framebuffer) return;
    // A page's drawing buffer is cleared lazily after it was shown, at its first clear or draw, so
    // a blit into it before that would be wiped.
    glBindFramebuffer(GL_FRAMEBUFFER, backend_.target());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    State::Blit(state_->framebuffer.id(), backend_.target(), state_->width, state_->height);
}

void ScreenCover::Draw(const Color& color, float share, int width, int height) {
    // A local batch keeps this quad out of the shared one that RenderSystem draws and clears.
    OverlayBatch veil;
    // The share becomes the quad's alpha, and the alpha of `color` itself is dropped.
    veil.AddQuad(vec2(0), vec2(static_cast<float>(width), static_cast<float>(height)), Color(vec3(color), share));
    backend_.DrawOver(veil.draws(), width, height);
}

}  // namespace whittle
