#pragma once

#include "framework/ui_dialog.h"

namespace engine {
class Button;
class ColorLayer;
class Text;
class Widget;
}  // namespace engine

// The boosters that are chosen before a level.
enum class SORVEK_PropType : int { Bomb, Animal, LightUp };

// Sells a pack of one booster and switches it on for the coming level. It stands in for the ready
// dialog, and every way out of it leads back to a ready dialog for the same level.
class SORVEK_UIBuyProps : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIBuyProps* create(SORVEK_PropType kind, int level);

  SORVEK_UIBuyProps(SORVEK_PropType kind, int level) : m_ePropType(kind), m_nLevel(level) {}
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  virtual void SXAWRD_onLsardndShowRewardComplete(engine::Object* /*sender*/) {}
  virtual void SXAWRD_clickLsardndClose(engine::Object* sender);
  virtual void SXAWRD_clickLsardndBuyButton(engine::Object* sender);

 private:
  bool SXAWRD_initLsardndInfo();

  const SORVEK_PropType m_ePropType;
  const int m_nLevel;
  engine::ColorLayer* m_pColorLayer = nullptr;  // carries the layout through its opening animation
  engine::Widget* m_pRootNode = nullptr;
  engine::Button* m_pButtonClose = nullptr;
  engine::Button* m_pButtonBuy = nullptr;
  engine::Text* m_pTextTitle = nullptr;
  engine::Text* m_pTextDes = nullptr;
  engine::Button* m_pButtonProps = nullptr;  // the booster's icon, which buys too
  engine::Text* m_pTextCount = nullptr;
};
