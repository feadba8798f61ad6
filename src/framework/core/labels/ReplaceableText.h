#pragma once

#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"

#include <optional>
#include <vector>

namespace Engine {
class Label;
}

namespace Tolvex {

/// Fills a pattern such as "{0} coins" into the Label of its object. Until another pattern is given, the text
/// that was authored on the label is the pattern.
class ReplaceableText : public Component {
public:
    Label& GetLabel() const;
    const std::string& Template() const { return pattern; }

    /// Whether each new text is fitted to the label. It starts as the label was authored.
    void SetAutoSized(bool value) { isAutoSized = value; }

    template<class... Args>
    void SetFormat(const Args&... arguments) {
        SetFormatList({FormatArgument(arguments)...});
    }

    /// Arguments that do not fit the pattern get a warning and change nothing.
    virtual void SetFormatList(std::vector<FormatArgument> arguments);

    /// Shows the new pattern: filled with the last arguments if asked and there are any, else as it is.
    void OverrideTemplate(std::string newTemplate, bool reapplyFormat);

    static void Describe(TypeBuilder<ReplaceableText>& type);

protected:
    void OnCreate() override;

private:
    std::string pattern;
    std::optional<std::vector<FormatArgument>> formerFormatArgs;
    bool isAutoSized = false;
    bool overrideTextSizing = false; ///< Never refits, even when the label is auto-sized.
};

} // namespace Tolvex
