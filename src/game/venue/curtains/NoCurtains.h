/*
 * Answers the curtain calls with empty bodies, so an intro or outro can run without any cloth.
 */
#pragma once

#include "game/contracts/venue/ISceneIntro.h"

namespace Marovane::VenueFlow {

class NoCurtains final : public IVenueCurtains {
public:
    void Open(bool) override {}
    void Close() override {}
    void SetShowing(bool) override {}
    void Warp(const Mat4&) override {}
};

} // namespace Marovane::VenueFlow
