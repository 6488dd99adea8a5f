#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
// Opens a web page (the game's store page) outside the game. Only an absolute https address with a
// host is handed on; anything else is refused with a log line, whatever the implementation.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;
    // False when refused or when the page could not be opened.
    bool Open(std::string_view url);

protected:
    virtual bool Launch(const std::string& url) = 0;
};

// Headless runs and tests: the pages are kept in order instead of opened.
class CHeadlessUrlOpener final : public IUrlOpener
{
public:
    const std::vector<std::string>& Opened() const { return m_opened; }

protected:
    bool Launch(const std::string& url) override;

private:
    std::vector<std::string> m_opened;
};
}  // namespace Platform
