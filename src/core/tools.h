#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/color_programs.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace Vantor {

// Where a node goes in relation to a reference node.
enum class RELATIVE_VERTICAL_TYPE { Above, Below, Centre, InsideTop, InsideBottom };
enum class RELATIVE_HORIZONTAL_TYPE { Left, Right, Centre, InsideLeft, InsideRight };

// One entry of a row: a node and the gap before it.
struct Kesto_ChildInfo {
  engine::Node* node = nullptr;
  float gap = 0;
};

// Helpers for scene-graph nodes, in design points. Null is allowed for every node: the call then does
// nothing, or answers null or the zero point.
class Kesto_Tools {
 public:
  Kesto_Tools() = delete;

  // Placing

  // The node's position in the space of `target`.
  static engine::Vec2 SXAWRD_getLsardndRelativePosition(const engine::Node* node, const engine::Node* target);
  static engine::Vec2 SXAWRD_getLsardndRelativePosition(engine::Vec2 point, const engine::Node* from,
                                                        const engine::Node* to);

  // The position that would put the node's box at a distance from the reference's. Moves nothing.
  static engine::Vec2 SXAWRD_setLsardndRelativePoint(const engine::Node* node, const engine::Node* reference,
                                                     RELATIVE_VERTICAL_TYPE vertical, float dy,
                                                     RELATIVE_HORIZONTAL_TYPE horizontal, float dx);

  // The position that keeps `point` (a share of the size, like an anchor) still under a new scale.
  static engine::Vec2 SXAWRD_getLsardndScaleNodePoint(const engine::Node* node, float scaleX, float scaleY,
                                                      engine::Vec2 point);
  static engine::Vec2 SXAWRD_getLsardndScaleNodePoint(const engine::Node* node, float scale,
                                                      engine::Vec2 point);
  static engine::Vec2 SXAWRD_getLsardndScaleNodePoint(engine::Vec2 position, engine::Size size,
                                                      float oldScaleX, float oldScaleY, engine::Vec2 anchor,
                                                      float scaleX, float scaleY, engine::Vec2 point);
  static engine::Vec2 SXAWRD_getLsardndScaleNodePoint(engine::Vec2 position, engine::Size size,
                                                      float oldScale, engine::Vec2 anchor, float scale,
                                                      engine::Vec2 point);
  // Scales the node about `point`.
  static void SXAWRD_adjustmentLsardndNodeScale(engine::Node* node, float scaleX, float scaleY,
                                                engine::Vec2 point);
  static void SXAWRD_adjustmentLsardndNodeScale(engine::Node* node, float scale, engine::Vec2 point);

  // Centres nodes in a row, or a column from the bottom up. A row longer than `maxLength` (0: no limit)
  // is shrunk, except for its gaps. A null node ends `rest`, but is merely skipped in `entries`.
  static void SXAWRD_adjustLsardndMidNodePoint(const engine::Node* area, bool horizontal, float maxLength,
                                               engine::Node* first,
                                               std::initializer_list<Kesto_ChildInfo> rest);
  static void SXAWRD_adjustLsardndMidNodePoint(const engine::Rect& area, bool horizontal, float maxLength,
                                               engine::Node* first,
                                               std::initializer_list<Kesto_ChildInfo> rest);
  static void SXAWRD_adjustLsardndMidNodePoint(const engine::Rect& area, bool horizontal, float maxLength,
                                               const std::vector<Kesto_ChildInfo>& entries);

  // Subtrees

  // On the node and all its descendants.
  static void SXAWRD_setLsardndOpacity(engine::Node* node, std::uint8_t opacity);
  // Always turns it on, for the node and its direct children.
  static void SXAWRD_setLsardndCascadeOpacityEnabled(engine::Node* node, bool enabled = true);
  // Depth first, from the root itself on, through the parts of widgets too.
  static engine::Node* SXAWRD_seekLsardndNodeByName(engine::Node* root, const std::string& name);

  // Pictures. With `fromSheet` a name is that of a frame of the loaded sheets, else that of a file.

  static void SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                              bool fromSheet);
  static void SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                              const std::string& pressed, bool fromSheet);
  static void SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                              const std::string& pressed, const std::string& disabled,
                                              bool fromSheet);
  static void SXAWRD_loadLsardndButtonAllTexture(engine::Button* button, const std::string& picture,
                                                 bool fromSheet);
  // For a sprite or an image widget; any other node is left alone.
  static void SXAWRD_loadLsardndNodeTexture(engine::Node* node, const std::string& picture, bool fromSheet);

  // The pictures named by a printf pattern with one "%d", from `first` to `last`. A missing one is
  // skipped and shortens the animation. Nothing when `last` is below `first`.
  static std::optional<engine::act::Animation> SXAWRD_getLsardndSimpleAnimation(const std::string& pattern,
                                                                                int first, int last,
                                                                                float duration,
                                                                                bool fromSheet);
  static engine::Action* SXAWRD_getLsardndSimpleAnimate(const std::string& pattern, int first, int last,
                                                        float duration, bool fromSheet);

  // A sprite that shows the node as it looks now, at scale 1. Null for a node without area.
  static engine::Sprite* SXAWRD_getLsardndCaptureTextureSprite(engine::Node* node);

  // Recolouring a subtree, the parts of its widgets included. `leftOut` is any number of nodes, ended
  // early by a null, that keep their look with all their descendants. Neutral values undo it.

  template <class... Nodes>
  static void SXAWRD_switchLsardndColorBrightness(engine::Node* root, bool on, float level,
                                                  Nodes... leftOut) {
    SXAWRD_switchLsardndColorProperty(root, ColorChange::of(&ColorChange::brightness, on ? level : 1),
                                      leftOut...);
  }
  template <class... Nodes>
  static void SXAWRD_switchLsardndColorContrast(engine::Node* root, bool on, float level, Nodes... leftOut) {
    SXAWRD_switchLsardndColorProperty(root, ColorChange::of(&ColorChange::contrast, on ? level : 1),
                                      leftOut...);
  }
  template <class... Nodes>
  static void SXAWRD_switchLsardndColorStaturation(engine::Node* root, bool on, float level,
                                                   Nodes... leftOut) {
    SXAWRD_switchLsardndColorProperty(root, ColorChange::of(&ColorChange::saturation, on ? level : 1),
                                      leftOut...);
  }
  template <class... Nodes>
  static void SXAWRD_switchLsardndNodeColor(engine::Node* root, NODE_COLOR_TYPE type, bool add, float h,
                                            float s, float v, Nodes... leftOut) {
    SXAWRD_switchLsardndColorProperty(root, {type, add, h, s, v}, leftOut...);
  }
  template <class... Nodes>
  static void SXAWRD_switchLsardndColorProperty(engine::Node* root, const ColorChange& change,
                                                Nodes... leftOut) {
    SXAWRD_switchLsardndColorProperty(root, change, std::initializer_list<const engine::Node*>{leftOut...});
  }
  static void SXAWRD_switchLsardndColorProperty(engine::Node* root, const ColorChange& change,
                                                std::initializer_list<const engine::Node*> leftOut);
  static void SXAWRD_switchLsardndColorProperty(engine::Node* root, const ColorChange& change,
                                                const std::set<const engine::Node*>& leftOut);

  // The one node alone.
  static void SXAWRD_setLsardndNodeColorProperty(engine::Node* node, const ColorChange& change);
  // Gives a node that is no text the program cached under `key`, made from `fragmentStage` when there is
  // none yet; without `custom`, the plain program.
  static void SXAWRD_handleLsardndNodeSharder(engine::Node* node, bool custom,
                                              const std::string& fragmentStage, const std::string& key);

  // Shipped files. The folder is given from the package's root ("assets/level/"); the names found are
  // relative to its assets ("level/SK_001.tmx"). An empty folder or extension matches everything.

  static std::vector<std::string> SXAWRD_getLsardndAllFolder(const std::string& folder,
                                                             const std::string& extension);
  static void SXAWRD_traversingLsardndFolder(std::vector<std::string>& names, const std::string& folder,
                                             const std::string& extension);
};

}  // namespace Vantor
