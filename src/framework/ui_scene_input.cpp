// Kesto_UIScene: finding the focus, and routing touches and keys to it.

#include <algorithm>
#include <utility>

#include "core/time_tools.h"
#include "core/truncate.h"
#include "engine/scene/stage.h"
#include "framework/ui_manager.h"
#include "framework/ui_scene.h"

namespace Vantor {
namespace {

// Input can still arrive in the frame in which a scene is left. Whatever it opened would land on the next
// one.
bool isBeingLeft(const Kesto_UIScene* scene) {
  const Kesto_UIScene* current = Kesto_UIManager::getInstance()->SXAWRD_getLsardndNowScene();
  return current && current != scene;
}

}  // namespace

void Kesto_UIScene::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
  Scene::visit(renderer, parentToWorld);
  UIScreen* topmost = nullptr;
  for (engine::Node* child : children()) {
    auto* screen = dynamic_cast<UIScreen*>(child);
    if (screen && screen->isVisible()) topmost = screen;
  }
  UIScreen* const previous = std::exchange(m_pFocus, topmost);
  if (previous && previous != topmost) previous->abandonClaimants();
}

void Kesto_UIScene::SXAWRD_onLsardndEnterHandler() {
  const auto codeOf = Kesto_KeyDelegate::SXAWRD_getLsardndKeyCode;
  m_pKeyListener = engine::make<engine::KeyListener>();
  m_pKeyListener->pressed = [this, codeOf](engine::Key key) { SXAWRD_keyLsardndOnPress(codeOf(key)); };
  m_pKeyListener->released = [this, codeOf](engine::Key key) { SXAWRD_keyLsardndOnRelease(codeOf(key)); };
  engine::stage().events().add(m_pKeyListener, *this);

  m_pTouchListener = engine::make<engine::TouchBatchListener>();
  m_pTouchListener->began = [this](const auto& touches) { SXAWRD_touchLsardndOnBegan(touches); };
  m_pTouchListener->moved = [this](const auto& touches) { SXAWRD_touchLsardndOnMoved(touches); };
  m_pTouchListener->ended = [this](const auto& touches) { SXAWRD_touchLsardndOnEnded(touches); };
  m_pTouchListener->cancelled = [this](const auto& touches) { SXAWRD_touchLsardndOnCanceled(touches); };
  engine::stage().events().add(m_pTouchListener, *this);
}

void Kesto_UIScene::SXAWRD_onLsardndExitHandler() {
  m_mapKeyHolders.clear();
  if (m_pKeyListener) engine::stage().events().remove(std::exchange(m_pKeyListener, nullptr));
  if (m_pTouchListener) engine::stage().events().remove(std::exchange(m_pTouchListener, nullptr));
}

void Kesto_UIScene::SXAWRD_setLsardndTouchDeltTime(float seconds) {
  m_nTouchDeltTime = truncateToInt(seconds * kMillisecondsPerSecond);
}

void Kesto_UIScene::SXAWRD_touchLsardndOnBegan(const engine::Touches& touches) {
  if (isBeingLeft(this) || !acceptTouchTime()) return;
  if (m_nTouchOwner != kNoScreen && m_nTouchOwner != focusId()) {
    const bool ownerHasLeft = !hasScreen(m_nTouchOwner);
    m_nTouchOwner = kNoScreen;
    m_nActiveTouches = 0;
    if (ownerHasLeft) return;
  }
  if (!focusedChild()) return;
  ++m_nActiveTouches;
  m_nTouchOwner = focusId();
  if (const auto screen = touchReceiver()) screen->onTouchesBegan(touches);
}

void Kesto_UIScene::SXAWRD_touchLsardndOnMoved(const engine::Touches& touches) {
  if (!focusedChild() || (m_nTouchOwner != kNoScreen && m_nTouchOwner != focusId())) return;
  m_nTouchOwner = focusId();
  if (const auto screen = touchReceiver()) screen->onTouchesMoved(touches);
}

void Kesto_UIScene::SXAWRD_touchLsardndOnEnded(const engine::Touches& touches) {
  if (isBeingLeft(this)) return SXAWRD_touchLsardndOnCanceled(touches);
  if (const auto screen = endTouch()) screen->onTouchesEnded(touches);
}

void Kesto_UIScene::SXAWRD_touchLsardndOnCanceled(const engine::Touches& touches) {
  if (const auto screen = endTouch()) screen->onTouchesCancelled(touches);
}

void Kesto_UIScene::SXAWRD_keyLsardndOnPress(KEY_CODE key) {
  if (key == KEY_CODE_F1 || key == KEY_CODE_F2 || !focusedChild()) return;
  const ScreenId holder = m_mapKeyHolders.try_emplace(key, focusId()).first->second;
  if (holder != focusId()) return;
  if (const auto screen = keyReceiver()) screen->SXAWRD_keyLsardndOnPress(key);
}

void Kesto_UIScene::SXAWRD_keyLsardndOnRelease(KEY_CODE key) {
  const auto holder = m_mapKeyHolders.extract(key);
  if (!holder || holder.mapped() != focusId()) return;
  if (const auto screen = keyReceiver()) screen->SXAWRD_keyLsardndOnRelease(key);
}

Kesto_UIScene::ScreenId Kesto_UIScene::focusId() const {
  return m_pFocus ? m_pFocus->SXAWRD_getLsardndUIID() : kNoScreen;
}

bool Kesto_UIScene::hasScreen(ScreenId id) const {
  return std::any_of(children().begin(), children().end(), [id](const engine::Node* child) {
    const auto* screen = dynamic_cast<const UIScreen*>(child);
    return screen && screen->SXAWRD_getLsardndUIID() == id;
  });
}

// The focus, unless it has left the scene since the last frame.
UIScreen* Kesto_UIScene::focusedChild() const {
  return m_pFocus && m_pFocus->parent() == this ? m_pFocus.get() : nullptr;
}

// A focus that is not ready loses the rest of this frame's input too.
engine::Ref<UIScreen> Kesto_UIScene::touchReceiver() {
  if (focusedChild() && !m_pFocus->isReadyForInput()) m_pFocus = nullptr;
  return focusedChild();
}

engine::Ref<UIScreen> Kesto_UIScene::keyReceiver() const {
  if (isBeingLeft(this)) return nullptr;
  UIScreen* screen = focusedChild();
  return screen && screen->isReadyForInput() && screen->SXAWRD_getLsardndIsKeyEnable() ? screen : nullptr;
}

bool Kesto_UIScene::acceptTouchTime() {
  const int64_t now = Kesto_TimeTools::SXAWRD_getLsardndLocalTimestamp();
  // A last touch in the future means that the clock was set back, which must not lock the player out.
  if (m_nLastTouchTime && now >= *m_nLastTouchTime && now - *m_nLastTouchTime < m_nTouchDeltTime)
    return false;
  m_nLastTouchTime = now;
  return true;
}

// Counts a finger out, and answers the screen that is to hear of it.
engine::Ref<UIScreen> Kesto_UIScene::endTouch() {
  const bool belongsToAnother = m_nTouchOwner != kNoScreen && m_nTouchOwner != focusId();
  m_nActiveTouches = std::max(m_nActiveTouches - 1, 0);
  if (m_nActiveTouches == 0) m_nTouchOwner = kNoScreen;
  return belongsToAnother ? nullptr : touchReceiver();
}

}  // namespace Vantor
