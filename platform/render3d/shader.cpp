/*
 * Keeps all shaders in one registry that lives until the program ends, and serves lookups and
 * registrations by name. Registering a known name refills the existing shader, so pointers held
 * elsewhere see the new sources, and the changed id tells caches that their programs are out of
 * date.
 */
#include "platform/render3d/shader.h"

#include <memory>
#include <set>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
class CShaderRegistry
{
public:
    static CShaderRegistry& Get()
    {
        // Built on the first call, so shaders can be registered even while other statics are being
        // initialised.
        static CShaderRegistry registry;
        return registry;
    }

    const CShader* Find(std::string_view name) const
    {
        for (const auto& shader : m_shaders)
            if (shader->Name() == name)
                return shader.get();
        return nullptr;
    }

    const CShader& Register(SShaderSource source)
    {
        // Cut before the search, so new and replaced shaders both keep to the limit: of 34
        // keywords the last two are dropped.
        if (source.Keywords.size() > CShader::kMaxKeywords)
        {
            CLog::Error(Format("Shader {0}: only the first {1} keywords are used", source.Name,
                               CShader::kMaxKeywords));
            source.Keywords.resize(CShader::kMaxKeywords);
        }
        for (auto& shader : m_shaders)
            if (shader->Name() == source.Name)
            {
                shader->m_source = std::move(source);
                shader->m_id = m_nextId++;
                return *shader;
            }
        // Uses new directly because the constructor is private: this class is a friend,
        // std::make_unique is not. Owning by pointer keeps each shader's address fixed as the list
        // grows.
        m_shaders.push_back(std::unique_ptr<CShader>(new CShader(std::move(source), m_nextId++)));
        return *m_shaders.back();
    }

    // True the first time a name is reported missing.
    bool FirstMiss(std::string_view name) { return m_missing.emplace(name).second; }

private:
    std::vector<std::unique_ptr<CShader>> m_shaders;
    std::set<std::string, std::less<>> m_missing;
    uint32_t m_nextId = 1;
};

const CShader* CShader::Find(std::string_view name)
{
    CShaderRegistry& registry = CShaderRegistry::Get();
    const CShader* shader = registry.Find(name);
    // The name is recorded only on a miss, and only the error is held back afterwards: a shader
    // registered later under that name is found as usual.
    if (shader == nullptr && registry.FirstMiss(name))
        CLog::Error(Format("Shader {0} is not known", name));
    return shader;
}

const CShader& CShader::Register(SShaderSource source)
{
    return CShaderRegistry::Get().Register(std::move(source));
}
}  // namespace Platform
