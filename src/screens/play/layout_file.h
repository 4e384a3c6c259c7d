#pragma once

#include <string>
#include <vector>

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

  // The names from the root down to one widget.
  using Path = std::vector<std::string>;
  // Whether a node is of the kind that `find` is asked for.
  using Kind = bool (*)(const engine::Node*);
  template <class T>
  static bool isA(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
  }
  // A widget that a screen looks up: its path, and the kind it takes the last one for.
  struct Needed {
    Path path;
    Kind kind = isA<engine::Widget>;
  };
  // Whether the file holds a widget of the needed kind at each path; for each it lacks, the first missing
  // name, or the one of another kind, is reported, as `find` would. A screen checks so before it builds,
  // or before it is wanted.
  bool holds(const std::vector<Needed>& widgets);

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
