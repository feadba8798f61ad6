/*
 * Registers the fields of the localization assets by name, with one Describe for each type, and
 * marks the references that must be set.
 */
#include "framework/services/localization/LocalizationEntry.h"

namespace Tolvex::Services {

void LocalizationEntry::Describe(TypeBuilder<LocalizationEntry>& type) {
    type.Field("editorOnly", &LocalizationEntry::editorOnly);
    type.Field("languageName", &LocalizationEntry::languageName);
    type.Field("code", &LocalizationEntry::code);
}

void LocalizationEntryData::Describe(TypeBuilder<LocalizationEntryData>& type) {
    type.Field("editorOnly", &LocalizationEntryData::editorOnly);
    // Code() reads through this reference without a null test.
    type.Field("language", &LocalizationEntryData::language).Required();
    type.Field("file", &LocalizationEntryData::file).Required();
    type.Field("replacementFont", &LocalizationEntryData::replacementFont);
}

void EntryRef::Describe(TypeBuilder<EntryRef>& type) {
    type.Field("entry", &EntryRef::entry).Required();
    // Not required: an entry whose reference has no key is still listed, but HasTable answers
    // false for it.
    type.Field("assetRef", &EntryRef::assetRef);
}

void ToBeAddedLocalizedStrings::Describe(TypeBuilder<ToBeAddedLocalizedStrings>& type) {
    type.Field("strings", &ToBeAddedLocalizedStrings::strings);
}

} // namespace Tolvex::Services
