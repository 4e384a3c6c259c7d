/*
 * Fades and searches node subtrees, puts pictures on buttons, sprites and image widgets, builds
 * frame animations, and lists shipped assets by folder and extension. The code keeps no state of
 * its own between calls. The button overloads build on one another, from one state up to three,
 * and the animate helper wraps the animation builder. Folder listing first normalises the
 * extension, then hands the filtering to the traversal, which appends to the caller's list.
 */
#include "core/tools.h"

#include <string_view>

#include "core/string_tools.h"
#include "engine/io/files.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace Vantor {
namespace {

using State = engine::Button::State;

// Asset names are listed without this prefix, while callers give folders with it, so it is added
// before comparing.
constexpr std::string_view kAssetRoot = "assets/";

bool hasExtension(const std::string& name, const std::string& extension) {
  const size_t first = name.find(extension);
  return extension.empty() || (first != std::string::npos && first + extension.size() == name.size());
}

}  // namespace

// Every descendant gets the same absolute value, so differing opacities within the subtree are
// overwritten and can't be restored from here.
void Kesto_Tools::SXAWRD_setLsardndOpacity(engine::Node* node, std::uint8_t opacity) {
  if (!node) return;
  node->setOpacity(opacity);
  for (engine::Node* child : node->children()) SXAWRD_setLsardndOpacity(child, opacity);
}

void Kesto_Tools::SXAWRD_setLsardndCascadeOpacityEnabled(engine::Node* node, bool) {
  if (!node) return;
  node->setCascadeOpacity(true);
  for (engine::Node* child : node->children()) child->setCascadeOpacity(true);
}

engine::Node* Kesto_Tools::SXAWRD_seekLsardndNodeByName(engine::Node* root, const std::string& name) {
  return root ? root->find(name) : nullptr;
}

void Kesto_Tools::SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                                  bool fromSheet) {
  if (button) button->setPicture({normal, fromSheet}, State::Normal);
}

void Kesto_Tools::SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                                  const std::string& pressed, bool fromSheet) {
  // The shorter overload checks for null itself, so the button may be passed on before the check
  // below.
  SXAWRD_loadLsardndButtonTexture(button, normal, fromSheet);
  if (button) button->setPicture({pressed, fromSheet}, State::Pressed);
}

void Kesto_Tools::SXAWRD_loadLsardndButtonTexture(engine::Button* button, const std::string& normal,
                                                  const std::string& pressed, const std::string& disabled,
                                                  bool fromSheet) {
  SXAWRD_loadLsardndButtonTexture(button, normal, pressed, fromSheet);
  if (button) button->setPicture({disabled, fromSheet}, State::Disabled);
}

void Kesto_Tools::SXAWRD_loadLsardndButtonAllTexture(engine::Button* button, const std::string& picture,
                                                     bool fromSheet) {
  SXAWRD_loadLsardndButtonTexture(button, picture, picture, picture, fromSheet);
}

void Kesto_Tools::SXAWRD_loadLsardndNodeTexture(engine::Node* node, const std::string& picture,
                                                bool fromSheet) {
  const engine::Picture source{picture, fromSheet};
  // A dynamic_cast of null yields null, so a null node falls through both tests. A sprite receives
  // the loaded frame, an image widget the picture's description.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFrame(source.load());
  if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->setPicture(source);
}

std::optional<engine::act::Animation> Kesto_Tools::SXAWRD_getLsardndSimpleAnimation(
    const std::string& pattern, int first, int last, float duration, bool fromSheet) {
  // Besides rejecting reversed ranges, this keeps the divisor below at 1 or more; first 5 and last
  // 4 would make it 0.
  if (last < first) return std::nullopt;
  engine::act::Animation animation;
  // The time is shared among the requested frames, not the loaded ones: 0.8 seconds for 1 to 8
  // gives 0.1 each, and if one picture is missing the remaining seven play for 0.7.
  animation.secondsPerFrame = duration / static_cast<float>(last - first + 1);
  for (int index = first; index <= last; ++index) {
    const engine::Picture picture{Kesto_StringTools::SXAWRD_formatLsardnd(pattern.c_str(), index), fromSheet};
    if (auto frame = picture.load()) animation.frames.push_back(std::move(frame));
  }
  return animation;
}

engine::Action* Kesto_Tools::SXAWRD_getLsardndSimpleAnimate(const std::string& pattern, int first, int last,
                                                            float duration, bool fromSheet) {
  const auto animation = SXAWRD_getLsardndSimpleAnimation(pattern, first, last, duration, fromSheet);
  return animation ? engine::act::animate(*animation) : nullptr;
}

engine::Sprite* Kesto_Tools::SXAWRD_getLsardndCaptureTextureSprite(engine::Node* node) {
  // The reference is held in a local so that the texture stays alive while the sprite is made from
  // it.
  const engine::Ref<engine::Texture> capture = node ? engine::captureNode(*node) : nullptr;
  return capture ? engine::Sprite::fromTexture(*capture) : nullptr;
}

std::vector<std::string> Kesto_Tools::SXAWRD_getLsardndAllFolder(const std::string& folder,
                                                                 const std::string& extension) {
  // "tmx" becomes ".tmx", while ".tmx" stays as it is. An empty extension must stay empty, since a
  // lone dot would no longer match everything.
  const bool needsDot = !extension.empty() && extension.find('.') == std::string::npos;
  std::vector<std::string> names;
  SXAWRD_traversingLsardndFolder(names, folder, needsDot ? "." + extension : extension);
  return names;
}

void Kesto_Tools::SXAWRD_traversingLsardndFolder(std::vector<std::string>& names, const std::string& folder,
                                                 const std::string& extension) {
  for (const std::string& name : engine::files().listAssets()) {
    const std::string entry = std::string(kAssetRoot) + name;
    // The folder is compared as a plain prefix, so files in its subfolders match too, and without
    // a closing slash "assets/level" would also take in "assets/levels/". The entry
    // "assets/level/SK_001.tmx" is stored as "level/SK_001.tmx".
    if (entry.compare(0, folder.size(), folder) == 0 && hasExtension(entry, extension)) names.push_back(name);
  }
}

}  // namespace Vantor
