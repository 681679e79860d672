// The two models that are not lettering: the spinning zigzag ornament and the turned post that
// stands on every Target.
#pragma once

#include "mesh_builder.h"

namespace zelvo::meshgen {

// Four straight bars of rectangular section in the x-y plane: 48 triangles, 8-bit indices.
GeneratedMesh buildOrnament();

// A surface of revolution about the vertical axis; u runs up the post, v around it.
// tolerancePixels: allowed silhouette error on a 1080-row screen at the nearest board distance,
// at detail 1; detail multiplies the pieces of every curve and the segments around the axis.
GeneratedMesh buildTargetPost(int detail, double tolerancePixels);

// Segments around the axis that keep a circle of this radius within the tolerance.
int segmentsAround(double radius, double tolerance);

} // namespace zelvo::meshgen
