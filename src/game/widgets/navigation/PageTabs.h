#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "framework/flow/FlowComponent.h"

// The tabs of a paged screen. Each is a list item on a toggle, and its page is its index. Where one shows a
// picture, `image` is an object with an Icon, an Image, a GraphicSprite or a SpriteRenderer.

namespace Marovane::UI {

/// Follows the screen's page, and writes its own there when the player turns it on.
class PageTab : public FlowComponent {
public:
    static void Describe(TypeBuilder<PageTab>& type);

protected:
    virtual void ShowFace() = 0;

private:
    void OnInit() final;
    void OnChanged() final;

    SerializedFlowField chosenPage;

    Handle<Toggle> toggle;
    bool isFollowingPage = false;
};

class PageToggleFlowComponent : public PageTab {
public:
    static void Describe(TypeBuilder<PageToggleFlowComponent>& type);

protected:
    void ShowFace() override;

private:
    SerializedFlowField sprite;
    Handle<GameObject> image;
};

/// Also marks a page that has something new on it.
class ToolboxPageToggleFlowComponent final : public PageToggleFlowComponent {
public:
    static void Describe(TypeBuilder<ToolboxPageToggleFlowComponent>& type);

private:
    void ShowFace() override;

    SerializedFlowField isNew;
    Handle<GameObject> isNewSprite;
};

class StringPageToggleFlowComponent final : public PageTab {
public:
    static void Describe(TypeBuilder<StringPageToggleFlowComponent>& type);

private:
    void ShowFace() override;

    SerializedFlowField optionName;
    Handle<Label> text;
};

class SettingsPageFlowComponent final : public PageTab {
public:
    static void Describe(TypeBuilder<SettingsPageFlowComponent>& type);

private:
    void ShowFace() override;

    SerializedFlowField data;
    Handle<GameObject> image;
};

} // namespace Marovane::UI
