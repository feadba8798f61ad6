#pragma once

#include "engine/graphics/Material.h"

#include <map>

namespace Engine {

class Model;

/// Colours by name. A value is RRGGBB, RRGGBBAA or another name, which may be one of data/Colors.yaml.
using ColorNames = std::map<std::string, std::string>;

/// Copies of a shape, each moved and turned from the last.
struct ShapeRepeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0}; ///< Degrees, about the origin of the shape's parent.

    static void Describe(TypeBuilder<ShapeRepeat>& type);
};

/// How much each copy differs from the next, at random but the same at every load.
struct ShapeJitter {
    Vec3 at{0};
    Vec3 turn{0};
    float scale = 0; ///< As a share of the size.
    float color = 0; ///< As a share of the brightness.

    static void Describe(TypeBuilder<ShapeJitter>& type);
};

enum class ShapeUv {
    World, ///< One repeat to a unit of the model, projected along the axis that each vertex faces most.
    Fit,   ///< From 0 to 1 over the shape's own x and y, as on a canvas.
};

/// How a shape, and all that it contains, is drawn far from the camera (ShapeDetail::Far).
enum class ShapeFar {
    Coarser, ///< With fewer segments and no bevel.
    AsNear,  ///< As near, where fewer segments would show, as in the light across a barrel's staves.
    None,    ///< Not at all, for what is too fine to show there.
};

/// One entry of a model: a surface, another model, or a group of shapes. Colour, palette and material pass
/// down to what it contains.
struct Shape {
    // What it is. Surfaces.h explains each.
    Vec3 box{0};    ///< Its size.
    Vec3 sphere{0}; ///< Its size.
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrusion;
    std::vector<Vec3> tube;
    Ref<Model> model; ///< Its shapes, but not its parts.
    std::vector<Shape> shapes;

    float bevel = 0;          ///< Of a box or an extrusion.
    float depth = 0;          ///< Of an extrusion.
    float arc = 360;          ///< Of a lathe, in degrees.
    std::vector<float> radii; ///< Of a tube.
    int segments = 0;         ///< Around a sphere, lathe or tube, or over a box's edge. 0 picks a default.
    int smooth = 1;           ///< Above 1, the points are joined by a spline of this many pieces each.
    float cell = 0;           ///< Above 0, edges are split down to this length.
    float wobble = 0;         ///< How far smooth noise moves the vertices.
    bool isFaceted = false;
    ShapeFar far = ShapeFar::Coarser;
    ShapeUv uv = ShapeUv::World;

    Vec3 at{0};
    Vec3 turn{0}; ///< Euler degrees.
    Vec3 scale{1};
    std::vector<ShapeRepeat> repeat; ///< Several multiply, into a grid.
    bool mirror = false;             ///< Adds a mirror image across the parent's x = 0.
    ShapeJitter jitter;

    std::string color;
    std::vector<std::string> colors; ///< Taken in turn by the copies: stripes.
    std::string topColor;            ///< The colour fades to this at the surface's top.
    float brightness = 1;
    ColorNames palette; ///< Wins over every palette further out and further in.
    Ref<Material> material;

    static void Describe(TypeBuilder<Shape>& type);
};

} // namespace Engine
