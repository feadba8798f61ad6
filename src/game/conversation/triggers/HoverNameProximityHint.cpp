/*
 * Fades an actor's name in and out on a temporary label. The hint only writes wishes into a shared
 * state, and a routine on the coroutine host reads them each frame, moves the alpha and disposes
 * of the label at the end.
 */
#include "game/conversation/triggers/HoverNameProximityHint.h"

#include "engine/base/Color.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Conversations {

struct HoverNameProximityHint::Fading {
    void Show() const { label->SetFocus(focus.Get(), smoothAlpha > 0.0f, name.Value(), hoverOffset); }

    // The constructor fills the first four members by position, so new ones belong after them.
    std::shared_ptr<ITemporaryActorHoverName> label;
    Handle<Transform> focus;
    Stringable name;
    float hoverOffset = 0.0f;
    float targetAlpha = 0.0f;
    float smoothAlpha = 0.0f;
    bool isReleasing = false;
};

HoverNameProximityHint::HoverNameProximityHint(IActorHoverName& labels, Transform& focus, Stringable name,
                                               float hoverOffset)
    : fading(std::make_shared<Fading>(Fading{labels.GetTemporary(), &focus, std::move(name), hoverOffset})) {
    fading->Show();
    Inject::Get<ICoroutineHost>()->StartCoroutine(Run(fading));
}

// Has no effect after Release, because the routine then heads for 0.
void HoverNameProximityHint::Fade(float alpha) {
    fading->targetAlpha = alpha;
}

void HoverNameProximityHint::Release() {
    fading->isReleasing = true;
}

// The pointer is taken by value so that the state outlives the hint. Alpha moves by the frame
// time: released at 0.4 with frames of 0.02, it needs about 20 more. If the focus is lost, the
// loop ends without fading.
Routine HoverNameProximityHint::Run(std::shared_ptr<Fading> fading) {
    while (fading->focus && (!fading->isReleasing || fading->smoothAlpha > 0.0f)) {
        const float target = fading->isReleasing ? 0.0f : fading->targetAlpha;
        fading->smoothAlpha = MoveTowards(fading->smoothAlpha, target, Time::Delta());
        fading->Show();
        fading->label->SetTextColor({1.0f, 1.0f, 1.0f, fading->smoothAlpha});
        co_await NextFrame();
    }
    fading->label->Dispose();
}

} // namespace Marovane::Conversations
