#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
enum class EShareResult : uint8_t
{
    None = 0,
    Shared = 1,
    Cancelled = 2,
};

// What the player is asked to share: a picture in the data folder and the texts that go with it.
struct SShareContent
{
    std::filesystem::path Picture;
    std::string Title;
    std::string Subject;
    std::string Message;
};

// The device's share sheet. onDone hears once whether the player shared or gave up.
class IShareSheet
{
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const SShareContent& content, std::function<void(EShareResult)> onDone) = 0;
};

// Headless runs and tests: every request is kept and answered at once with the chosen result.
class CHeadlessShareSheet final : public IShareSheet
{
public:
    void Share(const SShareContent& content, std::function<void(EShareResult)> onDone) override;
    void SetAnswer(EShareResult answer) { m_answer = answer; }
    const std::vector<SShareContent>& Requests() const { return m_requests; }

private:
    EShareResult m_answer = EShareResult::Cancelled;
    std::vector<SShareContent> m_requests;
};
}  // namespace Platform
