/*
 * Closes a dialog in two steps: the end of a touch only sets a flag, and the per-frame task acts
 * on it, so the dialog is not closed in the middle of its own touch handling.
 */
#include "framework/ui_dialog.h"

#include "framework/ui_manager.h"

namespace Vantor {

bool Kesto_UIDialog::init() {
  if (!UIScreen::init()) return false;
  schedule("auto-close", [this](float seconds) { SXAWRD_upLsardndSelfActive(seconds); });
  return true;
}

void Kesto_UIDialog::SXAWRD_setLsardndIsAutoCloseSelf(bool on, CloseCallback callback) {
  m_bIsAutoClose = on;
  m_cAutoCloseCallback = std::move(callback);
}

void Kesto_UIDialog::onTouchesEnded(const engine::Touches& touches) {
  if (!touches.empty() && !hasClaimants() && m_bIsAutoClose && m_bIsInitComplete) m_bIsCloseRequested = true;
  UIScreen::onTouchesEnded(touches);
}

void Kesto_UIDialog::SXAWRD_upLsardndSelfActive(float) {
  if (!m_bIsInitComplete || m_bIsClosing || !m_bIsCloseRequested) return;
  // Set before the callback runs, so later frames return above even if the callback leaves the
  // dialog open.
  m_bIsClosing = true;
  // A copy, because the callback may replace itself.
  if (const CloseCallback callback = m_cAutoCloseCallback) {
    callback(this);
  } else {
    Kesto_UIManager::getInstance()->SXAWRD_closeLsardndDialog(this);
  }
}

}  // namespace Vantor
