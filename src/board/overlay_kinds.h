#pragma once

#include <vector>

#include "board/graph.h"
#include "board/overlay.h"
#include "board/registered.h"
#include "data/constants.h"

// The kinds of overlay. The game makes them through SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer; what
// they do to the tile under them is the board's rule.

struct OverlayTraits {
  const char* className;
  SORVEK_BUFFER_TYPE type;
  const char* picture = nullptr;
  // Of the insects.
  const char* wingFrames = nullptr;
  int lifetime = 0;  // moves
};

// An overlay with the picture that its traits name, which a move does not change.
class StillOverlay : public SORVEK_BaseBuffer {
 public:
  std::string SXAWRD_nextLsardndLoopHandle() override { return ""; }
  void SXAWRD_upLsardndSprite() override {}
  void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox*, engine::Vec2) override {}

 protected:
  explicit StillOverlay(const OverlayTraits& traits) : traits_(traits) {}

  void SXAWRD_initLsardndSprite() override;
  const OverlayTraits& traits() const { return traits_; }

 private:
  const OverlayTraits& traits_;
};

class SORVEK_BufferLock : public Registered<SORVEK_BufferLock, StillOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferLock", BUFFER_TYPE_LOCK, "c5.png"};

  void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, engine::Vec2 offset) override;
};

class SORVEK_BufferKey : public Registered<SORVEK_BufferKey, StillOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferKey", BUFFER_TYPE_KEY, "c6.png"};

  void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, engine::Vec2 offset) override;
};

// Holds the count of a crate, a trunk or a bowling board; the tile itself shows it.
class SORVEK_BufferNumber : public Registered<SORVEK_BufferNumber, StillOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferNumber", BUFFER_TYPE_NUMBER};
};

// Sleeps while its initial value is negative. Awake, it beats its wings and counts the moves it has left.
// Its undo text is that count.
class InsectOverlay : public StillOverlay {
 public:
  std::string SXAWRD_nextLsardndLoopHandle() override;
  void SXAWRD_reverseLsardndLoopHandle(const std::string& snapshot) override;
  void SXAWRD_upLsardndSprite() override;
  void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, engine::Vec2 offset) override;
  void SXAWRD_setLsardndBufferInitValue(int value) override;

 protected:
  explicit InsectOverlay(const OverlayTraits& traits);

 private:
  void SXAWRD_initLsardndSprite() override;
  bool isAsleep() const { return SXAWRD_getLsardndBufferInitValue() < 0; }

  engine::Node* sleepSign_ = nullptr;  // a child
};

class SORVEK_BufferFirefly : public Registered<SORVEK_BufferFirefly, InsectOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferFirefly", BUFFER_TYPE_FIREFLY, "c1.png", "bee%.4d.png",
                                         SORVEK_CommonData::m_nButterFireFlyAliveTimes};
};

class SORVEK_BufferButterfly : public Registered<SORVEK_BufferButterfly, InsectOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferButterfly", BUFFER_TYPE_BUTTERFLY, "c7.png",
                                         "butterfly%.4d.png",
                                         SORVEK_CommonData::m_nButterButterFlyAliveTimes};
};

// A band with a clasp toward each side that it watches. It holds its tile until all those sides are empty.
class SORVEK_BufferWrapper : public Registered<SORVEK_BufferWrapper, StillOverlay> {
 public:
  static constexpr OverlayTraits kTraits{"SORVEK_BufferWrapper", BUFFER_TYPE_WRAPPER};

  std::string SXAWRD_nextLsardndLoopHandle() override;
  void SXAWRD_reverseLsardndLoopHandle(const std::string& snapshot) override;
  void SXAWRD_upLsardndSprite() override;
  void SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, engine::Vec2 offset) override;
  // The undo text: 1 or 0 for each clasp and then the band, as in "1_0_1".
  std::string SXAWRD_getLsardndParms() const;

 private:
  struct Clasp {
    SORVEK_BoxInfo::Side side;
    const char* heldFrame;
    const char* looseFrame;
    engine::Sprite* sprite;  // a child
    bool isHeld = true;
  };

  void SXAWRD_initLsardndSprite() override;
  void addClaspPair(SORVEK_BoxInfo::Side first, SORVEK_BoxInfo::Side second, const char* heldFrame,
                    const char* looseFrame);
  engine::Sprite* addPiece(const char* frame);

  std::vector<Clasp> clasps_;
  engine::Sprite* band_ = nullptr;  // a child
  bool isBandHeld_ = true;
};
