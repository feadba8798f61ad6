/*
 * Switches music states on and off and hands out modifiers that hold a music parameter until they
 * are released. The default jukebox ignores states but still returns a working modifier object, so
 * callers can set, read and release it without checking for null.
 */
#pragma once

#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"

#include <memory>

namespace Marovane {

struct JukeboxStateId : Identifier<JukeboxStateId> {
    using Identifier::Identifier;
};

struct JukeboxModifierId : Identifier<JukeboxModifierId> {
    using Identifier::Identifier;
};

class JukeboxState : public IdentityAsset<JukeboxStateId> {};

class JukeboxModifier : public IdentityAsset<JukeboxModifierId> {};

/// A hold on one parameter of the music, until Release.
class IModifier {
public:
    virtual ~IModifier() = default;

    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    virtual void Release() = 0;
};

/// Chooses the music from the states that are active.
class IJukebox {
public:
    virtual ~IJukebox() = default;

    virtual void SetState(JukeboxStateId state, bool active) = 0;

    /// Never null.
    virtual std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId modifier) = 0;
};

class DefaultJukebox : public IJukebox {
public:
    void SetState(JukeboxStateId, bool) override {}
    // Every call returns the same object, whatever the id. If one caller sets 0.5, another caller
    // reads 0.5 too.
    std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId) override { return nullModifier; }

private:
    class NullModifier final : public IModifier {
    public:
        float Value() const override { return stored; }
        void SetValue(float value) override { stored = value; }
        // Leaves the stored value as it is, so a later holder still reads the last one set.
        void Release() override {}

    private:
        float stored = 0.0f;
    };

    // Created with the jukebox, so the pointer is filled before the first ApplyModifier call.
    std::shared_ptr<IModifier> nullModifier = std::make_shared<NullModifier>();
};

using JukeboxAlias = ForwardingAlias<IJukebox, DefaultJukebox>;

} // namespace Marovane
