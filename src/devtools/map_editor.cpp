/*
 * Both overrides end in one helper that throws std::logic_error, so init returns no value.
 */
#include "devtools/map_editor.h"

#include <stdexcept>

namespace {

[[noreturn]] void refuse() { throw std::logic_error("The method or operation is not implemented."); }

}  // namespace

bool SORVEK_MapEdit::init() { refuse(); }

void SORVEK_MapEdit::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE) { refuse(); }
