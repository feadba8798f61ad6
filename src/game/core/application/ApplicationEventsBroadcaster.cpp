/*
 * Relays the application's quitting event to onApplicationQuit in two ways: the plain broadcaster
 * forwards it from construction on, while the component subscribes in OnCreate.
 */
#include "game/core/application/ApplicationEventsBroadcaster.h"

#include "engine/os/Application.h"

namespace Marovane {

PlainApplicationEventsBroadcaster::PlainApplicationEventsBroadcaster() {
    Application::OnQuitting().Forward(onApplicationQuit);
}

void ApplicationEventsBroadcaster::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IApplicationEventsBroadcaster>(this);
}

void ApplicationEventsBroadcaster::OnCreate() {
    Application::OnQuitting().Add(this, &ApplicationEventsBroadcaster::AnnounceQuit);
}

void ApplicationEventsBroadcaster::AnnounceQuit() {
    // Unsubscribes before raising, so a repeated quitting event is not announced again.
    Application::OnQuitting().Remove(this, &ApplicationEventsBroadcaster::AnnounceQuit);
    onApplicationQuit.Raise();
}

} // namespace Marovane
