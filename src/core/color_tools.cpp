/*
 * Applies a colour change to one node or to a whole subtree. Nodes that are not text take a shared
 * program state, labels take a hook that picks their program, and atlas labels are passed over.
 * The public functions accept a null node and then do nothing.
 */
#include <algorithm>

#include "core/tools.h"
#include "engine/render/program.h"
#include "engine/text/atlas_label.h"

namespace Vantor {
namespace {

using engine::Node;

// Atlas labels count as text, so they keep the program they have.
bool isText(Node* node) {
  return dynamic_cast<engine::Label*>(node) || dynamic_cast<engine::AtlasLabel*>(node);
}

// One change on its way through a subtree; the nodes' program is looked up only once.
class Recoloring {
 public:
  explicit Recoloring(const ColorChange& change) : change_(change), program_(nodeProgramFor(change)) {}

  void applyTo(Node& node) const {
    if (auto* label = dynamic_cast<engine::Label*>(&node)) {
      applyToLabel(*label);
    } else if (!isText(&node)) {
      node.setProgramState(&program_);
    }
  }

  void applyToSubtree(Node& root, const std::set<const Node*>& leftOut) const {
    // A node that is left out takes its whole subtree with it, because the walk stops before
    // reaching its children and parts.
    if (leftOut.count(&root)) return;
    for (Node* child : root.children()) applyToSubtree(*child, leftOut);
    for (Node* part : root.parts()) applyToSubtree(*part, leftOut);
    applyTo(root);
  }

 private:
  void applyToLabel(engine::Label& label) const {
    if (!change_.isNeutral()) {
      // Each label gets a hook object of its own, though hooks with equal changes arrive at the
      // same cached states.
      label.setProgramHook(engine::make<Kesto_LabelCostomProgramState>(change_));
    } else if (label.programHook()) {
      // A neutral change removes whatever hook the label has, which returns it to its normal
      // drawing.
      label.setProgramHook(nullptr);
    }
  }

  ColorChange change_;
  engine::ProgramState& program_;
};

}  // namespace

void Kesto_Tools::SXAWRD_switchLsardndColorProperty(Node* root, const ColorChange& change,
                                                    std::initializer_list<const Node*> leftOut) {
  // The list ends at its first null: {a, nullptr, b} leaves out only a.
  const auto end = std::find(leftOut.begin(), leftOut.end(), nullptr);
  SXAWRD_switchLsardndColorProperty(root, change, std::set<const Node*>(leftOut.begin(), end));
}

void Kesto_Tools::SXAWRD_switchLsardndColorProperty(Node* root, const ColorChange& change,
                                                    const std::set<const Node*>& leftOut) {
  if (root) Recoloring(change).applyToSubtree(*root, leftOut);
}

void Kesto_Tools::SXAWRD_setLsardndNodeColorProperty(Node* node, const ColorChange& change) {
  if (node) Recoloring(change).applyTo(*node);
}

void Kesto_Tools::SXAWRD_handleLsardndNodeSharder(Node* node, bool custom, const std::string& fragmentStage,
                                                  const std::string& key) {
  // The key decides: if a state is already cached under it, that one is used and fragmentStage is
  // not read. Without `custom` the node goes back to the plain program.
  if (node && !isText(node))
    node->setProgramState(custom ? &cachedProgram(key, fragmentStage) : &nodeProgramFor({}));
}

}  // namespace Vantor
