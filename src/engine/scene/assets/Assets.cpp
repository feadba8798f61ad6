/*
 * Keeps one cache of loaded assets for the program and fills it on demand. A key is looked up in
 * the cache first, then in the index, whose source is either imported from the file's bytes or
 * created from its parsed document and then read. Reading an asset may load others, so loads nest;
 * a counter tells when the outermost ends, and only then are the parsed documents let go. Queued
 * requests take the same path when the frame loop completes them.
 */
#include "engine/scene/assets/Assets.h"

#include "engine/scene/assets/AssetIndex.h"
#include "engine/scene/assets/TextAsset.h"
#include "engine/scene/data/TypeRegistry.h"

namespace Engine {
namespace {

struct AssetCache {
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Assets;

    ~AssetCache() {
        for (const auto& request : requests)
            request->Release();
        // Authored assets may name each other, and a ring of shared pointers would never free
        // itself.
        for (const auto& asset : authored)
            asset->DropReferences();
    }

    AssetIndex index;
    std::map<std::string, Ref<Asset>, std::less<>> loaded;

    // The assets made from documents while loads are under way; when the outermost ends, what it made no longer
    // needs its document.
    int loadsUnderWay = 0;
    std::vector<std::pair<std::string, Ref<Asset>>> madeFromDocuments;
    std::vector<std::shared_ptr<Asset>> authored;
    std::vector<std::shared_ptr<AssetRequest>> requests;
};

/// Puts a place in front of any error that does not name one yet.
template<class Action>
void At(const std::string& place, Action action) {
    // A DataError passes unchanged, so nested reads do not stack place upon place.
    try {
        action();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", place, error.what()));
    }
}

std::shared_ptr<Asset> CreateAsset(const DataNode& node, WantedType wanted) {
    std::unique_ptr<Object> object = DataReader::Create(node, wanted);
    if (!dynamic_cast<Asset*>(object.get()))
        node.Fail(fmt::format("{} is not an asset", object->GetType().id.Name()));
    return std::shared_ptr<Asset>(static_cast<Asset*>(object.release()));
}

void ReadAsset(Asset& asset, const DataNode& node, const std::string& fileKey) {
    At(node.Where(), [&] {
        DataReader reader{fileKey};
        asset.Read(node, reader);
        asset.OnLoaded();
    });
}

std::shared_ptr<Asset> Import(const AssetIndex::Source& source) {
    Bytes bytes = AssetIndex::ReadFile(source.path);
    const auto importer = Global<TypeRegistry>().FindImporter(source.path.extension());
    if (!importer)
        return std::make_shared<TextAsset>(std::string(AsText(bytes)));

    std::shared_ptr<Asset> asset;
    At(source.path.string(), [&] { asset = importer(source.key, std::move(bytes)); });
    return asset;
}

/// The documents of assets that loaded and stayed loaded: an asset is made from its document once.
void LetGoOfDocuments(AssetCache& cache) {
    // An entry that is no longer found as the same asset was forgotten after a failure or
    // replaced; its document stays for the next load.
    for (const auto& [key, asset] : std::exchange(cache.madeFromDocuments, {})) {
        if (const auto found = cache.loaded.find(key); found != cache.loaded.end() && found->second == asset)
            cache.index.LetGoOfDocument(key);
    }
}

Ref<Asset> LoadFrom(AssetCache& cache, const AssetIndex::Source& source) {
    // This also ends a ring: while A is being read it loads B, B names A, and gets the A that is
    // already listed though not yet filled.
    if (const auto found = cache.loaded.find(source.key); found != cache.loaded.end())
        return found->second;

    const auto asset =
        source.document ? CreateAsset(*source.document, WantedType::Of<Asset>()) : Import(source);
    // "ui/Menu/Title" gives "Title". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // so the whole key is the name.
    asset->SetName(source.key.substr(source.key.rfind('/') + 1));

    // Listed before its fields are read, so that assets may name each other.
    cache.loaded[source.key] = asset;
    if (!source.document)
        return asset;

    // Marks where this load begins in `authored`. With 5 there already, this asset gets index 5
    // and those it loads follow. If it fails, all from 5 on leave `loaded` but stay in `authored`
    // for the destructor.
    const std::size_t firstNew = cache.authored.size();
    cache.authored.push_back(asset);
    cache.madeFromDocuments.emplace_back(source.key, asset);
    ++cache.loadsUnderWay;
    try {
        ReadAsset(*asset, *source.document, source.fileKey);
    } catch (...) {
        --cache.loadsUnderWay;
        // Whatever was loaded on the way may point at the broken asset, so it is forgotten too.
        const auto suspects = std::span(cache.authored).subspan(firstNew);
        std::erase_if(cache.loaded,
                      [&](const auto& entry) { return std::ranges::count(suspects, entry.second) > 0; });
        if (cache.loadsUnderWay == 0)
            LetGoOfDocuments(cache);
        throw;
    }
    if (--cache.loadsUnderWay == 0)
        LetGoOfDocuments(cache);
    return asset;
}

} // namespace

void Assets::Mount(const Path& folder) {
    Global<AssetCache>().index.Mount(folder);
}

void Assets::AddYaml(const std::string& key, std::string yaml) {
    AssetCache& cache = Global<AssetCache>();
    // `loaded` is searched before the index, so the old asset would hide the new text if it
    // stayed.
    cache.loaded.erase(key);
    cache.index.AddYaml(key, std::move(yaml));
}

void Assets::Add(const std::string& key, Ref<Asset> asset) {
    Global<AssetCache>().loaded[key] = std::move(asset);
}

bool Assets::Exists(std::string_view key) {
    AssetCache& cache = Global<AssetCache>();
    return cache.loaded.contains(key) || cache.index.Find(std::string(key));
}

std::vector<std::string> Assets::AllKeys() {
    return Global<AssetCache>().index.AllKeys();
}

std::vector<Ref<Asset>> Assets::Loaded() {
    std::vector<Ref<Asset>> assets;
    for (const auto& [key, asset] : Global<AssetCache>().loaded)
        assets.push_back(asset);
    return assets;
}

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
    return Global<AssetCache>().index.KeysWithLabel(std::string(label));
}

Ref<Asset> Assets::Load(std::string_view key, WantedType wanted) {
    AssetCache& cache = Global<AssetCache>();
    Ref<Asset> asset;
    if (const auto found = cache.loaded.find(key); found != cache.loaded.end())
        asset = found->second;
    else if (const AssetIndex::Source* source = cache.index.Find(std::string(key)))
        asset = LoadFrom(cache, *source);
    else
        throw DataError(DescribeUnknownName("asset", key, AllKeys()));

    // Checked after loading, so an asset of the wrong type stays loaded for those who want it as
    // it is.
    if (!wanted.accepts(*asset))
        throw DataError(
            fmt::format("{}: expected {}, not {}", key, wanted.id.Name(), asset->GetType().id.Name()));
    return asset;
}

void Assets::Enqueue(std::shared_ptr<AssetRequest> request) {
    Global<AssetCache>().requests.push_back(std::move(request));
}

std::shared_ptr<Asset> Assets::CopyAsset(const Asset& original) {
    const std::shared_ptr<Asset> copy(static_cast<Asset*>(original.CreateAnother().release()));
    copy->SetName(original.Name());
    copy->CopyFrom(original, {});
    copy->OnLoaded();
    return copy;
}

// The asset is not entered in `loaded`, having no key of its own, and is named after its type
// instead.
Ref<Asset> Assets::ReadInPlace(const DataNode& node, WantedType wanted, const std::string& fileKey) {
    const auto asset = CreateAsset(node, wanted);
    asset->SetName(asset->GetType().id.Name());
    ReadAsset(*asset, node, fileKey);
    return asset;
}

void Assets::CompleteRequests() {
    // The list is taken out first, since a listener may enqueue another load; that one waits for
    // the next call instead of growing the vector under the loop.
    for (const auto& request : std::exchange(Global<AssetCache>().requests, {}))
        request->Complete();
}

} // namespace Engine
