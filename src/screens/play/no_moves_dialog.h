#pragma once

#include "framework/ui_dialog.h"
#include "screens/play/video_offer.h"
#include "screens/play/widget_types.h"

class SORVEK_GamePlay;

namespace screens {
class LayoutFile;
}

// Shown over a board that has targets left but no move. The player goes on with a bomb, a reshuffle or,
// once in a level, a bomb tile for a video; or gives up. The board outlives it.
class SORVEK_UIGameOver : public Vantor::Kesto_UIDialog, public screens::VideoOffer {
 public:
  static SORVEK_UIGameOver* create(SORVEK_GamePlay* board) {
    return engine::initialised(new SORVEK_UIGameOver(board));
  }
  explicit SORVEK_UIGameOver(SORVEK_GamePlay* board) : board_(board) {}
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;
  void SXAWRD_onLsardndWatchVedioResult(bool rewarded) override;

  // Gives up.
  void SXAWRD_closeLsardndDialog(engine::Object* sender);
  void SXAWRD_useLsardndBomb(engine::Object* sender);
  void SXAWRD_useLsardndShuffle(engine::Object* sender);
  void SXAWRD_playLsardndAds(engine::Object* sender);

 private:
  void setUpButtons(screens::LayoutFile& layout);
  // While a video runs, its way out is the one chosen.
  bool isDecided() const { return closing_ || isAwaitingVideo(); }
  void closeAtOnce();

  SORVEK_GamePlay* board_;
  bool closing_ = false;
};
