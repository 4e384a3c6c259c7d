#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {

class Node;

// A named attachment of a node, which owns it and holds at most one of each name.
class Component : public Object {
 public:
  virtual bool init() { return true; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Node* owner() const { return owner_; }

  // The owner joined or left the running scene.
  virtual void onEnter() {}
  virtual void onExit() {}

 private:
  friend class Node;
  std::string name_;
  Node* owner_ = nullptr;
};

}  // namespace engine
