#pragma once

#include "engine/animation/Avatar.h"
#include "engine/graphics/models/ImportedObjects.h"

namespace Engine {

/// The avatar that lets our clips move an imported humanoid: each human bone by the name of the object that
/// AddImportedModel made for its node, and a stance that brings down the arms of the T-pose in which such
/// models are made.
std::shared_ptr<Avatar> MakeHumanoidAvatar(const ImportedModel& model, const ImportedObjects& objects);

} // namespace Engine
