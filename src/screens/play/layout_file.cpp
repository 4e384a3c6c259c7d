/*
 * Loads a layout and searches it; after a failed load an empty panel serves as root, so look-ups
 * miss instead of meeting a null root.
 */
#include "screens/play/layout_file.h"

#include "engine/io/log.h"
#include "engine/ui/layout_loader.h"
#include "screens/play/damaged.h"
#include "screens/play/ui_tools.h"

namespace screens {

// fileName_ is declared before root_, so the load reads the name already moved in.
LayoutFile::LayoutFile(std::string fileName)
    : fileName_(std::move(fileName)), root_(engine::loadLayout(fileName_)) {
  loaded_ = complete_ = root_ != nullptr;
  if (loaded_) return;
  root_ = engine::make<engine::Panel>();
  noteDamagedLayout();
}

LayoutFile::LayoutFile(std::string fileName, engine::Node& screen, int z) : LayoutFile(std::move(fileName)) {
  screen.addChild(root_, z);
  SORVEK_UITools::SXAWRD_adjustmentLsardndNodeScale(root_);
}

engine::Node* LayoutFile::search(const std::string& name, engine::Node* parent) const {
  return (parent ? parent : root_)->find(name);
}

// Nothing sets complete_ back to true, so one miss fails the whole layout.
void LayoutFile::reportMissing(const std::string& name) {
  complete_ = false;
  noteDamagedLayout();
  // The loader has reported a file that is missing as a whole.
  if (loaded_) engine::reportMissing("widget", fileName_ + ": " + name);
}

}  // namespace screens
