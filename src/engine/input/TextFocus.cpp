/*
 * Gives the keyboard to one text field at a time. The input system's textFocus handle tells who
 * holds it, so a field loses its claim as soon as another takes over.
 */
#include "engine/input/TextFocus.h"

#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <memory>

namespace Engine {

TextFocus::TextFocus() = default;

TextFocus::~TextFocus() {
    Release();
}

void TextFocus::Take() {
    if (IsHeld())
        return;

    system = &InputSystem::Get();
    system->textFocus = this;
    // Text still queued was meant for whoever held the focus before.
    system->queuedTextEvents.clear();
    system->GetKeyboard().QueueReset();
    SDL_StartTextInput();
}

void TextFocus::Release() {
    if (!IsHeld())
        return;

    system->textFocus = nullptr;
    SDL_StopTextInput();
}

bool TextFocus::IsHeld() const {
    return system && system->textFocus.Get() == this;
}

std::span<const TextEvent> TextFocus::Events() const {
    // Goes by the receiver of the latest update, not the present holder, so a field that has just
    // taken the focus sees nothing until the next update.
    if (!system || system->textReceiver.Get() != this)
        return {};
    return system->textEvents;
}

void TextFocus::SetCaretRect(const Rect& rect) {
    if (IsHeld())
        SdlInput::PlaceInputMethod(rect);
}

std::string Clipboard::GetText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
}

} // namespace Engine
