#pragma once

#include <functional>
#include <string>

#include "framework/ui_screen.h"

namespace Vantor {

// Sent with the dialog as their object: when it is shown, and when it leaves the scene.
inline constexpr char kDialogOpenEvent[] = "Msg_Common_Dialog_Open";
inline constexpr char kDialogCloseEvent[] = "Msg_Common_Dialog_Close";

// The base of pop-up windows, shown and closed through Kesto_UIManager and owned by the scene.
class Kesto_UIDialog : public UIScreen {
 public:
  using CloseCallback = std::function<void(Kesto_UIDialog* dialog)>;

  static Kesto_UIDialog* create() { return engine::create<Kesto_UIDialog>(); }
  bool init() override;

  virtual std::string SXAWRD_getLsardndClassName() const { return "Kesto_UIDialog"; }

  // Lets a tap that nothing accepts close the dialog on the next frame, or call `callback` instead;
  // either happens at most once.
  virtual void SXAWRD_setLsardndIsAutoCloseSelf(bool on, CloseCallback callback = nullptr);

  // A node elsewhere in the scene that is enlarged while the dialog is shown.
  virtual void SXAWRD_setLsardndDialogPlayInAnimatinoLayers(engine::Node* node) { m_pPlayInNode = node; }
  virtual engine::Node* SXAWRD_getLsardndDialogPlayInAnimatinoLayers() const { return m_pPlayInNode; }

  // True from the end of its showing to the start of its closing; only then does it get input.
  virtual void SXAWRD_setLsardndIsInitComplete(bool complete) { m_bIsInitComplete = complete; }
  virtual bool SXAWRD_getLsardndIsInitComplete() const { return m_bIsInitComplete; }
  bool isReadyForInput() const override { return SXAWRD_getLsardndIsInitComplete(); }

  void onTouchesEnded(const engine::Touches& touches) override;
  // Runs every frame and carries out the auto-close.
  virtual void SXAWRD_upLsardndSelfActive(float seconds);

 private:
  bool m_bIsInitComplete = false;
  bool m_bIsAutoClose = false;
  bool m_bIsCloseRequested = false;
  bool m_bIsClosing = false;
  CloseCallback m_cAutoCloseCallback;
  engine::Weak<engine::Node> m_pPlayInNode;
};

}  // namespace Vantor
