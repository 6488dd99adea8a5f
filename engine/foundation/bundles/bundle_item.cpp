/*
 * Turns an archive entry into the item class for its type. JSON is parsed again here and throws on
 * bad text, so entries must come from an opened archive.
 */
#include "engine/foundation/bundles/bundle_item.h"

namespace VelmoEngine
{
std::shared_ptr<CBundleItem> CBundleItem::Make(const SBundleEntry& entry)
{
    switch (entry.Type)
    {
        case EBundleItemType::Json:
            // The archive checked the text when it opened the bundle.
            return std::make_shared<CBundleJsonItem>(
                entry.Name, nlohmann::json::parse(entry.Data.begin(), entry.Data.end()));
        case EBundleItemType::Bytes:
            return std::make_shared<CBundleBytesItem>(entry.Name, entry.Data);
        case EBundleItemType::Template:
            return std::make_shared<CBundleTemplateItem>(entry.Name, entry.Text());
        case EBundleItemType::Scene:
            return std::make_shared<CBundleSceneItem>(entry.Name, entry.Text());
        // Listing None instead of a default label lets compilers warn when a new type is not
        // handled.
        case EBundleItemType::None:
            break;
    }
    return nullptr;
}
}  // namespace VelmoEngine
