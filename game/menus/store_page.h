#pragma once

namespace Platform
{
class IUrlOpener;
}

namespace Pexora
{
// Opens the game's page in the store (the engine's store-page setting); false when there is no opener,
// no page for this platform, or the page was refused.
bool OpenStorePage(Platform::IUrlOpener* urls);
}  // namespace Pexora
