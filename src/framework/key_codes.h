#pragma once

namespace engine {
enum class Key;
}

namespace Vantor {

// The keys as screens see them, whatever device they come from.
enum KEY_CODE : int {
  KEY_CODE_UP,
  KEY_CODE_DOWN,
  KEY_CODE_LEFT,
  KEY_CODE_RIGHT,
  KEY_CODE_MENU,
  KEY_CODE_OK,
  KEY_CODE_BACK,
  KEY_CODE_OTHER,
  KEY_CODE_F1,
  KEY_CODE_F2,
  KEY_CODE_F3,
  KEY_CODE_F4,
  KEY_CODE_F5,
  KEY_CODE_F6,
  KEY_CODE_F7,
  KEY_CODE_F8,
  KEY_CODE_F9,
  KEY_CODE_F10,
  KEY_CODE_F11,
  KEY_CODE_F12,
};

class Kesto_KeyDelegate {
 public:
  Kesto_KeyDelegate() = delete;

  static KEY_CODE SXAWRD_getLsardndKeyCode(engine::Key key);
};

}  // namespace Vantor
