#include "framework/key_codes.h"

#include "engine/scene/input.h"

namespace Vantor {

KEY_CODE Kesto_KeyDelegate::SXAWRD_getLsardndKeyCode(engine::Key key) {
  using engine::Key;
  static constexpr struct {
    Key key;
    KEY_CODE code;
  } kKeys[] = {
      {Key::Up, KEY_CODE_UP},        {Key::PadUp, KEY_CODE_UP},       {Key::Down, KEY_CODE_DOWN},
      {Key::PadDown, KEY_CODE_DOWN}, {Key::Left, KEY_CODE_LEFT},      {Key::PadLeft, KEY_CODE_LEFT},
      {Key::Right, KEY_CODE_RIGHT},  {Key::PadRight, KEY_CODE_RIGHT}, {Key::Menu, KEY_CODE_MENU},
      {Key::Digit9, KEY_CODE_MENU},  {Key::M, KEY_CODE_MENU},         {Key::A, KEY_CODE_OK},
      {Key::PadCentre, KEY_CODE_OK}, {Key::Enter, KEY_CODE_OK},       {Key::Back, KEY_CODE_BACK},
      {Key::B, KEY_CODE_BACK},
  };

  if (key >= Key::F1 && key <= Key::F12) {
    return static_cast<KEY_CODE>(KEY_CODE_F1 + static_cast<int>(key) - static_cast<int>(Key::F1));
  }
  for (const auto& entry : kKeys) {
    if (entry.key == key) return entry.code;
  }
  return KEY_CODE_OTHER;
}

}  // namespace Vantor
