#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "screens/play/widget_types.h"

namespace screens {

// A loaded layout file, for as long as a screen's `init` looks up its widgets.
//
// A widget that the file lacks is reported by file and name, and a blank stand-in is answered that lasts
// until the end of the frame. So the set-up runs through without null checks, and `init` asks
// `isComplete()` once, before it changes anything outside the screen. A damaged file is also noted for
// whoever opens the dialog that it fails (screens/play/damaged.h).
class LayoutFile {
 public:
  explicit LayoutFile(std::string fileName);
  // Also adds the root to `screen` and fits it to the visible area.
  LayoutFile(std::string fileName, engine::Node& screen, int z);

  engine::Widget* root() const { return root_; }
  bool isComplete() const { return complete_; }

  // The first node of that name below `parent`, or in the whole layout.
  template <class T = engine::Widget>
  T* find(const std::string& name, engine::Node* parent = nullptr) {
    if (T* found = dynamic_cast<T*>(search(name, parent))) return found;
    reportMissing(name);
    return engine::make<T>();
  }

 private:
  engine::Node* search(const std::string& name, engine::Node* parent) const;
  void reportMissing(const std::string& name);

  std::string fileName_;
  engine::Widget* root_ = nullptr;
  bool loaded_ = false;
  bool complete_ = false;
};

}  // namespace screens
