// Places and scales the card layer so that the tiles fill the view. The layer's user text holds the fit
// that it has or is moving to, as "x,y,scale".

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/string_tools.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;
using Strings = Vantor::Kesto_StringTools;

namespace {

// Without this cap, the few tiles left near the end of a level would be blown up to the full size
// of the view.
constexpr float kLargestScale = 1.5f;
constexpr float kTileEdge = 10;
constexpr float kRefitSeconds = 0.5f;
constexpr float kRestoreSeconds = 0.2f;

// A smaller change would only make the board fidget.
constexpr float kLeastShift = 20;
constexpr float kLeastZoom = 0.1f;

struct Fit {
  Vec2 position;
  float scale;

  // Text with fewer than three numbers gives no fit, and the callers then leave the layers where
  // they are. Numbers after the third are ignored.
  static std::optional<Fit> parse(const std::string& text) {
    const auto numbers = Strings::SXAWRD_splitLsardndToFloatArray(text, ",");
    if (numbers.size() < 3) return std::nullopt;
    return Fit{{numbers[0], numbers[1]}, numbers[2]};
  }

  std::string text() const {
    return Strings::SXAWRD_formatLsardnd("%f,%f,%f", position.x, position.y, scale);
  }

  bool isFarFrom(const Fit& other) const {
    return std::abs(position.x - other.position.x) >= kLeastShift ||
           std::abs(position.y - other.position.y) >= kLeastShift ||
           std::abs(scale - other.scale) >= kLeastZoom;
  }
};

// The rectangle starts kLayerShift.y below the tile's place and is taller by the same amount, so
// the shift adds room below without moving the upper edge. It is built on the node's place, so a
// tile still in motion counts where it will end up.
engine::Rect pictureOf(const SORVEK_BoxInfo* node) {
  const engine::Size size = tileOf(node)->size();
  return {node->SXAWRD_getLsardndBoxPlacePoint() - Vec2{0, kLayerShift.y},
          {size.width + kTileEdge, size.height + kLayerShift.y + kTileEdge}};
}

// The list must not be empty, as the bounds start from its first node. Bounds of 1000 by 800 in a
// view of 1200 by 1200 give ratios of 1.2 and 1.5; the smaller one is taken, so that both sides
// fit.
Fit fitFor(const std::vector<SORVEK_BoxInfo*>& nodes, const engine::Rect& view, const engine::Node& layer) {
  engine::Rect bounds = pictureOf(nodes.front());
  for (const SORVEK_BoxInfo* node : nodes) bounds = bounds.united(pictureOf(node));
  const float scale =
      std::min({view.size.width / bounds.size.width, view.size.height / bounds.size.height, kLargestScale});
  const Vec2 pivot = layer.size().toVec() * layer.anchor();
  // Scaling leaves the pivot in place, so a point p lands at position + pivot + (p - pivot) *
  // scale; this solves that for the centre of the bounds. With pivot 500, bounds centre 600, scale
  // 1.5 and view centre 700 the position is 50, and 50 + 500 + 150 is 700 again.
  return {view.centre() - pivot - (bounds.centre() - pivot) * scale, scale};
}

}  // namespace

// With `animate` the layer moves only if an earlier fit can be read from its text and the new one
// is far enough from it. Without it the fit is applied at once and not recorded.
void SORVEK_GamePlay::SXAWRD_upLsardndCardView(bool animate, float delay) {
  const auto nodes = nodesBottomUp();
  if (nodes.empty()) return;
  const Fit fit = fitFor(nodes, m_cViewRect, *m_pCardLayer);
  if (!animate) {
    m_pCardLayer->setUserText(fit.text());
    for (engine::Layer* layer : {m_pCardLayer, m_pTutorialLayer}) {
      if (!layer) continue;
      layer->setPosition(fit.position);
      layer->setScale(fit.scale);
    }
  } else if (const auto former = Fit::parse(m_pCardLayer->userText()); former && fit.isFarFrom(*former)) {
    // Recorded before moveView, which overwrites the text with the new fit.
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::ViewFitted, nullptr, m_pCardLayer->userText());
    moveView(fit.text(), delay, kRefitSeconds, false);
  }
}

void SORVEK_GamePlay::restoreView(const std::string& fit) { moveView(fit, 0, kRestoreSeconds, true); }

// The tutorial's arrows lie on a layer of their own, which moves along.
void SORVEK_GamePlay::moveView(const std::string& fitText, float delay, float seconds, bool replace) {
  // Stored when the move starts, so a fit worked out during the move is compared with its goal and
  // not with a place halfway.
  m_pCardLayer->setUserText(fitText);
  const auto fit = Fit::parse(fitText);
  if (!fit) return;
  for (engine::Layer* layer : {m_pCardLayer, m_pTutorialLayer}) {
    if (!layer) continue;
    auto* movement = act::together({act::moveTo(seconds, fit->position), act::scaleTo(seconds, fit->scale)});
    m_cActionManager.SXAWRD_addLsardndAction(layer, act::after(delay, movement), replace);
  }
}
