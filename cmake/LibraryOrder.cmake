# The libraries, bottom up. Each may use only those before it.
set(MAROVANE_LIBRARIES
    engine/base engine/scene engine/os engine/graphics engine/physics engine/navigation engine/animation
    engine/camera engine/audio engine/input engine/ui engine/graphs

    framework/core framework/services framework/platform framework/flow

    game/core game/contracts game/saving game/activation game/input game/painting game/items game/actors
    game/conversation game/screens game/widgets game/menus game/easel game/gallery game/dialogue
    game/presentation game/world game/venue game/brains)
