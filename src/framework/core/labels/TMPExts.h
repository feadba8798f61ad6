#pragma once

#include <string>

namespace Engine {
class Label;
}

namespace Tolvex::TMPExts {

/// Sets the text, fits it to the label once, and keeps that size times `scale` until the next call.
void SetTextResize(Label& label, std::string content, float scale = 1.0f);

} // namespace Tolvex::TMPExts
