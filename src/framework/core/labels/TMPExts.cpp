/*
 * Lets the label's own auto-sizing choose a font size for the new text, then fixes the scaled
 * result.
 */
#include "framework/core/labels/TMPExts.h"

#include "engine/ui/text/Label.h"

namespace Tolvex::TMPExts {

void SetTextResize(Label& label, std::string content, float scale) {
    label.SetAutoSized(true);
    label.SetText(std::move(content));
    const float fittedSize = label.FontSize();

    label.SetAutoSized(false);
    label.SetFontSize(fittedSize * scale);
}

} // namespace Tolvex::TMPExts
