#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_cache.h"
#include "engine/foundation/bundles/bundle_config.h"
#include "engine/foundation/bundles/bundle_downloader.h"
#include "engine/foundation/bundles/bundle_info.h"
#include "engine/foundation/bundles/bundle_item.h"
#include "engine/foundation/bundles/bundle_item_type.h"
#include "engine/foundation/bundles/bundle_request.h"
#include "engine/foundation/bundles/bundle_template_loader.h"
#include "engine/foundation/bundles/bundle_types.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
template <typename T>
using BundleAsyncResult = std::function<void(std::shared_ptr<T> pResult, const std::any& pCustomData)>;

// Knows every bundle of the game by id, loads bundles with their direct dependencies from the
// package or the bundle server, and loads typed items out of the opened ones. The switches
// UseBundles and BundleOfflineMode of CConfigVelmo govern it. Each public operation forwards to
// a Do twin that a game's manager may override. Main thread only.
class CBundleManagerBase : public Platform::CComponent, public IBundleTemplateLoader
{
public:
    // Set on the object template, before Init.
    std::vector<std::shared_ptr<CAssetBundleBase>> bundles;
    std::vector<std::shared_ptr<CSceneAssetBundleBase>> sceneBudnles;

    // Where downloaded bundles are kept: a folder below the persistent data folder.
    void SetCacheFolder(std::filesystem::path folder) { m_cache = CBundleCache(std::move(folder)); }
    const CBundleCache& Cache() const { return m_cache; }
    void SetDownloader(std::shared_ptr<IBundleDownloader> downloader)
    {
        m_downloader = std::move(downloader);
    }
    IBundleDownloader* Downloader() const { return m_downloader.get(); }

    void Init() { DoInit(); }
    // The listed bundles and their direct dependencies that are not open yet; the loading runs
    // as a routine of this manager. With pSimultanoutDownload each bundle waits for the one before.
    CBundleRequest LoadBundles(const std::vector<int>& pBundles, bool pSimultanoutDownload)
    {
        return DoLoadBundles(pBundles, pSimultanoutDownload);
    }
    void Unload(int pBundle, bool pUnloadoadedObjects) { DoUnload(pBundle, pUnloadoadedObjects); }
    bool IsBundleCached(int pBundle) { return DoIsBundleCached(pBundle); }
    bool AreBundlesCached(const std::vector<int>& pBundles) { return DoAreBundlesCached(pBundles); }
    bool IsBundleLoaded(int pBundle) { return DoIsBundleLoaded(pBundle); }
    bool AreBundlesLoaded(const std::vector<int>& pBundles) { return DoAreBundlesLoaded(pBundles); }
    void ClearOldBundles() { DoClearOldBundles(); }
    void ClearCache(EBundleCacheType pCache) { DoClearCache(pCache); }
    std::optional<std::string> GetBundleSceneName(int pBundle) { return DoGetBundleSceneName(pBundle); }
    // [Units: kB]
    int64_t GetBundleSize(const std::vector<int>& pBundles) { return DoGetBundleSize(pBundles); }
    // The size still to download. [Units: MB]
    double GetBundleSizeExceptLoadedInMb(const std::vector<int>& pBundles)
    {
        return DoGetBundleSizeExceptLoadedInMb(pBundles);
    }
    std::optional<std::vector<std::string>> GetScenesInBundle(int pId) { return DoGetScenesInBundle(pId); }
    std::vector<int> GetLoadedBundleIds() { return DoGetLoadedBundleIds(); }

    template <typename T>
    std::shared_ptr<T> LoadItem(const SBundleLink& pBundleLink, EBundleCacheType pCacheItem,
                                bool pLoadSubassets)
    {
        return std::static_pointer_cast<T>(
            DoLoadItem(pBundleLink, pCacheItem, pLoadSubassets, SBundleItemType::Of<T>()));
    }

    // pResult gets the item in a later frame, or null (also at once when nothing can be loaded).
    template <typename T>
    void LoadItemAsync(const SBundleLink& pBundleLink, BundleAsyncResult<T> pResult,
                       EBundleCacheType pCacheItem, bool pLoadSubassets, std::any pCustomData = {})
    {
        DoLoadItemAsync(
            pBundleLink,
            [result = std::move(pResult)](std::shared_ptr<CBundleItem> item, const std::any& customData)
            {
                if (result)
                    result(std::static_pointer_cast<T>(std::move(item)), customData);
            },
            pCacheItem, pLoadSubassets, std::move(pCustomData), SBundleItemType::Of<T>());
    }

    // A new object built from the template item, and its T component; null (logged) when either is missing.
    template <typename T>
    T* Instantiate(const SBundleLink& pBundleLink, EBundleCacheType pCacheItem, bool pLoadSubAssets)
    {
        return Instantiate<T>(pBundleLink, nullptr, pCacheItem, pLoadSubAssets);
    }
    template <typename T>
    T* Instantiate(const SBundleLink& pBundleLink, Platform::CObject* pParent, EBundleCacheType pCacheItem,
                   bool pLoadSubAssets)
    {
        static_assert(std::is_base_of_v<Platform::CComponent, T>, "templates are instantiated as components");
        Platform::CObject* object = DoInstantiate(pBundleLink, pParent, pCacheItem, pLoadSubAssets);
        if (object == nullptr)
            return nullptr;
        T* component = object->GetComponent<T>();
        if (component == nullptr)
            RefuseInstance(pBundleLink, Platform::ShortTypeName<T>(), *object);
        return component;
    }

    std::vector<int> GetAllBundleIds() const;
    // Null (logged) for an unknown id.
    CBundleInfo* GetBundleInfo(int pId);
    void AddToCache(const SBundleLink& bundleLink, std::shared_ptr<CBundleItem> pObject,
                    EBundleCacheType pCacheItem);
    template <typename T>
    std::shared_ptr<T> GetObjectFromCache(const SBundleLink& pBundleLink, EBundleCacheType pCache) const
    {
        return std::static_pointer_cast<T>(FindInCache(pBundleLink, pCache, SBundleItemType::Of<T>()));
    }

    // The id in decimal; a game's manager may name its ids.
    virtual std::string GetBundleName(int pId) const;

    // A singleton's template kept in a bundle, from the persistent cache.
    const Platform::CTemplateRegistry::Builder* LoadTemplate(int bundleId,
                                                             const std::string& itemName) override;

protected:
    using AsyncItemResult = std::function<void(std::shared_ptr<CBundleItem>, const std::any&)>;

    virtual void DoInit();
    virtual CBundleRequest DoLoadBundles(const std::vector<int>& pBundles, bool pSimultanoutDownload);
    virtual void DoUnload(int pBundle, bool pUnloadoadedObjects);
    virtual bool DoIsBundleCached(int pBundle);
    virtual bool DoAreBundlesCached(const std::vector<int>& pBundles);
    virtual bool DoIsBundleLoaded(int pBundle);
    virtual bool DoAreBundlesLoaded(const std::vector<int>& pBundles);
    virtual void DoClearOldBundles();
    virtual void DoClearCache(EBundleCacheType pCache);
    virtual std::optional<std::string> DoGetBundleSceneName(int pBundle);
    virtual int64_t DoGetBundleSize(const std::vector<int>& pBundles);
    virtual double DoGetBundleSizeExceptLoadedInMb(const std::vector<int>& pBundles);
    virtual std::optional<std::vector<std::string>> DoGetScenesInBundle(int pId);
    virtual std::vector<int> DoGetLoadedBundleIds();
    virtual std::shared_ptr<CBundleItem> DoLoadItem(const SBundleLink& pBundleLink,
                                                    EBundleCacheType pCacheItem, bool pLoadSubassets,
                                                    const SBundleItemType& pType);
    virtual void DoLoadItemAsync(const SBundleLink& pBundleLink, AsyncItemResult pResult,
                                 EBundleCacheType pCacheItem, bool pLoadSubassets, std::any pCustomData,
                                 const SBundleItemType& pType);
    virtual Platform::CObject* DoInstantiate(const SBundleLink& pBundleLink, Platform::CObject* pParent,
                                             EBundleCacheType pCacheItem, bool pLoadSubAssets);

private:
    using ItemSet = std::vector<std::shared_ptr<CBundleItem>>;  // a set, kept in the order items came
    using ItemCache = std::map<int, std::map<std::string, ItemSet>>;

    CBundleInfo* FindInfo(int id);
    bool IsCached(const CAssetBundleBase& bundle) const;
    std::vector<const CAssetBundleBase*> WithDependencies(const std::vector<int>& ids);
    std::shared_ptr<CLoadingBundleBase> MakeLoader(CBundleInfo& info);
    Platform::CRoutine LoadingRoutine(CBundleRequest::Loaders loaders, bool simultaneous);
    Platform::CRoutine LoadItemRoutine(SBundleLink link, std::shared_ptr<const CBundleArchive> bundle,
                                       AsyncItemResult result, EBundleCacheType cache, bool subassets,
                                       std::any customData, SBundleItemType type);
    std::shared_ptr<CBundleItem> FindInBundle(const CBundleArchive& bundle, const SBundleLink& link,
                                              bool subassets, const SBundleItemType& type) const;
    std::shared_ptr<CBundleItem> FindInCache(const SBundleLink& link, EBundleCacheType cache,
                                             const SBundleItemType& type) const;
    ItemCache* CacheOf(EBundleCacheType type);
    void RefuseInstance(const SBundleLink& link, const std::string& typeName, Platform::CObject& object);

    std::map<int, CBundleInfo> bundlesDb;
    std::map<int, CBundleInfo> sceneBundlesDb;
    ItemCache persistentCache;
    ItemCache temporalryCache;
    CBundleCache m_cache;
    std::shared_ptr<IBundleDownloader> m_downloader;
};
}  // namespace VelmoEngine
