/*
 * Ties each setting of a shape, its repeats and its jitter to the name by which data refers to it,
 * with limits on those where a value outside would break the merging or make no sense. Nothing
 * here checks how settings combine: MergeShapes does, and throws unless exactly one kind of shape
 * is set.
 */
#include "engine/graphics/models/Shape.h"

#include "engine/graphics/models/Model.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

void ShapeRepeat::Describe(TypeBuilder<ShapeRepeat>& type) {
    // Several repeats multiply, so this limit alone does not bound the copies: two of 1000 pass
    // here, but CopyPlacements throws above 100,000.
    type.Field("count", &ShapeRepeat::count).Range(1, 1000);
    type.Field("step", &ShapeRepeat::step);
    type.Field("turn", &ShapeRepeat::turn);
}

void ShapeJitter::Describe(TypeBuilder<ShapeJitter>& type) {
    type.Field("at", &ShapeJitter::at);
    type.Field("turn", &ShapeJitter::turn);
    // The size is multiplied by 1 + scale * r, with r from -1 to 1, so 0.9 keeps the factor
    // between 0.1 and 1.9, never zero or mirrored.
    type.Field("scale", &ShapeJitter::scale).Range(0.0f, 0.9f);
    type.Field("color", &ShapeJitter::color).Range(0.0f, 1.0f);
}

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("box", &Shape::box);
    type.Field("sphere", &Shape::sphere);
    type.Field("lathe", &Shape::lathe);
    type.Field("extrusion", &Shape::extrusion);
    type.Field("tube", &Shape::tube);
    type.Field("model", &Shape::model);
    type.Field("shapes", &Shape::shapes);

    type.Field("bevel", &Shape::bevel);
    type.Field("depth", &Shape::depth);
    type.Field("arc", &Shape::arc).Range(1.0f, 360.0f);
    type.Field("radii", &Shape::radii);
    type.Field("segments", &Shape::segments).Range(0, 256);
    type.Field("smooth", &Shape::smooth).Range(1, 32);
    type.Field("cell", &Shape::cell);
    type.Field("wobble", &Shape::wobble);
    type.Field("isFaceted", &Shape::isFaceted);
    type.Field("far", &Shape::far);
    type.Field("uv", &Shape::uv);

    type.Field("at", &Shape::at);
    type.Field("turn", &Shape::turn);
    type.Field("scale", &Shape::scale);
    type.Field("repeat", &Shape::repeat);
    type.Field("mirror", &Shape::mirror);
    type.Field("jitter", &Shape::jitter);

    type.Field("color", &Shape::color);
    type.Field("colors", &Shape::colors);
    type.Field("topColor", &Shape::topColor);
    type.Field("brightness", &Shape::brightness);
    type.Field("palette", &Shape::palette);
    type.Field("material", &Shape::material);
}

} // namespace Engine
