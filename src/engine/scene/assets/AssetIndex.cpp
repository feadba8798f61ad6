/*
 * Maps keys to files and, as they are asked for, to the assets written in them. Mounting only
 * records paths; a lookup parses the file that the key points to and stores one source per YAML
 * document, or a single one without a document for another kind of file. Addresses and labels can
 * sit in any YAML file, so a search for them first scans those not parsed yet. Replacing a file
 * drops its sources and makes the next such search scan again.
 */
#include "engine/scene/assets/AssetIndex.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

namespace Engine {
namespace {

bool IsYaml(const Path& path) {
    return path.extension() == ".yaml";
}

/// Takes a key that belongs to the index, and not to the asset's type, out of a document.
std::optional<DataNode> Take(DataNode& document, std::string_view key) {
    const DataNode* found = document.IsMap() ? document.Find(key) : nullptr;
    if (!found)
        return std::nullopt;

    // The value is copied and its position worked out before the erase, which shifts the items
    // `found` points into. Keys and items run in parallel, so one index serves both.
    DataNode value = *found;
    const auto index = found - document.items.data();
    document.keys.erase(document.keys.begin() + index);
    document.items.erase(document.items.begin() + index);
    return value;
}

} // namespace

Bytes AssetIndex::ReadFile(const Path& path) {
    auto bytes = DiskFiles().ReadAll(path);
    if (!bytes)
        throw DataError(fmt::format("{}: {}", path.string(), bytes.Error().message()));
    return std::move(*bytes);
}

// Walks subfolders recursively, growing the prefix: under "ui/", Menu.yaml becomes "ui/Menu" and
// logo.png stays "ui/logo.png". Names that begin with a dot and entries without a status are
// skipped, but a folder that cannot be listed throws.
void AssetIndex::Mount(const Path& folder, const std::string& keyPrefix) {
    const auto names = DiskFiles().Entries(folder);
    if (!names)
        throw DataError(fmt::format("{}: {}", folder.string(), names.Error().message()));

    for (const std::string& name : *names) {
        const Path path = folder / name;
        const auto status = DiskFiles().Status(path);
        if (name.starts_with('.') || !status)
            continue;

        if (status->isFolder)
            Mount(path, keyPrefix + name + '/');
        else
            AddFile(keyPrefix + (IsYaml(path) ? path.stem().string() : name), {path});
    }
}

void AssetIndex::AddYaml(const std::string& key, std::string yaml) {
    AddFile(key, {key + ".yaml", std::move(yaml)});
}

void AssetIndex::AddFile(const std::string& key, IndexedFile file) {
    // insert_or_assign gives false when the key was there already. What was parsed from the old
    // file must then go, or Index would take its keys for duplicates.
    if (!files.insert_or_assign(key, std::move(file)).second)
        std::erase_if(sources, [&](const auto& entry) { return entry.second.fileKey == key; });
    knowsAddressesAndLabels = false;
}

const AssetIndex::Source* AssetIndex::Find(const std::string& key) {
    // With an assetName, the file's key is the part before the last slash: "ui/Menu/Title" may be
    // in "ui/Menu". Without a slash both keys are the same, and the second Index returns at once.
    for (const std::string& fileKey : {key, key.substr(0, key.rfind('/'))}) {
        if (files.contains(fileKey))
            Index(fileKey);
    }
    auto found = sources.find(key);
    if (found == sources.end()) {
        IndexAddressesAndLabels();
        const auto address = addresses.find(key);
        found = address == addresses.end() ? sources.end() : sources.find(address->second);
    }
    if (found == sources.end())
        return nullptr;

    if (found->second.isLetGo)
        ParseAgain(found->second);
    return &found->second;
}

void AssetIndex::LetGoOfDocument(const std::string& key) {
    const auto found = sources.find(key);
    if (found != sources.end() && found->second.document) {
        found->second.document.reset();
        found->second.isLetGo = true;
    }
}

void AssetIndex::ParseAgain(Source& source) {
    const IndexedFile& file = files.at(source.fileKey);
    const std::string text = file.text ? *file.text : DecodeText(ReadFile(file.path));
    for (DataNode& document : DataNode::Parse(text, file.path.string())) {
        Source again = Describe(std::move(document), source.fileKey);
        if (again.key == source.key) {
            source.document = std::move(again.document);
            source.isLetGo = false;
            return;
        }
    }
    throw DataError(fmt::format("{}: the asset '{}' is no longer there", file.path.string(), source.key));
}

std::vector<std::string> AssetIndex::AllKeys() {
    for (const auto& entry : files)
        Index(entry.first);

    std::vector<std::string> keys;
    for (const auto& entry : sources)
        keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> AssetIndex::KeysWithLabel(const std::string& label) {
    IndexAddressesAndLabels();
    return {labels[label].begin(), labels[label].end()};
}

void AssetIndex::Index(const std::string& fileKey) {
    IndexedFile& file = files.at(fileKey);
    if (file.isIndexed)
        return;

    std::map<std::string, Source> found;
    if (IsYaml(file.path)) {
        const std::string text = file.text ? *file.text : DecodeText(ReadFile(file.path));
        for (DataNode& document : DataNode::Parse(text, file.path.string())) {
            Source source = Describe(std::move(document), fileKey);
            // Two documents without a name in one file clash, and so do a document named "b" in
            // a.yaml and the file a/b.yaml: both are "a/b".
            if (found.contains(source.key) || sources.contains(source.key))
                source.document->Fail(
                    fmt::format("there is another asset '{}'; give this one an assetName", source.key));
            found.emplace(source.key, std::move(source));
        }
    } else {
        found.emplace(fileKey, Source{fileKey, fileKey, file.path});
    }

    // Merged only once the whole file has been read, so a failure part way leaves `sources` as it
    // was and the file is tried again next time.
    sources.merge(found);
    file.isIndexed = true;
}

AssetIndex::Source AssetIndex::Describe(DataNode document, const std::string& fileKey) {
    const auto name = Take(document, "assetName");
    const std::string key = name ? fileKey + '/' + name->Text() : fileKey;

    if (const auto address = Take(document, "assetAddress")) {
        // emplace leaves an earlier holder in place, so describing the same asset again finds its
        // own key and passes. A different key means that two assets claim the address.
        const std::string& holder = addresses.emplace(address->Text(), key).first->second;
        if (holder != key)
            address->Fail(fmt::format("'{}' has this address already", holder));
    }
    if (const auto written = Take(document, "assetLabels")) {
        for (const DataNode& label : written->List())
            labels[label.Text()].insert(key);
    }
    return {key, fileKey, files.at(fileKey).path, std::move(document)};
}

void AssetIndex::IndexAddressesAndLabels() {
    if (std::exchange(knowsAddressesAndLabels, true))
        return;

    // Searching a file's text is far quicker than parsing it.
    for (const auto& [key, file] : files) {
        if (file.isIndexed || !IsYaml(file.path))
            continue;

        const Bytes bytes = file.text ? Bytes() : ReadFile(file.path);
        const std::string_view text = file.text ? *file.text : AsText(bytes);
        // A broken file is logged and passed over, so that it does not stop a search for something
        // in another file.
        if (text.find("assetAddress") != text.npos || text.find("assetLabels") != text.npos)
            Log::Guard([&] { Index(key); });
    }
}

} // namespace Engine
