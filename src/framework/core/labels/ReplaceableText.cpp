/*
 * The pattern is kept apart from the label, because the label's text is overwritten by each filled
 * result. SetFormatList fills the pattern and remembers the arguments, which lets OverrideTemplate
 * fill a new pattern with them later.
 */
#include "framework/core/labels/ReplaceableText.h"

#include "engine/ui/text/Label.h"
#include "framework/core/labels/TMPExts.h"

namespace Tolvex {

Label& ReplaceableText::GetLabel() const {
    return Owner().RequireComponent<Label>();
}

void ReplaceableText::SetFormatList(std::vector<FormatArgument> arguments) {
    Label& label = GetLabel();
    // Must run before the label is first changed, or a filled text would be taken for the pattern.
    if (pattern.empty())
        pattern = label.Text();

    std::string content;
    // Formatting into a local first is what leaves the label and the remembered arguments as they
    // were on failure.
    try {
        content = FormatList(pattern, arguments);
    } catch (const FormatError& error) {
        Log::Warning("Could not format string '{}' with {} arguments ", label.Text(), arguments.size());
        Log::Warning("{}", error.what());
        return;
    }

    formerFormatArgs = std::move(arguments);
    // SetTextResize leaves auto-sizing off on the label, so the wish to refit has to live in
    // isAutoSized.
    if (isAutoSized && !overrideTextSizing)
        TMPExts::SetTextResize(label, std::move(content));
    else
        label.SetText(std::move(content));
}

void ReplaceableText::OverrideTemplate(std::string newTemplate, bool reapplyFormat) {
    if (newTemplate == pattern)
        return;

    pattern = std::move(newTemplate);
    // The arguments are passed as a copy, since SetFormatList replaces the remembered ones.
    if (reapplyFormat && formerFormatArgs)
        SetFormatList(*formerFormatArgs);
    else
        GetLabel().SetText(pattern);
}

void ReplaceableText::OnCreate() {
    // A copy of a label that has been fitted is no longer auto-sized, but has this flag from its original.
    isAutoSized = isAutoSized || GetLabel().IsAutoSized();
}

void ReplaceableText::Describe(TypeBuilder<ReplaceableText>& type) {
    type.Field("template", &ReplaceableText::pattern);
    type.Field("isAutoSized", &ReplaceableText::isAutoSized);
    type.Field("overrideTextSizing", &ReplaceableText::overrideTextSizing);
}

} // namespace Tolvex
