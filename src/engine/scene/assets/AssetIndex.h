#pragma once

#include "engine/base/FileSystem.h"
#include "engine/scene/data/DataNode.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

/// Finds what a key names among the mounted files, reading and parsing no more of them than it must.
class AssetIndex {
public:
    struct Source {
        std::string key; ///< The asset's own, whichever it was found by.
        std::string fileKey;
        Path path;
        std::optional<DataNode> document; ///< None for a file that is not YAML, or one let go of.
        bool isLetGo = false;
    };

    void Mount(const Path& folder, const std::string& keyPrefix = {});
    void AddYaml(const std::string& key, std::string yaml);

    /// Null when there is none. The answer stays valid until its file is replaced.
    const Source* Find(const std::string& key);

    /// Drops the parsed document of an asset that has been made from it; Find parses it again if it is asked
    /// for once more.
    void LetGoOfDocument(const std::string& key);

    std::vector<std::string> AllKeys();
    std::vector<std::string> KeysWithLabel(const std::string& label);

    static Bytes ReadFile(const Path& path);

private:
    struct IndexedFile {
        Path path;
        std::optional<std::string> text;
        bool isIndexed = false;
    };

    void AddFile(const std::string& key, IndexedFile file);
    void Index(const std::string& fileKey);
    Source Describe(DataNode document, const std::string& fileKey);
    void IndexAddressesAndLabels();
    void ParseAgain(Source& source);

    std::map<std::string, IndexedFile> files;
    std::map<std::string, Source> sources;
    std::map<std::string, std::string> addresses;
    std::map<std::string, std::set<std::string>> labels;
    bool knowsAddressesAndLabels = false;
};

} // namespace Engine
