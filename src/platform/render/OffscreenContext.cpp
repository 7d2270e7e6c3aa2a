/*
 * Opens an OpenGL 3.3 core context without a visible window and gives it a framebuffer of the
 * requested size. Create tries EGL without a surface first and falls back to a hidden SDL window;
 * MakeFramebuffer then needs that context to be current. Platform owns whatever was opened, so
 * dropping it at any stage closes just the steps that succeeded.
 */
#include "platform/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "platform/render/internal/GLName.h"

#if defined(__SANITIZE_ADDRESS__)
namespace {
bool glDriverLoaded = false;
}
// Mesa's software driver leaves blocks behind from its own threads, in a library it has
// unloaded by the time the leak check runs, so no suppression can name them: a process that
// opened an offscreen context skips the leak check. Every other process keeps it.
extern "C" int __lsan_is_turned_off() { return glDriverLoaded ? 1 : 0; }
#endif

namespace whittle {

// The context and the framebuffer; members go in reverse order, so GL names die first.
struct OffscreenContext::Platform {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext eglContext = EGL_NO_CONTEXT;
    SDL_Window* window = nullptr;
    SDL_GLContext sdlContext = nullptr;
    bool sdlStarted = false;
    // The framebuffer object and the two renderbuffers attached to it, each owned by its GLName.
    GLName framebuffer, colour, depth;

    // The GL names are emptied by hand because members are destroyed only after this body, when
    // the context they belong to would be gone. Each later step tests its own handle, so a
    // half-started Platform closes cleanly too.
    ~Platform() {
        framebuffer = GLName();
        colour = GLName();
        depth = GLName();
        if (eglContext != EGL_NO_CONTEXT) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, eglContext);
        }
        if (display != EGL_NO_DISPLAY) eglTerminate(display);
        if (sdlContext) SDL_GL_DeleteContext(sdlContext);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool StartEgl(std::string& problem) {
        display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
            // Forgetting the display keeps the destructor from calling eglTerminate on one that
            // was not initialised.
            display = EGL_NO_DISPLAY;
            problem = "no EGL surfaceless display";
            return false;
        }
        if (!eglBindAPI(EGL_OPENGL_API)) {
            problem = "EGL cannot bind desktop OpenGL";
            return false;
        }
        const EGLint contextAttributes[] = {
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        // No config and no surface: everything is drawn into our own framebuffer.
        eglContext = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
        if (eglContext == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext)) {
            problem = "EGL cannot make an OpenGL 3.3 core context";
            return false;
        }
        return true;
    }

    bool StartSdl(std::string& problem) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem = std::string("SDL video: ") + SDL_GetError();
            return false;
        }
        // Set only after success, so the destructor's SDL_QuitSubSystem matches exactly one
        // SDL_InitSubSystem.
        sdlStarted = true;
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("whittle offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) sdlContext = SDL_GL_CreateContext(window);
        // A failed window also leaves sdlContext null, so this one test covers both calls.
        if (!sdlContext) {
            problem = std::string("SDL hidden window: ") + SDL_GetError();
            return false;
        }
        return true;
    }
};

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& problem) {
#if defined(__SANITIZE_ADDRESS__)
    // Set before the first EGL call, so it holds even if Create fails after a driver was loaded.
    glDriverLoaded = true;
#endif
    auto c = std::make_unique<OffscreenContext>(Key{}, width, height);
    std::string eglProblem, sdlProblem;
    c->platform_ = std::make_unique<Platform>();
    if (c->platform_->StartEgl(eglProblem)) {
        c->kind_ = "EGL surfaceless";
    } else {
        // Replacing the Platform closes what the EGL attempt left open before SDL starts.
        c->platform_ = std::make_unique<Platform>();
        if (!c->platform_->StartSdl(sdlProblem)) {
            // The EGL reason is reported only when SDL fails as well, and then both are given.
            problem = "cannot create an offscreen OpenGL 3.3 context (" + eglProblem + "; " + sdlProblem + ")";
            return nullptr;
        }
        c->kind_ = "SDL hidden window";
    }
    // On failure c goes out of scope here and its Platform closes the context with it.
    if (!c->MakeFramebuffer(problem)) return nullptr;
    return c;
}

OffscreenContext::OffscreenContext(Key, int width, int height) : width_(width), height_(height) {}
// Defaulted below the definition of Platform, since destroying platform_ needs the complete type.
OffscreenContext::~OffscreenContext() = default;

unsigned OffscreenContext::framebuffer() const { return platform_->framebuffer.id(); }

bool OffscreenContext::MakeFramebuffer(std::string& problem) {
    Platform& p = *platform_;
    GLuint ids[2] = {};
    glGenRenderbuffers(2, ids);
    auto deleteRenderbuffer = [](unsigned n) { glDeleteRenderbuffers(1, &n); };
    // Both names get their owners at once, so a later early return still deletes them.
    p.colour = GLName(ids[0], deleteRenderbuffer);
    p.depth = GLName(ids[1], deleteRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, p.colour.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, p.depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    p.framebuffer = GLName(fbo, [](unsigned n) { glDeleteFramebuffers(1, &n); });
    // The framebuffer stays bound after a successful return, so drawing goes to it until another
    // one is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, p.colour.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, p.depth.id());
    // A zero width or height ends here too, because OpenGL counts an attachment without area as
    // incomplete.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        problem = "the offscreen framebuffer is incomplete";
        return false;
    }
    return true;
}

}  // namespace whittle
