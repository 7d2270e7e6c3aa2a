/*
 * Draws a frame with OpenGL: the shadow depth when wanted, then the lit scene, the debug lines and
 * the overlay, into the target framebuffer. DrawFrame sets that order, and the passes share State,
 * which holds the linked programs, the GPU copies of meshes and textures and the stream buffers. A
 * copy is uploaded when a draw first asks for it and again when its source's version changes. GL
 * state carries over from pass to pass, so the order of calls matters. A GL context must be
 * current while the backend is built, used and destroyed.
 */
#include "platform/render/GLRenderBackend.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#endif

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/internal/GLName.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace whittle {
namespace {
// Kept to what GLSL ES 3.00 also has, so the same shaders serve the phone and the web.
const char* kLitVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec4 vShadow;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vShadow = uShadowMatrix * world;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Adds ambient and shadowed diffuse light, a small highlight and, for active items, a rim glow
// whose pulse swings between 0.4 and 1.0. KeyLight turns the clip range -1..1 into the texture
// range 0..1 and takes a small bias off the depth so a surface does not shade itself. Faces turned
// away from the light skip the shadow taps, as their diffuse part is zero anyway. Paint with alpha
// 0.25 leaves three quarters of the base colour and does not change the output alpha.
const char* kLitFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2D uPaint;
uniform float uActive;
uniform float uTime;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uOrthographic;
uniform float uShadows;
uniform float uShadowTexel;
uniform highp sampler2DShadow uShadowMap;
out vec4 fragColor;
// How much of the key light reaches here: four taps, each filtered over 2x2 texels by the hardware,
// so the edge is a soft band at a quarter of a 3x3 kernel's cost, and a fade towards the map's
// border, so where the map ends shows no seam.
float KeyLight() {
    if (uShadows < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec2 border = abs(p.xy * 2.0 - 1.0);
    float fade = smoothstep(0.8, 1.0, max(max(border.x, border.y), p.z));
    if (fade >= 1.0) return 1.0;
    float d = p.z - 0.0004, r = uShadowTexel * 1.2;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-r, -r), d)) + texture(uShadowMap, vec3(p.xy + vec2(r, -r), d)) +
                texture(uShadowMap, vec3(p.xy + vec2(-r, r), d)) + texture(uShadowMap, vec3(p.xy + vec2(r, r), d));
    return mix(sum * 0.25, 1.0, fade);
}
void main() {
    vec3 toEye = uOrthographic > 0.5 ? -uCameraForward : normalize(uCameraPosition - vWorld);
    vec3 n = normalize(vNormal);
    // Either winding shows its lit side: cut and carved meshes are seen from inside too.
    if (dot(n, toEye) < 0.0) n = -n;
    vec4 base = uColor * texture(uTexture, vUV) * vColor;
    vec4 paint = texture(uPaint, vUV);
    base.rgb = base.rgb * (1.0 - paint.a) + paint.rgb;  // the paint is premultiplied
    float diffuse = max(dot(n, uToLight), 0.0);
    float light = diffuse > 0.0 ? KeyLight() : 1.0;
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse * light);
    vec3 halfway = normalize(uToLight + toEye);
    lit += uLightColor * 0.12 * light * pow(max(dot(n, halfway), 0.0), 32.0);
    if (uActive > 0.5) {
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
        float pulse = 0.7 + 0.3 * sin(uTime * 6.0);
        lit += vec3(1.0, 0.6, 0.25) * (0.2 + 0.8 * rim) * pulse;
    }
    fragColor = vec4(lit, base.a);
}
)";

// The key light's depth, for the shadow map.
const char* kDepthVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any shader output, so there is nothing to do here.
const char* kDepthFragment = R"(#version 330 core
precision highp float;
void main() {}
)";

// Positions are in pixels from the bottom left: on a screen 1920 wide, x 480 becomes 480 / 1920 *
// 2 - 1 = -0.5 in clip space.
const char* kOverlayVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uCoverage set, the texture's red channel is taken as alpha over white, so the vertex colour
// alone gives the tint. This lets a one-value mask be drawn in any colour.
const char* kOverlayFragment = R"(#version 330 core
precision highp float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUV);
    if (uCoverage > 0.5) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = vColor * t;
}
)";

// The points are already in world space, so no model matrix is applied.
const char* kLineVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kLineFragment = R"(#version 330 core
precision highp float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Like the other Make functions, this hands the new name over together with the call that deletes
// it, so a name and its deleter cannot be mismatched later.
GLName MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GLName(id, [](unsigned n) { glDeleteBuffers(1, &n); });
}
GLName MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GLName(id, [](unsigned n) { glDeleteVertexArrays(1, &n); });
}
GLName MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GLName(id, [](unsigned n) { glDeleteTextures(1, &n); });
}

// Takes source whose first line is the version line, and throws with the driver's log when it does
// not compile.
GLName CompileShader(GLenum kind, const char* source) {
    GLName shader(glCreateShader(kind), [](unsigned n) { glDeleteShader(n); });
#ifdef __EMSCRIPTEN__
    // WebGL2 takes the same shaders under the ES version line, with a default float precision.
    const std::string es = std::string("#version 300 es\nprecision highp float;\n") + (std::strchr(source, '\n') + 1);
    // The text after the first newline is kept, because a version line must come first and there
    // can be just one. The string lives to the end of the function, past glShaderSource, which
    // copies it.
    source = es.c_str();
#endif
    glShaderSource(shader.id(), 1, &source, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader.id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

// A linked program.
struct Program {
    GLName name;

    // The two shader objects can go when the constructor ends: a linked program keeps its own
    // executable, and GL holds back the deletion of a shader while it is still attached.
    Program(const char* vertex, const char* fragment) {
        GLName vs = CompileShader(GL_VERTEX_SHADER, vertex), fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
        name = GLName(glCreateProgram(), [](unsigned n) { glDeleteProgram(n); });
        glAttachShader(name.id(), vs.id());
        glAttachShader(name.id(), fs.id());
        glLinkProgram(name.id());
        GLint ok = 0;
        glGetProgramiv(name.id(), GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(name.id(), sizeof log, nullptr, log);
            throw std::runtime_error(std::string("a shader program does not link: ") + log);
        }
    }
    // Gives -1 for a uniform the driver has dropped as unused; glUniform calls ignore that
    // location, so callers need no check.
    GLint Location(const char* uniform) const { return glGetUniformLocation(name.id(), uniform); }
};

// Each program's uniform locations, looked up once when it is linked rather than by name per draw.
struct LitProgram : Program {
    // The base is built before the members below, so the program is already linked when they ask
    // for their locations.
    LitProgram() : Program(kLitVertex, kLitFragment) {}
    const GLint uModel = Location("uModel"), uViewProjection = Location("uViewProjection"),
                uNormalMatrix = Location("uNormalMatrix"), uShadowMatrix = Location("uShadowMatrix"),
                uColor = Location("uColor"), uTexture = Location("uTexture"), uPaint = Location("uPaint"),
                uActive = Location("uActive"), uTime = Location("uTime"), uToLight = Location("uToLight"),
                uLightColor = Location("uLightColor"), uAmbient = Location("uAmbient"),
                uCameraPosition = Location("uCameraPosition"), uCameraForward = Location("uCameraForward"),
                uOrthographic = Location("uOrthographic"), uShadows = Location("uShadows"),
                uShadowTexel = Location("uShadowTexel"), uShadowMap = Location("uShadowMap");
};

struct OverlayProgram : Program {
    OverlayProgram() : Program(kOverlayVertex, kOverlayFragment) {}
    const GLint uScreen = Location("uScreen"), uTexture = Location("uTexture"), uCoverage = Location("uCoverage");
};

struct LineProgram : Program {
    LineProgram() : Program(kLineVertex, kLineFragment) {}
    const GLint uViewProjection = Location("uViewProjection");
};

struct DepthProgram : Program {
    DepthProgram() : Program(kDepthVertex, kDepthFragment) {}
    const GLint uLightModel = Location("uLightModel");
};

// A depth texture the lit shader reads with hardware comparison, and its framebuffer.
struct ShadowMap {
    GLName depth = MakeTexture();
    GLName framebuffer = GLName(MakeFramebufferId(), [](unsigned n) { glDeleteFramebuffers(1, &n); });
    // Zero means no storage yet, so the first Resize to a real size allocates it.
    int size = 0;

    static GLuint MakeFramebufferId() {
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        return id;
    }
    // Leaves the shadow framebuffer and the depth texture bound, so whoever draws next to another
    // target must bind that target first.
    void Resize(int texels) {
        // The same size keeps its storage and parameters, so calling this on each shadow pass
        // costs nothing.
        if (texels == size) return;
        size = texels;
        glBindTexture(GL_TEXTURE_2D, depth.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Linear filtering combined with the comparison below blends four compared texels for each
        // tap, which gives the shader its soft edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The shader reads the map through sampler2DShadow, which needs comparison mode. A tap
        // gives 1, lit, where the point's depth is no greater than the stored one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
        // There is no colour attachment, so colour drawing and reading are switched off; older
        // desktop GL otherwise counts the framebuffer as incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
};

struct GpuMesh {
    // Weak, so the cache does not keep a mesh alive, and so a new mesh at a freed one's address is
    // told apart from it.
    std::weak_ptr<const Mesh> source;
    uint64_t version = 0;
    GLName vao, vertices, indices;
    std::vector<std::pair<size_t, size_t>> ranges;  // (first index, count) of each sub-mesh
};

struct GpuTexture {
    std::weak_ptr<const Texture> source;
    uint64_t version = 0;
    GLName name;
};

// A stream buffer for the overlay and debug lines, refilled each draw.
struct StreamBuffer {
    GLName vao = MakeVertexArray(), buffer = MakeBuffer();
};

// The interleaved layout sent to the GPU. Its fields go to locations 0 to 3 of the lit vertex
// shader, and a change here needs the matching Attribute call in Upload and the shader input
// changed too.
struct Vertex {
    vec3 position, normal;
    vec2 uv;
    Color color;
};

// Records the buffer now bound to GL_ARRAY_BUFFER into the vertex array now bound, so both must be
// bound before the call. GL takes the byte offset in the form of a pointer.
void Attribute(GLuint index, int components, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Rebuilds the whole vertex and index data from the mesh and replaces what the GPU held; there is
// no partial update.
void Upload(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<Vertex> data(mesh.vertices.size());
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].position = mesh.vertices[i];
        // Normals, uvs and colours may be shorter than the vertices; what is missing becomes an
        // upward normal, a zero uv and white.
        data[i].normal = i < mesh.normals.size() ? mesh.normals[i] : vec3(0, 1, 0);
        data[i].uv = i < mesh.uv.size() ? mesh.uv[i] : vec2(0);
        data[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color(1);
    }
    std::vector<uint32_t> indices;
    gpu.ranges.clear();
    for (const auto& sub : mesh.subMeshes) {
        size_t first = indices.size();
        // Out-of-range indices would read past the buffer on some drivers; drop those triangles.
        for (size_t t = 0; t + 2 < sub.size(); t += 3)
            if (sub[t] < data.size() && sub[t + 1] < data.size() && sub[t + 2] < data.size())
                indices.insert(indices.end(), {sub[t], sub[t + 1], sub[t + 2]});
        // Every sub-mesh gets a range, even an empty one, so an item's sub-mesh number still finds
        // its own. Sub-meshes that keep 6 and 3 indices give (0, 6) and (6, 3).
        gpu.ranges.emplace_back(first, indices.size() - first);
    }
    // The names are made once; a later version of the mesh refills the same buffers.
    if (!gpu.vao) {
        gpu.vao = MakeVertexArray();
        gpu.vertices = MakeBuffer();
        gpu.indices = MakeBuffer();
    }
    // The vertex array is bound first because it records the index buffer binding; bound the other
    // way round, the index buffer would be attached to some other vertex array.
    glBindVertexArray(gpu.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(Vertex), data.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_DYNAMIC_DRAW);
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
}

// Binds to whichever texture unit is active and leaves the texture bound there, so the caller
// chooses the unit first.
void Upload(GLuint name, const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The pixel rows are read as tightly packed, with no padding at their ends.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    // The minifying filter reads the smaller levels, so they are rebuilt from the new pixels;
    // without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// An item without a material is drawn white.
Color MaterialColor(const Material* m) {
    if (!m) return Color(1);
    // "_Color_" is the scenes' tint; it wins over the main colour when both are set.
    return m->GetColor(m->HasColor(Material::kTint) ? Material::kTint : Material::kColor);
}

// Looks at the material's colour and not at the texture's alpha. An item at 0.5 is sorted, blended
// and casts no shadow; one at 1 is drawn in the opaque pass with blending off.
bool IsTransparent(const RenderItem& item) { return MaterialColor(item.material.get()).w < 0.999f; }
}  // namespace

// Creating it compiles the programs and makes GL names straight away, and a shader that fails to
// build throws out of the constructor.
struct GLRenderBackend::State {
    LitProgram lit;
    OverlayProgram overlay;
    LineProgram lines;
    DepthProgram depth;
    ShadowMap shadowMap;
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<const Texture*, GpuTexture> textures;
    // Used where an item or overlay draw has no texture: multiplying by white leaves the colour as
    // it is.
    GLName white = MakeTexture();
    // Used where a material has no paint: fully transparent black leaves the base colour unchanged
    // in the shader's paint step.
    GLName unpainted = MakeTexture();
    StreamBuffer overlayStream, lineStream;
    // Zero is the context's default framebuffer.
    unsigned target = 0;
    // Counts the mesh and texture uploads made through the two caches, not the one-pixel textures
    // made in the constructor.
    long uploads = 0;
    long frames = 0;

    State() {
        Texture one(1, 1, Color(1));
        Upload(white.id(), one);
        Texture clear(1, 1, Color(0));
        Upload(unpainted.id(), clear);
        shadowMap.Resize(1);  // complete from the start, so the lit shader's sampler always has a depth texture
    }

    // A mesh seen for the first time gets an empty entry, whose source cannot match, and so is
    // uploaded. The source check also catches a new mesh at an old address, and the version check
    // an edited one.
    GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh) {
        GpuMesh& gpu = meshes[mesh.get()];
        if (gpu.source.lock() != mesh || gpu.version != mesh->version() || !gpu.vao) {
            Upload(gpu, *mesh);
            gpu.source = mesh;
            gpu.version = mesh->version();
            ++uploads;
        }
        return gpu;
    }

    // Follows the same rule as MeshFor, with white for a null texture. An upload binds on the
    // active unit, so the unit must be chosen before this is called.
    GLuint TextureFor(const std::shared_ptr<Texture>& texture) {
        if (!texture) return white.id();
        GpuTexture& gpu = textures[texture.get()];
        if (gpu.source.lock() != texture || gpu.version != texture->version() || !gpu.name) {
            if (!gpu.name) gpu.name = MakeTexture();
            Upload(gpu.name.id(), *texture);
            gpu.source = texture;
            gpu.version = texture->version();
            ++uploads;
        }
        return gpu.name.id();
    }

    // Meshes and textures whose owners are gone free their GPU copies.
    void ForgetExpired() {
        std::erase_if(meshes, [](const auto& e) { return e.second.source.expired(); });
        std::erase_if(textures, [](const auto& e) { return e.second.source.expired(); });
    }

    // The opaque casters' depth as the key light sees them; polygon offset keeps lit faces off their own shadow.
    void DrawShadowMap(const RenderFrame& frame) {
        shadowMap.Resize(frame.shadowMapSize);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer.id());
        glViewport(0, 0, shadowMap.size, shadowMap.size);
        // glClear obeys the depth mask, so writing has to be on before the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Both sides of a surface cast, so an open or cut mesh still throws a shadow whichever way
        // it faces.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the light by an amount that grows with the slope,
        // since steep faces are the ones most prone to shading themselves.
        glPolygonOffset(2.0f, 4.0f);
        glUseProgram(depth.name.id());
        for (const RenderItem& item : frame.items) {
            if (!item.castsShadow || IsTransparent(item)) continue;
            GpuMesh& gpu = MeshFor(item.mesh);
            // An item may name a sub-mesh that its mesh does not have; it is skipped.
            if (item.subMesh >= static_cast<int>(gpu.ranges.size())) continue;
            auto [first, count] = gpu.ranges[item.subMesh];
            if (count == 0) continue;
            mat4 lightModel = frame.shadowViewProjection * item.localToWorld;
            glUniformMatrix4fv(depth.uLightModel, 1, GL_FALSE, glm::value_ptr(lightModel));
            glBindVertexArray(gpu.vao.id());
            // The last argument is a byte offset into the bound index buffer: a range starting at
            // index 6 begins at byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        }
        // Left on, the offset would also shift the depths of the scene drawn next.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Relies on DrawScene having put the lit program in use and set its frame-wide uniforms; here
    // the item's own values are set.
    void DrawItem(const RenderItem& item, const RenderFrame& frame) {
        GpuMesh& gpu = MeshFor(item.mesh);
        if (item.subMesh >= static_cast<int>(gpu.ranges.size())) return;
        auto [first, count] = gpu.ranges[item.subMesh];
        if (count == 0) return;
        const Material* m = item.material.get();
        // The inverse transpose keeps normals at right angles to the surface under uneven scale:
        // stretching x by 2 halves a normal's x, and the shader normalises the result. The matrix
        // must be invertible, so no axis may be scaled to zero.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.localToWorld)));
        glUniformMatrix4fv(lit.uModel, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
        glUniformMatrix3fv(lit.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(lit.uColor, 1, glm::value_ptr(MaterialColor(m)));
        glUniform1f(lit.uActive, m ? m->GetFloat(Material::kActive) : 0.0f);
        // The unit is chosen before TextureFor, so a texture uploaded on the way is bound here and
        // does not displace the shadow map on unit 2.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m ? m->mainTexture() : nullptr));
        glActiveTexture(GL_TEXTURE1);
        auto paint = m ? m->paintTexture() : nullptr;
        // TextureFor would give white for a missing paint, which would cover the item; the
        // transparent texture is used instead.
        glBindTexture(GL_TEXTURE_2D, paint ? TextureFor(paint) : unpainted.id());
        glBindVertexArray(gpu.vao.id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    }

    void DrawScene(const RenderFrame& frame) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        glUseProgram(lit.name.id());
        mat4 viewProjection = frame.projection * frame.view;
        glUniformMatrix4fv(lit.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // The sampler units are fixed: 0 for the main texture and 1 for the paint, both bound for
        // each item, and 2 for the shadow map, bound once below.
        glUniform1i(lit.uTexture, 0);
        glUniform1i(lit.uPaint, 1);
        glUniform1f(lit.uTime, frame.time);
        // The frame gives the direction the light travels, while the shader wants the direction
        // towards it. A zero vector cannot be normalised, so the frame must supply a real
        // direction.
        glUniform3fv(lit.uToLight, 1, glm::value_ptr(-glm::normalize(frame.lightDirection)));
        glUniform3fv(lit.uLightColor, 1, glm::value_ptr(vec3(frame.lightColor)));
        glUniform3fv(lit.uAmbient, 1, glm::value_ptr(vec3(frame.ambientColor)));
        glUniform3fv(lit.uCameraPosition, 1, glm::value_ptr(frame.cameraPosition));
        glUniform3fv(lit.uCameraForward, 1, glm::value_ptr(frame.cameraForward));
        glUniform1f(lit.uOrthographic, frame.orthographic ? 1.0f : 0.0f);
        glUniform1f(lit.uShadows, frame.shadows ? 1.0f : 0.0f);
        glUniform1f(lit.uShadowTexel, 1.0f / static_cast<float>(std::max(shadowMap.size, 1)));
        glUniformMatrix4fv(lit.uShadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.shadowViewProjection));
        glUniform1i(lit.uShadowMap, 2);
        glActiveTexture(GL_TEXTURE2);
        // Bound even when shadows are off, since the shader's comparison sampler still needs a
        // matching depth texture to be valid.
        glBindTexture(GL_TEXTURE_2D, shadowMap.depth.id());

        std::vector<const RenderItem*> opaque, transparent;
        // Opaque items go first, so the transparent ones can be tested against their depth and
        // blended over their colour.
        for (const RenderItem& item : frame.items) (IsTransparent(item) ? transparent : opaque).push_back(&item);
        glDisable(GL_BLEND);
        for (const RenderItem* item : opaque) DrawItem(*item, frame);
        // Far to near, so glass-like pieces blend over what lies behind them.
        auto depth = [&](const RenderItem* i) { return (frame.view * i->localToWorld[3]).z; };
        // Camera space has +z forward, so the larger z is farther: an item at 9 is drawn before
        // one at 4. Depth is taken at the object's origin, so the sub-meshes of one object tie,
        // and the stable sort keeps them in the frame's order.
        std::stable_sort(transparent.begin(), transparent.end(),
                         [&](const RenderItem* a, const RenderItem* b) { return depth(a) > depth(b); });
        // Depth writing stays on while blending, so a nearer piece drawn too early would hide the
        // ones behind it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (const RenderItem* item : transparent) DrawItem(*item, frame);
    }

    void DrawLines(const RenderFrame& frame) {
        if (frame.lines.empty()) return;
        struct LineVertex {
            vec3 position;
            Color color;
        };
        std::vector<LineVertex> data;
        // Two vertices for each line, both in the line's colour; GL_LINES takes them in pairs.
        for (const DebugLine& l : frame.lines) data.insert(data.end(), {{l.from, l.color}, {l.to, l.color}});
        // Without the depth test the lines show even where the scene would cover them.
        glDisable(GL_DEPTH_TEST);
        glUseProgram(lines.name.id());
        mat4 viewProjection = frame.projection * frame.view;
        glUniformMatrix4fv(lines.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glBindVertexArray(lineStream.vao.id());
        glBindBuffer(GL_ARRAY_BUFFER, lineStream.buffer.id());
        glBufferData(GL_ARRAY_BUFFER, data.size() * sizeof(LineVertex), data.data(), GL_STREAM_DRAW);
        Attribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, position));
        Attribute(1, 4, sizeof(LineVertex), offsetof(LineVertex, color));
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(data.size()));
    }

    // Draws the batches in list order, so a later one lies over an earlier one. Does nothing for a
    // missing or empty list.
    void DrawOverlay(const RenderFrame& frame) {
        if (!frame.overlay || frame.overlay->empty()) return;
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // Alpha is added up separately: a half-transparent draw over an empty target leaves 0.5 in
        // its alpha, where the colour factors would give 0.5 * 0.5 = 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(overlay.name.id());
        glUniform2f(overlay.uScreen, static_cast<float>(frame.width), static_cast<float>(frame.height));
        glUniform1i(overlay.uTexture, 0);
        glBindVertexArray(overlayStream.vao.id());
        glBindBuffer(GL_ARRAY_BUFFER, overlayStream.buffer.id());
        // The attributes point at the buffer's name and not at its storage, so setting them once
        // holds through the refills in the loop.
        Attribute(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
        Attribute(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
        Attribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
        for (const OverlayBatch::Draw& draw : *frame.overlay) {
            if (draw.triangles.empty()) continue;
            // A scene pass leaves unit 1 active, so unit 0 has to be chosen again for the
            // overlay's sampler.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(draw.texture));
            // Coverage mode needs a real texture; a draw without one samples white and shows its
            // plain vertex colours.
            glUniform1f(overlay.uCoverage, draw.alphaTexture && draw.texture ? 1.0f : 0.0f);
            glBufferData(GL_ARRAY_BUFFER, draw.triangles.size() * sizeof(OverlayVertex), draw.triangles.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(draw.triangles.size()));
        }
    }
};

GLRenderBackend::GLRenderBackend() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, because destroying the pointer to it needs the full type.
GLRenderBackend::~GLRenderBackend() = default;

// Takes effect at the next draw or read, each of which binds the target itself.
void GLRenderBackend::SetTarget(unsigned framebuffer) { state_->target = framebuffer; }
unsigned GLRenderBackend::target() const { return state_->target; }
long GLRenderBackend::uploads() const { return state_->uploads; }

void GLRenderBackend::DrawFrame(const RenderFrame& frame) {
    State& s = *state_;
    // Comes first because it switches to its own framebuffer and viewport; the lines below set
    // both back for the frame.
    if (frame.hasCamera && frame.shadows) s.DrawShadowMap(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, s.target);
    glViewport(0, 0, frame.width, frame.height);
    glDepthMask(GL_TRUE);
    glClearColor(frame.background.x, frame.background.y, frame.background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the background and the overlay.
    if (frame.hasCamera) {
        s.DrawScene(frame);
        s.DrawLines(frame);
    }
    s.DrawOverlay(frame);
    // Unbound so that a later index buffer binding elsewhere does not change the vertex array used
    // last.
    glBindVertexArray(0);
    // The sweep walks both caches, so it runs on frames 120, 240 and so on rather than each time.
    if (++s.frames % 120 == 0) s.ForgetExpired();
}

// Blends the overlay onto what the target already holds, as nothing is cleared. The frame here is
// a carrier for the size and the list, which are what DrawOverlay reads, and the list is used only
// during the call.
void GLRenderBackend::DrawOver(const std::vector<OverlayBatch::Draw>& overlay, int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    frame.overlay = &overlay;
    glBindFramebuffer(GL_FRAMEBUFFER, state_->target);
    glViewport(0, 0, width, height);
    state_->DrawOverlay(frame);
    glBindVertexArray(0);
}

std::vector<uint8_t> GLRenderBackend::ReadPixels(int width, int height) const {
    // Four bytes for each pixel, so 2 by 2 takes 16. The width is widened before the
    // multiplication so a large image does not overflow an int. GL fills the rows from the bottom
    // up.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, state_->target);
    glFinish();
    // Rows are written without padding, to match the size of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace whittle
