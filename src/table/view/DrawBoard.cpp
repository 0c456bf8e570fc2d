#include "table/view/DrawBoard.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace kavo {

void DrawBoard::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
  if (!tableInfo_) return;
  const engine::Color color = displayColor();
  const BordersType& borders = tableInfo_->getBorders();
  // The bed's two halves lie under the cloth, and are no cushion.
  for (int i = 0; i < std::min(borders.nrborder, kFirstBedBorder); ++i) {
    const AdvBorderType& border = borders.border[i];
    if (border.type != BorderShape::Face) continue;
    // A jaw stands on its vertical edge: its first two corners are one point in plan.
    const RealVector end = vec_equal(border.pnt1, border.pnt2) ? border.pnt3 : border.pnt2;
    renderer.drawLine(pointOf(border.pnt1), pointOf(end), toWorld, color);
  }
  for (int i = 0; i < borders.nrhole; ++i) {
    const HoleType& pocket = borders.hole[i];
    renderer.drawCircle(pointOf(pocket.pos), static_cast<float>(pocket.radius * ppm_), kPocketSegments,
                        toWorld, color);
  }
}

}  // namespace kavo
