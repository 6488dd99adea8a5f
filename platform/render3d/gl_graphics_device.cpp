/*
 * Turns meshes, materials and render textures into OpenGL calls on the current context. A draw
 * picks a program variant by shader, pass and keywords, brings the mesh and its textures up to
 * date on the GPU, sets state and uniforms, and issues one indexed call. GPU copies hang on the
 * objects they mirror and are refreshed when version numbers differ. Multisampled targets are
 * drawn into one frame buffer and copied to a plain one only when sampled or read. Helpers that
 * switch frame buffers bind the one of m_target again, so that member must always name the target
 * in use.
 */
#include "platform/render3d/gl_graphics_device.h"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/device/graphics_settings.h"
#include "platform/render3d/gl_program_cache.h"
#include "platform/render3d/gl_resources.h"
#include "platform/render3d/shader.h"

namespace Platform
{
namespace
{
bool g_deviceAlive = false;

// Resources of an earlier device's context are made again in this one.
template <typename T>
T* OwnResource(const CGpuResourceSlot& slot, const SGlContext& context)
{
    // An empty slot or a resource of another kind gives null here, which callers treat as "make a
    // new one".
    auto* resource = dynamic_cast<T*>(slot.Get());
    return resource != nullptr && resource->BelongsTo(context) ? resource : nullptr;
}

GLint FilterOf(ETextureFilter filter)
{
    return filter == ETextureFilter::Point ? GL_NEAREST : GL_LINEAR;
}

void SetSampling(const SGlFunctions& gl, ETextureFilter filter)
{
    // The minifying filter has to be set: OpenGL's default expects mipmaps, and with only level 0
    // uploaded the texture would count as incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(filter));
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(filter));
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Two formats serve all requests: 16 bits or fewer give a 16-bit buffer, while 24 and 32 both give
// 24. Zero means no depth buffer and is sorted out by the caller.
GLenum DepthFormat(int bits)
{
    return bits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}
}  // namespace

CGlGraphicsDevice::CGlGraphicsDevice() : m_context(std::make_shared<SGlContext>()) {}

std::unique_ptr<CGlGraphicsDevice> CGlGraphicsDevice::Create()
{
    // Function loading and every later call need a current context, so this is tested before
    // anything is built.
    if (SDL_GL_GetCurrentContext() == nullptr)
    {
        CLog::Error("Renderer: no OpenGL context is current");
        return nullptr;
    }
    if (g_deviceAlive)
    {
        CLog::Error("Renderer: a 3D device lives already; one at a time");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<CGlGraphicsDevice> device(new CGlGraphicsDevice());
    if (!device->SetUp())
        return nullptr;
    // Raised only after a full set-up. A device that failed is destroyed on the return above, and
    // its destructor leaves the flag alone.
    g_deviceAlive = true;
    return device;
}

bool CGlGraphicsDevice::SetUp()
{
    SGlFunctions& gl = m_context->Gl;
    if (!gl.Load())
        return false;
    gl.GetIntegerv(GL_MAX_SAMPLES, &m_maxSamples);
    // Keeps the limit at 1 or more, so clamping a sample count against it cannot turn a plain
    // target into zero samples.
    m_maxSamples = std::max(m_maxSamples, 1);
    m_programs = std::make_unique<CGlProgramCache>(gl);
    m_white =
        std::make_unique<CTexture2D>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, ETextureFilter::Point);
    return true;
}

CGlGraphicsDevice::~CGlGraphicsDevice()
{
    // The program cache is made only after the functions have loaded, so its absence marks a
    // device that failed early and has no GPU objects or live flag to give back.
    if (!m_programs)
        return;  // never set up
    // The device's own textures and programs go while the context still counts as alive; the flag
    // is lowered after them, for resources that outlive the device.
    m_temporaries.Clear();
    m_white.reset();
    m_programs.reset();
    m_context->Alive = false;
    g_deviceAlive = false;
}

// Size in pixels, not window units, which differ on high-density displays. Without a current
// window it is 0 by 0, and ReadPixels then refuses to read the screen.
glm::ivec2 CGlGraphicsDevice::ScreenSize() const
{
    glm::ivec2 size(0);
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void CGlGraphicsDevice::SetRenderTarget(CRenderTexture* target)
{
    const SGlFunctions& gl = m_context->Gl;
    // Set before Storage is called below, because Storage consults m_target when it decides which
    // frame buffer to leave bound.
    m_target = target;
    if (target == nullptr)
    {
        const glm::ivec2 size = ScreenSize();
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, size.x, size.y);
        return;
    }
    // For a multisampled texture this is the multisample buffer, not the one holding the texture
    // that others sample. Storage may create both here and leaves another buffer bound, so the
    // bind has to come after it.
    gl.BindFramebuffer(GL_FRAMEBUFFER, Storage(*target).DrawFramebuffer());
    gl.Viewport(0, 0, target->Width(), target->Height());
}

void CGlGraphicsDevice::Clear(bool depth, bool colour, const glm::vec4& clearColour)
{
    const SGlFunctions& gl = m_context->Gl;
    GLbitfield mask = 0;
    if (depth)
    {
        gl.DepthMask(GL_TRUE);  // a clear writes only where writing is on
        gl.ClearDepth(1.0);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (colour)
    {
        gl.ClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    // A scissor rectangle left on by other drawing would limit the clear to a part of the target.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Clear(mask);
    MarkTargetDrawn();
}

void CGlGraphicsDevice::DrawMesh(const CMesh& mesh, const glm::mat4& model, const CMaterial& material,
                                 int pass, const CMaterialPropertyBlock* block, SIndexRange range)
{
    const CShader* shader = material.Shader();
    // A material without a shader or a pass number outside the shader's list draws nothing, and
    // the index into Passes below relies on this.
    if (shader == nullptr || pass < 0 || static_cast<size_t>(pass) >= shader->Passes().size())
        return;
    const auto indexCount = static_cast<uint32_t>(mesh.Indices().size());
    if (range.First >= indexCount)
        return;
    // A count of 0 means "to the end", and larger counts are cut there. With 36 indices and First
    // 6, a count of 0 or 40 gives 30, and a count of 12 stays 12.
    const uint32_t count =
        range.Count == 0 ? indexCount - range.First : std::min(range.Count, indexCount - range.First);
    const SGlProgram& program = m_programs->Get(*shader, pass, KeywordMask(*shader, material));
    if (program.Program == 0)
        return;
    const SGlFunctions& gl = m_context->Gl;
    // Must come before the vertex array is bound for the draw, since an upload ends with none
    // bound.
    const unsigned vertexArray = UploadMesh(mesh);
    gl.UseProgram(program.Program);
    ApplyState(shader->Passes()[static_cast<size_t>(pass)]);
    gl.UniformMatrix4fv(program.Model, 1, GL_FALSE, glm::value_ptr(model));
    gl.UniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, glm::value_ptr(m_viewProjection));
    // Sampling a multisampled texture resolves it in here, which switches frame buffers for a
    // moment; the current target is bound again before the draw call.
    ApplyProperties(program, material, block);
    gl.BindVertexArray(vertexArray);
    // With an index buffer bound, the last argument is a byte offset into it: First 6 becomes 24.
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                    reinterpret_cast<const void*>(static_cast<size_t>(range.First) * sizeof(uint32_t)));
    // Left bound, this mesh's vertex array would record any index buffer bound later by other
    // code.
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    // ApplyProperties leaves the unit of the last sampler active, while Upload and Storage bind
    // textures to whichever unit is active.
    gl.ActiveTexture(GL_TEXTURE0);
    ++m_drawCalls;
    MarkTargetDrawn();
}

// Bit i stands for the shader's keyword i, the same numbering the program cache uses to write its
// defines. A keyword counts as on when either the material or the global settings enable it; with
// the first and third of three on, the mask is 1 + 4 = 5.
uint32_t CGlGraphicsDevice::KeywordMask(const CShader& shader, const CMaterial& material) const
{
    const CGraphicsSettings& settings = CGraphicsSettings::Get();
    uint32_t mask = 0;
    const std::vector<std::string>& keywords = shader.Keywords();
    for (size_t i = 0; i < keywords.size(); ++i)
        if (material.IsKeywordEnabled(keywords[i]) || settings.IsKeywordEnabled(keywords[i]))
            mask |= 1u << i;
    return mask;
}

// Sets each state both ways, on or off, so a pass never inherits anything from the draw before it.
void CGlGraphicsDevice::ApplyState(const SShaderPass& pass)
{
    const SGlFunctions& gl = m_context->Gl;
    if (pass.DepthTest)
    {
        gl.Enable(GL_DEPTH_TEST);
        // Equal depth passes too, so a further pass over the same geometry is not rejected by the
        // depth the first one wrote.
        gl.DepthFunc(GL_LEQUAL);
    }
    else
        gl.Disable(GL_DEPTH_TEST);
    // The mask matters only with the test enabled, as OpenGL writes no depth while it is disabled.
    gl.DepthMask(pass.DepthWrite ? GL_TRUE : GL_FALSE);
    if (pass.Cull == ECullMode::Back)
    {
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(GL_BACK);
        // A mirrored picture reverses the winding of every triangle, so front faces then run
        // clockwise; without the switch the near sides would be culled.
        gl.FrontFace(m_mirrored ? GL_CW : GL_CCW);
    }
    else
        gl.Disable(GL_CULL_FACE);
    if (pass.Blend == EBlendMode::Alpha)
    {
        gl.Enable(GL_BLEND);
        // Alpha is blended with its own factors to keep coverage right in the target: 0.5 over an
        // opaque 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    else
        gl.Disable(GL_BLEND);
}

void CGlGraphicsDevice::ApplyProperties(const SGlProgram& program, const CMaterial& material,
                                        const CMaterialPropertyBlock* block)
{
    const SGlFunctions& gl = m_context->Gl;
    const CMaterialPropertyBlock& own = material.Properties();
    // The per-draw block wins over the material's own value. A block entry of the wrong type still
    // hides the material's, and the uniform then gets its default.
    const auto find = [&](int id) -> const CMaterialPropertyBlock::Value*
    {
        if (block != nullptr)
            if (const auto* value = block->Find(id))
                return value;
        return own.Find(id);
    };
    // Each listed uniform of a handled type is written even without a value, because a program
    // keeps its uniforms between draws and would otherwise show those of the last object.
    for (const SGlUniform& uniform : program.Uniforms)
    {
        const CMaterialPropertyBlock::Value* value = find(uniform.PropertyId);
        switch (uniform.Type)
        {
            case GL_FLOAT:
            {
                const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
                gl.Uniform1f(uniform.Location, number != nullptr ? *number : 0.0f);
                break;
            }
            case GL_FLOAT_VEC4:
            {
                const glm::vec4* vector = value != nullptr ? std::get_if<glm::vec4>(value) : nullptr;
                const glm::vec4 zero(0.0f);
                gl.Uniform4fv(uniform.Location, 1, glm::value_ptr(vector != nullptr ? *vector : zero));
                break;
            }
            case GL_FLOAT_MAT4:
            {
                const glm::mat4* matrix = value != nullptr ? std::get_if<glm::mat4>(value) : nullptr;
                const glm::mat4 identity(1.0f);
                gl.UniformMatrix4fv(uniform.Location, 1, GL_FALSE,
                                    glm::value_ptr(matrix != nullptr ? *matrix : identity));
                break;
            }
            case GL_SAMPLER_2D:
            {
                const auto* handle = value != nullptr ? std::get_if<CHandle<const CTexture>>(value) : nullptr;
                const CTexture* texture = handle != nullptr ? handle->Get() : nullptr;
                // A target cannot be sampled while it is drawn into.
                if (texture == nullptr || texture == m_target)
                    texture = m_white.get();
                // The unit is chosen before BindableTexture runs, since an upload in there binds
                // to the active unit and would disturb a sampler already set.
                gl.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.TextureUnit));
                gl.BindTexture(GL_TEXTURE_2D, BindableTexture(*texture));
                if (uniform.TexelSizeLocation >= 0)
                {
                    const auto width = static_cast<float>(texture->Width());
                    const auto height = static_cast<float>(texture->Height());
                    const glm::vec4 texelSize(1.0f / width, 1.0f / height, width, height);
                    gl.Uniform4fv(uniform.TexelSizeLocation, 1, glm::value_ptr(texelSize));
                }
                break;
            }
            default:
                break;  // kinds no property fills keep their defaults
        }
    }
}

unsigned CGlGraphicsDevice::UploadMesh(const CMesh& mesh)
{
    const SGlFunctions& gl = m_context->Gl;
    CGlMesh* resource = OwnResource<CGlMesh>(mesh.Gpu(), *m_context);
    if (resource == nullptr)
    {
        auto made = std::make_unique<CGlMesh>(m_context);
        resource = made.get();
        mesh.Gpu().Set(std::move(made));
        gl.BindVertexArray(resource->VertexArray);
        gl.BindBuffer(GL_ARRAY_BUFFER, resource->VertexBuffer);
        // The index buffer binding is stored in the vertex array, which is why it is bound while
        // that array is; the refresh below relies on it and binds only the vertex buffer.
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, resource->IndexBuffer);
        const auto attribute = [&](unsigned location, int components, size_t offset)
        {
            gl.EnableVertexAttribArray(location);
            gl.VertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(SMeshVertex),
                                   reinterpret_cast<const void*>(offset));
        };
        // Locations 0 to 3 must match the layout numbers in the vertex inputs the program cache
        // puts before each vertex shader.
        attribute(0, 3, offsetof(SMeshVertex, Position));
        attribute(1, 3, offsetof(SMeshVertex, Normal));
        attribute(2, 2, offsetof(SMeshVertex, Uv));
        attribute(3, 4, offsetof(SMeshVertex, Color));
        gl.BindVertexArray(0);
    }
    if (resource->Version != mesh.Version())
    {
        gl.BindVertexArray(resource->VertexArray);
        gl.BindBuffer(GL_ARRAY_BUFFER, resource->VertexBuffer);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(SMeshVertex)),
                      mesh.Vertices().data(), GL_STATIC_DRAW);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                      mesh.Indices().data(), GL_STATIC_DRAW);
        gl.BindVertexArray(0);
        // Stamped after the transfer, so an unchanged mesh skips it on later draws.
        resource->Version = mesh.Version();
    }
    return resource->VertexArray;
}

unsigned CGlGraphicsDevice::BindableTexture(const CTexture& texture)
{
    if (const auto* target = dynamic_cast<const CRenderTexture*>(&texture))
    {
        // The samples must reach the plain texture first, or the shader would read an outdated
        // picture.
        Resolve(*target);
        return Storage(*target).Texture;
    }
    if (const auto* pixels = dynamic_cast<const CTexture2D*>(&texture))
        return Upload(*pixels);
    return Upload(*m_white);
}

unsigned CGlGraphicsDevice::Upload(const CTexture2D& texture)
{
    const SGlFunctions& gl = m_context->Gl;
    CGlTexture* resource = OwnResource<CGlTexture>(texture.Gpu(), *m_context);
    if (resource == nullptr)
    {
        auto made = std::make_unique<CGlTexture>(m_context);
        resource = made.get();
        texture.Gpu().Set(std::move(made));
    }
    gl.BindTexture(GL_TEXTURE_2D, resource->Texture);
    if (resource->Version != texture.Version())
    {
        // Rows are handed over tightly packed, without padding.
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, texture.Pixels().data());
        SetSampling(gl, texture.Filter());
        resource->Version = texture.Version();
    }
    return resource->Texture;
}

CGlRenderTarget& CGlGraphicsDevice::Storage(const CRenderTexture& texture)
{
    if (CGlRenderTarget* resource = OwnResource<CGlRenderTarget>(texture.Gpu(), *m_context))
        return *resource;
    const SGlFunctions& gl = m_context->Gl;
    auto made = std::make_unique<CGlRenderTarget>(m_context);
    CGlRenderTarget& storage = *made;
    // The slot takes ownership before the storage is filled; the reference stays valid because the
    // object itself does not move.
    texture.Gpu().Set(std::move(made));
    const int width = texture.Width();
    const int height = texture.Height();
    // A request for 8 samples on a driver that allows 4 gets 4. A result of 1 or less takes the
    // single-sample path below.
    const int samples = std::min(texture.AntiAliasing(), m_maxSamples);

    gl.GenTextures(1, &storage.Texture);
    gl.BindTexture(GL_TEXTURE_2D, storage.Texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(gl, texture.Filter());
    gl.GenFramebuffers(1, &storage.Framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, storage.Framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.Texture, 0);
    if (samples > 1)
    {
        gl.GenFramebuffers(1, &storage.MultisampleFramebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, storage.MultisampleFramebuffer);
        gl.GenRenderbuffers(1, &storage.MultisampleColour);
        gl.BindRenderbuffer(GL_RENDERBUFFER, storage.MultisampleColour);
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                   storage.MultisampleColour);
        // Depth has to have as many samples as the colour it is attached beside, so it lives in
        // the multisample buffer and the plain one gets none.
        if (texture.DepthBits() > 0)
        {
            gl.GenRenderbuffers(1, &storage.MultisampleDepth);
            gl.BindRenderbuffer(GL_RENDERBUFFER, storage.MultisampleDepth);
            gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, DepthFormat(texture.DepthBits()),
                                              width, height);
            gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                       storage.MultisampleDepth);
        }
    }
    else if (texture.DepthBits() > 0)
    {
        gl.GenRenderbuffers(1, &storage.DepthBuffer);
        gl.BindRenderbuffer(GL_RENDERBUFFER, storage.DepthBuffer);
        gl.RenderbufferStorage(GL_RENDERBUFFER, DepthFormat(texture.DepthBits()), width, height);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage.DepthBuffer);
    }
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        CLog::Error("Renderer: a render texture's frame buffer is incomplete");
    gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    // Back to the target in use, which this may have been called for.
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_target != nullptr && m_target != &texture
                                           ? Storage(*m_target).DrawFramebuffer()
                                           : 0);
    return storage;
}

// Copies the multisampled colour into the texture's own frame buffer, averaging the samples. Depth
// is not copied. Single-sample storage is never flagged, so it returns at once.
void CGlGraphicsDevice::Resolve(const CRenderTexture& texture)
{
    CGlRenderTarget& storage = Storage(texture);
    if (!storage.NeedsResolve)
        return;
    const SGlFunctions& gl = m_context->Gl;
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, storage.MultisampleFramebuffer);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, storage.Framebuffer);
    gl.BlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, 0, texture.Width(), texture.Height(),
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
    storage.NeedsResolve = false;
    // Binding GL_FRAMEBUFFER resets the read and draw sides together, undoing both binds above.
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_target != nullptr ? Storage(*m_target).DrawFramebuffer() : 0);
}

void CGlGraphicsDevice::MarkTargetDrawn()
{
    if (m_target == nullptr)
        return;
    CGlRenderTarget& storage = Storage(*m_target);
    // Only multisampled storage needs the copy. Clears and draws both come here, and the flag lets
    // many of them share one resolve.
    storage.NeedsResolve = storage.MultisampleFramebuffer != 0;
}

bool CGlGraphicsDevice::ReadPixels(const CRenderTexture* source, SImage& out)
{
    const SGlFunctions& gl = m_context->Gl;
    glm::ivec2 size = ScreenSize();
    unsigned framebuffer = 0;
    if (source != nullptr)
    {
        Resolve(*source);
        size = {source->Width(), source->Height()};
        // The resolved buffer is read, since OpenGL refuses to read pixels from a multisampled
        // one.
        framebuffer = Storage(*source).Framebuffer;
    }
    if (size.x <= 0 || size.y <= 0)
        return false;
    out.Width = size.x;
    out.Height = size.y;
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    out.Rgba.resize(rowBytes * static_cast<size_t>(size.y));
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.Rgba.data());
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_target != nullptr ? Storage(*m_target).DrawFramebuffer() : 0);
    // OpenGL reads from the bottom row up.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(out.Rgba.begin() + static_cast<long>(rowBytes * static_cast<size_t>(top)),
                         out.Rgba.begin() + static_cast<long>(rowBytes * static_cast<size_t>(top + 1)),
                         out.Rgba.begin() + static_cast<long>(rowBytes * static_cast<size_t>(bottom)));
    return true;
}
}  // namespace Platform
