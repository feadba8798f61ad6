#pragma once

#include <string>

namespace Tolvex::Services {

/// Process-wide switches and limits, filled from the settings files and the command line at start-up.
/// Nothing is told when one changes. A new one needs a row in the table of SettingsUtilities.cpp.
struct Settings {
    /// Rewrites every translated text, which shows up untranslated texts and labels that are too tight.
    static inline bool Robberspeak = false;
    static inline bool UseGeneratedForLocalization = false;

    /// The most brush stamps drawn in one frame while painting.
    static inline int PaintingMaxStamps = 256;
    static inline int LoadingMaxStamps = 1024;

    static inline bool AlwaysLikePaintings = false;

    /// Opens the curtains without waiting for the paint cache.
    static inline bool SkipWaitForPaintings = false;

    /// Shows the frame-rate counter.
    static inline bool ShowStats = false;

    /// Shows every line of the log on the terminal, not only warnings and errors.
    static inline bool VerboseLog = false;
    static inline bool UseTriplanar = true;

    /// Where an external language table holds its texts, counting from 0.
    static inline int DefaultExternalLocalizationFileValueColumn = 5;

    static inline bool forceStandalonePlatform = false;
    static inline bool forceSwitchPlatform = false;
    static inline bool forcePhonePlatform = false;

    static bool IsAnyPlatformForced() {
        return forceStandalonePlatform || forceSwitchPlatform || forcePhonePlatform;
    }

    /// The section [manageddata].
    struct ManagedData {
        static inline bool AutoLoad = true;
        static inline bool OnDemand = false;
        static inline bool AutoReload = false;
        static inline int Version = 0;
    };

    /// The section [attribution]. These are secrets: no file of the game holds one, and none is logged.
    struct Attribution {
        static inline std::string DevKey;
        static inline std::string AppID;
        static inline std::string UWPAppID;
        static inline std::string MacOSAppID;
        static inline std::string TrackingKey;
    };

    /// The section [vroid]: the account service's application keys. Secrets, as those of [attribution] are.
    struct VRoid {
        static inline std::string Credentials;
        static inline std::string AppPassword;
    };

    /// The section [meta].
    struct Meta {
        static inline bool CopyLocalSettings = true;
        static inline bool CopyLocalDebugSettings = true;
        static inline bool CopyLocalPlayerOptions = false;

        /// Keeps "Options.ini" in the working folder rather than with the player's data.
        static inline bool UseLocalPlayerOptions = false;
        static inline bool PreferLocalBindingFile = false;
    };
};

} // namespace Tolvex::Services
