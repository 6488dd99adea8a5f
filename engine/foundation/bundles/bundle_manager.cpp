/*
 * Indexes the configured bundles by id, drives their loading and serves typed items from the
 * opened archives. Init fills one map for plain bundles and one for scene bundles, and the lookups
 * by id depend on it having run. LoadBundles makes a loader per bundle and starts a routine that
 * watches them; an opened archive is recorded in the bundle's info, where item loads look for it.
 * Items found there can be kept in a persistent or a temporary cache, keyed by bundle id and then
 * file name. The config switches can turn bundles off or send all loading to the shipped files.
 */
#include "engine/foundation/bundles/bundle_manager.h"

#include <algorithm>

#include "engine/foundation/bundles/bundle_loader_legacy.h"
#include "engine/foundation/bundles/bundle_loader_local.h"
#include "engine/foundation/bundles/bundle_loader_web.h"
#include "engine/foundation/bundles/bundle_names.h"
#include "engine/foundation/config/config_velmo.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
namespace
{
// The engine switches; a game without the asset runs on the defaults of a new one.
const CConfigVelmo& Switches()
{
    // Asked anew on each call, so a config that appears later takes over from the defaults.
    if (const CConfigVelmo* config = CConfigVelmo::Instance())
        return *config;
    static const CConfigVelmo defaults;
    return defaults;
}

// The pointer stays valid while the entry is in the map, because std::map does not move its nodes
// when others are added.
CBundleInfo* FindIn(std::map<int, CBundleInfo>& db, int id)
{
    auto it = db.find(id);
    return it != db.end() ? &it->second : nullptr;
}

// Holds the loader for as long as its own routine runs.
Platform::CRoutine RunLoader(std::shared_ptr<CLoadingBundleBase> loader)
{
    co_await loader->UpdateDownload();
}

void ReportUnregisteredTemplate(const CBundleTemplateItem& item)
{
    Platform::CLog::Error(Platform::Format("Bundle item {0} names the template {1}, which is not registered",
                                           item.Name(), item.TemplatePath()));
}
}  // namespace

std::string CBundleManagerBase::GetBundleName(int pId) const
{
    return std::to_string(pId);
}

void CBundleManagerBase::DoInit()
{
    // Clearing destroys the infos that loaders refer to and that GetBundleInfo has handed out, so
    // Init must not run while any of these are in use.
    bundlesDb.clear();
    sceneBundlesDb.clear();
    // Names and hashes become cache paths, so a config that does not give clean ones stays out.
    auto admit = [this](std::map<int, CBundleInfo>& db, const CAssetBundleBase& bundle)
    {
        const int id = bundle.Id();
        // The id is taken only after name and hash have passed. If two configs share id 7 and the
        // first has a bad hash, the second one is admitted.
        if (!IsPlainBundleFileName(bundle.filename))
            Platform::CLog::Error(Platform::Format("Bundle {0} is left out: \"{1}\" is not a plain file name",
                                                   GetBundleName(id), bundle.filename));
        else if (!bundle.Hash128())
            Platform::CLog::Error(Platform::Format(
                "Bundle {0} is left out: its version hash \"{1}\" is not 32 hexadecimal digits",
                GetBundleName(id), bundle.currentHash128));
        else if (!db.emplace(id, CBundleInfo(bundle)).second)
            Platform::CLog::Error(
                Platform::Format("Bundle {0} is listed twice; the first one is kept", GetBundleName(id)));
    };
    for (const std::shared_ptr<CAssetBundleBase>& bundle : bundles)
    {
        if (!bundle)
            continue;
        // A scene bundle filed in the plain map would be missed by DoGetScenesInBundle, which
        // searches the scene map alone.
        if (dynamic_cast<const CSceneAssetBundleBase*>(bundle.get()) != nullptr)
        {
            Platform::CLog::Error("Bundle " + GetBundleName(bundle->Id()) +
                                  " je scene budnle, a nemuze by v poli pro klasické bundly");
            continue;
        }
        admit(bundlesDb, *bundle);
    }
    for (const std::shared_ptr<CSceneAssetBundleBase>& bundle : sceneBudnles)
        if (bundle)
            admit(sceneBundlesDb, *bundle);
}

// Silent lookup for callers that report unknown ids themselves or not at all. Each map checks
// duplicates on its own, so an id present in both resolves to the plain bundle.
CBundleInfo* CBundleManagerBase::FindInfo(int id)
{
    CBundleInfo* info = FindIn(bundlesDb, id);
    return info != nullptr ? info : FindIn(sceneBundlesDb, id);
}

CBundleInfo* CBundleManagerBase::GetBundleInfo(int pId)
{
    if (CBundleInfo* info = FindInfo(pId))
        return info;
    Platform::CLog::Error("Bundle " + GetBundleName(pId) + " není v databázi");
    return nullptr;
}

// Ids ascend within each map, plain bundles first: plain 2 and 5 with scene 1 give 2, 5, 1. An id
// present in both maps appears twice.
std::vector<int> CBundleManagerBase::GetAllBundleIds() const
{
    std::vector<int> ids;
    for (const auto* db : {&bundlesDb, &sceneBundlesDb})
        for (const auto& [id, info] : *db)
            ids.push_back(id);
    return ids;
}

// True means that nothing has to be downloaded, not that a file lies in the cache: offline mode,
// disabled bundles and local bundles all answer true without looking there.
bool CBundleManagerBase::IsCached(const CAssetBundleBase& bundle) const
{
    const CConfigVelmo& switches = Switches();
    if (switches.BundleOfflineMode || !switches.UseBundles || bundle.IsLocalBundle())
        return true;
    const std::optional<SHash128> hash = bundle.Hash128();
    return hash && m_cache.IsVersionCached(bundle.filename, *hash);
}

// Lists each bundle followed by its direct dependencies, without repeats by id. If 1 and 2 both
// depend on 3, the ids {1, 2} give 1, 3, 2. Dependencies of dependencies are not followed, and
// unknown ids are logged and skipped.
std::vector<const CAssetBundleBase*> CBundleManagerBase::WithDependencies(const std::vector<int>& ids)
{
    std::vector<const CAssetBundleBase*> result;
    auto add = [&result](const CAssetBundleBase* bundle)
    {
        if (bundle == nullptr)
            return;
        const int id = bundle->Id();
        if (std::none_of(result.begin(), result.end(),
                         [id](const CAssetBundleBase* b) { return b->Id() == id; }))
            result.push_back(bundle);
    };
    for (int id : ids)
        if (const CBundleInfo* info = GetBundleInfo(id))
        {
            add(&info->VelmoBundle());
            for (const CAssetBundleBase* dependency : info->VelmoBundle().dependencies)
                add(dependency);
        }
    return result;
}

// The lookup comes before the switches, so an unknown id is never cached, even in offline mode.
bool CBundleManagerBase::DoIsBundleCached(int pBundle)
{
    const CBundleInfo* info = GetBundleInfo(pBundle);
    return info != nullptr && IsCached(info->VelmoBundle());
}

// Goes through the public call, so a manager that overrides DoIsBundleCached also decides here. An
// empty list counts as cached.
bool CBundleManagerBase::DoAreBundlesCached(const std::vector<int>& pBundles)
{
    return std::all_of(pBundles.begin(), pBundles.end(), [this](int id) { return IsBundleCached(id); });
}

bool CBundleManagerBase::DoIsBundleLoaded(int pBundle)
{
    // Tested before the lookup: with bundles off any id passes as loaded, even an unknown one, and
    // nothing is logged.
    if (!Switches().UseBundles)
        return true;
    const CBundleInfo* info = GetBundleInfo(pBundle);
    return info != nullptr && info->IsLoaded();
}

bool CBundleManagerBase::DoAreBundlesLoaded(const std::vector<int>& pBundles)
{
    if (!Switches().UseBundles)
        return true;
    return std::all_of(pBundles.begin(), pBundles.end(), [this](int id) { return IsBundleLoaded(id); });
}

// Keeps the configured version of each admitted bundle and asks the cache to drop the others.
// DoLoadBundles runs this first, on every call.
void CBundleManagerBase::DoClearOldBundles()
{
    for (const auto* db : {&bundlesDb, &sceneBundlesDb})
        for (const auto& [id, info] : *db)
            if (const std::optional<SHash128> hash = info.VelmoBundle().Hash128())
                m_cache.ClearOtherVersions(info.VelmoBundle().filename, *hash);
}

// Drops only the cache's own references; items still held by callers live on. None has no cache,
// so nothing happens.
void CBundleManagerBase::DoClearCache(EBundleCacheType pCache)
{
    if (ItemCache* cache = CacheOf(pCache))
        cache->clear();
}

// Empty for an unknown id, for a plain bundle, and for a scene bundle that gives no root scene
// name.
std::optional<std::string> CBundleManagerBase::DoGetBundleSceneName(int pBundle)
{
    const CBundleInfo* info = GetBundleInfo(pBundle);
    const auto* scene = info ? dynamic_cast<const CSceneAssetBundleBase*>(&info->VelmoBundle()) : nullptr;
    return scene ? scene->RootSceneName() : std::nullopt;
}

std::optional<std::vector<std::string>> CBundleManagerBase::DoGetScenesInBundle(int pId)
{
    // Searches the scene map alone and logs nothing, so a plain bundle's id simply gives no list.
    // The static_cast below relies on this map being filled only from the scene bundle array.
    const CBundleInfo* info = FindIn(sceneBundlesDb, pId);
    if (info == nullptr)
        return std::nullopt;
    return static_cast<const CSceneAssetBundleBase&>(info->VelmoBundle()).containingScenes;
}

// A shared dependency counts once: bundles of 100 and 200 kB that both need one of 50 kB give 350.
// Cached and loaded bundles are included.
int64_t CBundleManagerBase::DoGetBundleSize(const std::vector<int>& pBundles)
{
    int64_t sizeInKb = 0;
    for (const CAssetBundleBase* bundle : WithDependencies(pBundles))
        sizeInKb += bundle->sizeInKb;
    return sizeInKb;
}

// Leaves out what IsCached accepts, whether or not it is loaded. In offline mode or with bundles
// off the sum is therefore 0.
double CBundleManagerBase::DoGetBundleSizeExceptLoadedInMb(const std::vector<int>& pBundles)
{
    double sizeInMb = 0.0;
    for (const CAssetBundleBase* bundle : WithDependencies(pBundles))
        if (!IsCached(*bundle))
            sizeInMb += bundle->CachedSizeInMb();
    return sizeInMb;
}

std::vector<int> CBundleManagerBase::DoGetLoadedBundleIds()
{
    std::vector<int> ids;
    // The search in the result keeps an id that is loaded in both maps from being listed twice.
    for (const auto* db : {&bundlesDb, &sceneBundlesDb})
        for (const auto& [id, info] : *db)
            if (info.IsLoaded() && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    return ids;
}

void CBundleManagerBase::DoUnload(int pBundle, bool pUnloadoadedObjects)
{
    CBundleInfo* info = GetBundleInfo(pBundle);
    if (info == nullptr || !info->IsLoaded())
        return;
    // Releases only the info's hold on the archive. An asynchronous item load already under way
    // has its own shared pointer and can still finish.
    info->SetBundle(nullptr);
    // Items unloaded with their bundle must not be answered from the caches afterwards.
    if (pUnloadoadedObjects)
    {
        persistentCache.erase(pBundle);
        temporalryCache.erase(pBundle);
    }
}

// Offline mode sends even remote bundles to the local loader. That loader may come back already
// failed when its file is missing; LoadingRoutine then finds the failure in its first check.
std::shared_ptr<CLoadingBundleBase> CBundleManagerBase::MakeLoader(CBundleInfo& info)
{
    const CAssetBundleBase& bundle = info.VelmoBundle();
    std::unique_ptr<CLoadingBundleBase> loader;
    // The package's streaming assets are a plain folder here, so shipped bundles are opened as files.
    if (!Switches().BundleOfflineMode && !bundle.IsLocalBundle())
        loader = std::make_unique<CLoadingBundleWeb>(info, *this, bundle.DownloadPath());
    else
        loader = std::make_unique<CLoadingBundleLocal>(info, *this);
    return std::make_shared<CLoadingBundleLegacy>(info, *this, std::move(loader));
}

CBundleRequest CBundleManagerBase::DoLoadBundles(const std::vector<int>& pBundles, bool pSimultanoutDownload)
{
    ClearOldBundles();
    CBundleRequest request;
    request.bundleManager = this;
    // Unknown ids are reported once, by the collection below.
    const auto loaded = [this](int id)
    {
        const CBundleInfo* info = FindInfo(id);
        return info == nullptr || info->IsLoaded();
    };
    // Here both lists of the request stay unset, unlike the empty lists of a started load. Unknown
    // ids pass as loaded, so they alone never start a load, and neither does an empty id list.
    if (!Switches().UseBundles || std::all_of(pBundles.begin(), pBundles.end(), loaded))
        return request;
    request.BundlesToLoad.emplace();
    request.BundlesToDownload.emplace();
    for (const CAssetBundleBase* bundle : WithDependencies(pBundles))
    {
        // A dependency can be named by a config and still be missing from the maps, because DoInit
        // refused it. It is logged and left out of the load.
        CBundleInfo* info = GetBundleInfo(bundle->Id());
        if (info == nullptr)
            continue;
        // A bundle that needs both downloading and opening has one loader in both lists, so
        // progress read from either list is that of the loader the routine drives.
        std::shared_ptr<CLoadingBundleBase> loader = MakeLoader(*info);
        if (!info->IsLoaded())
            request.BundlesToLoad->push_back(loader);
        if (!IsCached(info->VelmoBundle()))
            request.BundlesToDownload->push_back(loader);
    }
    // The routine takes its list by value and shares the loaders, so the caller may drop the
    // request while loading goes on.
    StartRoutine(LoadingRoutine(*request.BundlesToLoad, pSimultanoutDownload));
    return request;
}

Platform::CRoutine CBundleManagerBase::LoadingRoutine(CBundleRequest::Loaders loaders, bool simultaneous)
{
    // Awaiting here finishes one bundle before the next starts; otherwise each loader gets a
    // routine of its own and they overlap. The checks for failure begin once this loop has started
    // them all.
    for (const std::shared_ptr<CLoadingBundleBase>& loader : loaders)
    {
        loader->StartDownload();
        if (simultaneous)
            co_await loader->UpdateDownload();
        else
            StartRoutine(RunLoader(loader));
    }
    while (true)
    {
        const auto failed = [](const auto& loader) { return loader->Failed(); };
        // Checked before the running test, so one failure stops the whole group at once. Abort is
        // called on finished loaders too, but they ignore it and their bundles stay open.
        if (std::any_of(loaders.begin(), loaders.end(), failed))
        {
            for (const std::shared_ptr<CLoadingBundleBase>& loader : loaders)
                loader->Abort();
            co_return;
        }
        const auto running = [](const auto& loader)
        { return loader->Result() == EBundleLoadResult::Running; };
        // Downloaded does not count as running, yet the loop cannot end too early on it: the
        // loaders go from Downloaded to their final result without giving up the frame.
        if (std::none_of(loaders.begin(), loaders.end(), running))
            co_return;
        co_await Platform::NextFrame();
    }
}

// The one place that maps a type to a changeable cache. Null means that the item is not to be
// kept, and callers treat it as nothing to do.
CBundleManagerBase::ItemCache* CBundleManagerBase::CacheOf(EBundleCacheType type)
{
    switch (type)
    {
        case EBundleCacheType::Persistent:
            return &persistentCache;
        case EBundleCacheType::TemporaryCache:
            return &temporalryCache;
        case EBundleCacheType::None:
            break;
    }
    return nullptr;
}

void CBundleManagerBase::AddToCache(const SBundleLink& bundleLink, std::shared_ptr<CBundleItem> pObject,
                                    EBundleCacheType pCacheItem)
{
    ItemCache* cache = CacheOf(pCacheItem);
    if (cache == nullptr || !pObject)
        return;
    // Filed under the link's name in both caches, so that the next load of the link finds it.
    ItemSet& set = (*cache)[bundleLink.BundleId][bundleLink.Object.fileName];
    // Compares pointers, not contents: the same object is filed once, while different items under
    // one name stay side by side in order of arrival.
    if (std::find(set.begin(), set.end(), pObject) == set.end())
        set.push_back(std::move(pObject));
}

std::shared_ptr<CBundleItem> CBundleManagerBase::FindInCache(const SBundleLink& link, EBundleCacheType cache,
                                                             const SBundleItemType& type) const
{
    // Repeats the choice of CacheOf because this method is const and that one returns a changeable
    // cache.
    const ItemCache* items = cache == EBundleCacheType::Persistent       ? &persistentCache
                             : cache == EBundleCacheType::TemporaryCache ? &temporalryCache
                                                                         : nullptr;
    if (items == nullptr)
        return nullptr;
    // Uses find rather than the index operator, so that asking for an absent item leaves no empty
    // entry behind.
    const auto bundle = items->find(link.BundleId);
    if (bundle == items->end())
        return nullptr;
    const auto set = bundle->second.find(link.Object.fileName);
    if (set == bundle->second.end())
        return nullptr;
    // One file name can hold items of several types, so the first one that matches the wanted type
    // is returned. This check is what lets the templates in the header cast statically.
    const auto found =
        std::find_if(set->second.begin(), set->second.end(),
                     [&type](const std::shared_ptr<CBundleItem>& item) { return type.Matches(*item); });
    return found != set->second.end() ? *found : nullptr;
}

std::shared_ptr<CBundleItem> CBundleManagerBase::FindInBundle(const CBundleArchive& bundle,
                                                              const SBundleLink& link, bool subassets,
                                                              const SBundleItemType& type) const
{
    // Entries are tried in the order the archive gives them and the first match wins. Make can
    // yield null, so the item is tested before its type.
    for (const SBundleEntry& entry : bundle.FindAsset(link.Object.fileName, subassets))
        if (std::shared_ptr<CBundleItem> item = CBundleItem::Make(entry); item && type.Matches(*item))
            return item;
    return nullptr;
}

std::shared_ptr<CBundleItem> CBundleManagerBase::DoLoadItem(const SBundleLink& pBundleLink,
                                                            EBundleCacheType pCacheItem, bool pLoadSubassets,
                                                            const SBundleItemType& pType)
{
    // The cache is asked before the switch and the loaded state. An item cached earlier is thus
    // still returned after its bundle was unloaded without its objects.
    if (std::shared_ptr<CBundleItem> cached = FindInCache(pBundleLink, pCacheItem, pType))
        return cached;
    if (!Switches().UseBundles)
        return nullptr;
    const std::string& fileName = pBundleLink.Object.fileName;
    const CBundleInfo* info = GetBundleInfo(pBundleLink.BundleId);
    if (info == nullptr || !info->IsLoaded())
    {
        Platform::CLog::Error(Platform::Format("Object {0} typu {1} Nepodařilo se najít bundle {2} pro {3}",
                                               fileName, pType.Name, GetBundleName(pBundleLink.BundleId),
                                               fileName));
        return nullptr;
    }
    // Bundle() may be dereferenced because IsLoaded was checked above.
    std::shared_ptr<CBundleItem> item = FindInBundle(*info->Bundle(), pBundleLink, pLoadSubassets, pType);
    if (!item)
    {
        Platform::CLog::Error(Platform::Format("Object {0} typu {1} nebyl nalezen v bundu {2}", fileName,
                                               pType.Name, GetBundleName(pBundleLink.BundleId)));
        return nullptr;
    }
    // With None nothing is kept, and the next load of the link searches the archive again.
    AddToCache(pBundleLink, item, pCacheItem);
    return item;
}

void CBundleManagerBase::DoLoadItemAsync(const SBundleLink& pBundleLink, AsyncItemResult pResult,
                                         EBundleCacheType pCacheItem, bool pLoadSubassets,
                                         std::any pCustomData, const SBundleItemType& pType)
{
    // A cache hit is answered inside this call, so pResult can run before the caller gets control
    // back. Each early return below likewise calls pResult first, so the caller is not left
    // waiting.
    if (std::shared_ptr<CBundleItem> cached = FindInCache(pBundleLink, pCacheItem, pType))
    {
        pResult(std::move(cached), pCustomData);
        return;
    }
    if (!Switches().UseBundles)
    {
        pResult(nullptr, pCustomData);
        return;
    }
    const CBundleInfo* info = GetBundleInfo(pBundleLink.BundleId);
    if (info == nullptr || !info->IsLoaded())
    {
        Platform::CLog::Error("Nepodařilo se najít bundle " + GetBundleName(pBundleLink.BundleId) + " pro " +
                              pBundleLink.Object.fileName);
        pResult(nullptr, pCustomData);
        return;
    }
    // An inactive manager runs no routines; answer now rather than never.
    if (!IsActiveAndEnabled())
    {
        Platform::CLog::Error(
            Platform::Format("Bundle item {0} cannot be loaded while the bundle manager is inactive",
                             pBundleLink.Object.fileName));
        pResult(nullptr, pCustomData);
        return;
    }
    StartRoutine(LoadItemRoutine(pBundleLink, info->Bundle(), std::move(pResult), pCacheItem, pLoadSubassets,
                                 std::move(pCustomData), pType));
}

// All parameters are values because the routine outlives the call that started it; references to
// the caller's link or type could dangle by the next frame. The shared archive pointer keeps the
// archive alive if the bundle is unloaded meanwhile.
Platform::CRoutine CBundleManagerBase::LoadItemRoutine(SBundleLink link,
                                                       std::shared_ptr<const CBundleArchive> bundle,
                                                       AsyncItemResult result, EBundleCacheType cache,
                                                       bool subassets, std::any customData,
                                                       SBundleItemType type)
{
    // The load completes in a later frame, as a streamed one would.
    co_await Platform::NextFrame();
    std::shared_ptr<CBundleItem> item = FindInBundle(*bundle, link, subassets, type);
    if (!item)
    {
        Platform::CLog::Error(Platform::Format("object {0} typu {1} nebyl nalezen v bundu {2}",
                                               link.Object.fileName, type.Name,
                                               GetBundleName(link.BundleId)));
        result(nullptr, customData);
        co_return;
    }
    // Filed before the callback runs, so that a callback loading the same link again finds the
    // item in the cache.
    AddToCache(link, item, cache);
    result(std::move(item), customData);
}

Platform::CObject* CBundleManagerBase::DoInstantiate(const SBundleLink& pBundleLink,
                                                     Platform::CObject* pParent, EBundleCacheType pCacheItem,
                                                     bool pLoadSubAssets)
{
    // The static cast holds because only items matching the template type are returned. DoLoadItem
    // reports a missing bundle or item itself, so null is passed on without a second message.
    const auto item = std::static_pointer_cast<CBundleTemplateItem>(
        DoLoadItem(pBundleLink, pCacheItem, pLoadSubAssets, SBundleItemType::Of<CBundleTemplateItem>()));
    if (!item)
        return nullptr;
    Platform::CObject* object = World().Instantiate(item->TemplatePath(), pParent);
    if (object == nullptr)
        ReportUnregisteredTemplate(*item);
    return object;
}

// Called when the object was built but lacks the requested component. The caller gets null and
// could not remove the object itself, so it is destroyed here.
void CBundleManagerBase::RefuseInstance(const SBundleLink& link, const std::string& typeName,
                                        Platform::CObject& object)
{
    Platform::CLog::Error(Platform::Format("Object {0} typu {1} nebyl nalezen v bundu {2}",
                                           link.Object.fileName, typeName, GetBundleName(link.BundleId)));
    World().Destroy(&object);
}

// Does not load the bundle: it must be open already unless the item is in the persistent cache.
// The first success files the item there, so later calls for the same bundle and name skip the
// archive.
const Platform::CTemplateRegistry::Builder* CBundleManagerBase::LoadTemplate(int bundleId,
                                                                             const std::string& itemName)
{
    const std::shared_ptr<CBundleTemplateItem> item = LoadItem<CBundleTemplateItem>(
        {bundleId, SBundleObject::CrateFromAssetName(itemName)}, EBundleCacheType::Persistent, false);
    if (!item)
        return nullptr;
    const Platform::CTemplateRegistry::Builder* builder = item->Builder();
    if (builder == nullptr)
        ReportUnregisteredTemplate(*item);
    return builder;
}
}  // namespace VelmoEngine
