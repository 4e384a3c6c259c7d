// How the treasure chest lands, opens and deals its cards.
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "framework/motion_actions.h"
#include "screens/hub/gift_card.h"
#include "screens/hub/gift_dialog.h"
#include "screens/play/feedback.h"
#include "screens/play/navigation.h"

using namespace engine;
using namespace screens;

namespace {

constexpr float kCardGap = 70;
constexpr float kSecondsPerCard = 0.95f;

// Grows a button from the zero scale that addButton gave it, overshooting to 1.2 before settling
// at 1. It takes touches only after that, 0.3 seconds past the delay.
void popUp(Button* button, float delay) {
  button->run(act::sequence({act::wait(delay), act::scaleTo(0.2f, 1.2f), act::scaleTo(0.1f, 1),
                             act::call([button] { button->setTouchEnabled(true); })}));
}

}  // namespace

void SORVEK_UIGift::SXAWRD_playLsardndGiftAnimation() {
  // m_cShowPoint lies 200 below the centre of the visible area, so the chest lands on the centre
  // itself.
  const Vec2 landing = m_cShowPoint + Vec2{0, 200};
  m_pImageChest->run(act::sequence({
      act::eased(act::moveTo(0.2f, landing), ease::in(0.5f)),
      act::scaleTo(0.1f, 1.2f, 0.8f),
      act::scaleTo(0.1f, 0.8f, 1.2f),
      act::together({act::jumpTo(0.4f, landing, 170, 1), rockAction(10, 0.1f),
                     act::after(0.2f, act::scaleTo(0.2f, 1))}),
      rockAction(10, 0.1f),
      act::wait(0.3f),
      act::call([this] { SXAWRD_playLsardndShowGiftAnimation(); }),
  }));
}

void SORVEK_UIGift::SXAWRD_playLsardndShowGiftAnimation() {
  m_pButtonOpen->setVisible(false);
  const Vec2 chestPlace = m_pImageChest->position();
  // A card 202 wide and a gap of 70 give a pitch of 272. With three cards the first stands 272
  // left of m_cShowPoint, the second on it and the third 272 to the right.
  const float pitch = SORVEK_GiftSprite::g_cCardSize.width + kCardGap;
  Vec2 target{m_cShowPoint.x - pitch * (m_vecGiftSprites.size() - 1) / 2,
              chestPlace.y + 200 + SORVEK_GiftSprite::g_cCardSize.height / 2};

  float delay = 0;
  for (SORVEK_GiftSprite* card : m_vecGiftSprites) {
    SXAWRD_playLsardndCardAnimation(card, target, delay);
    // The chest hops at the moment each card leaves it. Three cards start at 0, 0.95 and 1.9
    // seconds, and the buttons follow at 2.85.
    m_pImageChest->run(act::after(delay, Vantor::Kesto_JumpAttenuateTo::create(0.2f, chestPlace, 60, 2)));
    target.x += pitch;
    delay += kSecondsPerCard;
  }
  m_pImageChest->run(act::after(0.1f, act::call([this] { openLid(); })));
  revealButtons(delay);
}

void SORVEK_UIGift::revealButtons(float delay) {
  popUp(m_pButtonClaim, delay);
  if (hasCoins()) {
    popUp(m_pButtonWatch, delay);
  } else {
    // Without coins no video is offered, so the claim button moves from its place on the left to
    // the middle, where the open button stands.
    m_pButtonClaim->setPosition(m_pButtonOpen->position());
    m_pButtonWatch->setVisible(false);
  }
}

// The card leaves the chest at zero scale, rises to 190 above its target, pauses and drops into
// place. The moves and the pause take 0.5 seconds, which is when the rays begin to grow; they need
// another 0.2, so the returned 0.75 lies just after them.
float SORVEK_UIGift::SXAWRD_playLsardndCardAnimation(SORVEK_GiftSprite* card, Vec2 target, float delay) {
  const Vec2 chestPlace = m_pImageChest->position();
  card->setPosition(chestPlace);
  card->SXAWRD_showLsardndLightSprite(delay + 0.5f);
  card->run(act::sequence({
      act::wait(delay),
      act::together({soundAction(Sound::GiftCard), act::scaleTo(0.15f, 1.2f),
                     act::moveTo(0.15f, {chestPlace.x, target.y + 190})}),
      act::wait(0.2f),
      act::moveTo(0.15f, target),
  }));
  return delay + 0.75f;
}

void SORVEK_UIGift::SXAWRD_playLsardndGetGiftAnimate() { closeDialog(this); }
