/*
 * Offers the weather as a single event that carries a WeatherId. The interface has no query for
 * the current weather, so a listener learns of it from the next change.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/core/Identifier.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

struct WeatherId : Identifier<WeatherId> {
    using Identifier::Identifier;
};

class IWeather {
public:
    virtual ~IWeather() = default;

    Event<WeatherId> onWeatherChanged;
};

class DefaultWeatherSwitcher : public IWeather {};

using WeatherSwitcherAlias = StatefulAlias<IWeather, DefaultWeatherSwitcher, &IWeather::onWeatherChanged>;

} // namespace Marovane
