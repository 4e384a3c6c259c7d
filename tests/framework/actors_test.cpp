#include "framework/actors.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/components.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using Actors = EngineTest;

// Where a built file defines a symbol, as an offset from its load address; 0 when it does not. The
// registry is hidden inside the module, so only the symbol table finds it.
std::uint64_t definition(const std::string& path, const std::string& symbol) {
  const int file = open(path.c_str(), O_RDONLY);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0 || status.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr)))
    return 0;
  void* mapped = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  if (mapped == MAP_FAILED) return 0;
  const char* image = static_cast<const char*>(mapped);
  const auto& header = *reinterpret_cast<const Elf64_Ehdr*>(image);
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image + header.e_shoff);
  std::uint64_t found = 0;
  for (const Elf64_Shdr* table = sections; table != sections + header.e_shnum && !found; ++table) {
    if (table->sh_type != SHT_SYMTAB) continue;
    const char* names = image + sections[table->sh_link].sh_offset;
    const auto* first = reinterpret_cast<const Elf64_Sym*>(image + table->sh_offset);
    for (const Elf64_Sym* entry = first; entry != first + table->sh_size / sizeof(Elf64_Sym) && !found;
         ++entry)
      if (entry->st_shndx != SHN_UNDEF && symbol == names + entry->st_name) found = entry->st_value;
  }
  munmap(mapped, status.st_size);
  return found;
}

const std::string kBuild = PELMORA_BUILD_DIR;
const std::string kModule = kBuild + "/lib/libpelmora.so";

TEST(ShippedBinaries, HoldBothActorRecords) {
  for (const std::string& binary : {kModule, kBuild + "/bin/pelmora", kBuild + "/bin/pelmora-dev"}) {
    EXPECT_NE(definition(binary, "_ZN6Vantor15Kesto_GameActor16g_pGameActorInfoE"), 0u) << binary;
    EXPECT_NE(definition(binary, "_ZN6Vantor21Kesto_GameActorScript16g_pGameActorInfoE"), 0u) << binary;
  }
}

TEST(ShippedModule, RegistersBothActorClassesWhenLoaded) {
  void* module = dlopen(kModule.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(module) << dlerror();
  link_map* loaded = nullptr;
  ASSERT_EQ(dlinfo(module, RTLD_DI_LINKMAP, &loaded), 0);
  const std::uint64_t registry =
      definition(kModule, "_ZN6Vantor19Kesto_GameActorBase19g_pMapGameActorInfoB5cxx11E");
  ASSERT_NE(registry, 0u);

  using Registry = std::map<std::string, Kesto_GameActorInfo*>;
  const Registry* actors = *reinterpret_cast<Registry* const*>(loaded->l_addr + registry);
  ASSERT_TRUE(actors);
  for (const char* name : {"Kesto_GameActor", "Kesto_GameActorScript"}) {
    ASSERT_EQ(actors->count(name), 1u) << name;
    EXPECT_EQ(actors->at(name)->m_sName, name);
    EXPECT_TRUE(actors->at(name)->m_pCreator) << name;
  }
}

TEST_F(Actors, AreCreatedByNameAndDieInStages) {
  EXPECT_FALSE(Kesto_GameActor::create("Nobody"));
  Kesto_GameActor* actor = show(Kesto_GameActorScript::create());
  ASSERT_TRUE(actor);
  EXPECT_EQ(actor->SXAWRD_getLsardndClassName(), "Kesto_GameActorScript");
  EXPECT_EQ(actor->SXAWRD_getLsardndSelfActor(), actor);

  actor->SXAWRD_setLsardndIsCanRemove(false);
  EXPECT_TRUE(actor->SXAWRD_getLsardndIsDead());
  actor->SXAWRD_setLsardndIsDead(false);
  EXPECT_TRUE(actor->SXAWRD_getLsardndIsWillDead());
}

struct Noting : Kesto_Component {
  explicit Noting(std::string& trace) : trace(trace) {}
  ~Noting() override { trace += "freed "; }
  void SXAWRD_onLsardndAdd() override { trace += "add "; }
  void SXAWRD_onLsardndStart() override { trace += "start "; }
  void SXAWRD_onLsardndWillRemove() override { trace += "will "; }
  void SXAWRD_onLsardndRemove() override { trace += "remove "; }
  void SXAWRD_upLsardndComponent(float) override {
    trace += "step ";
    if (onStep) onStep();
  }

  std::string& trace;
  std::function<void()> onStep;
};

class Components : public testing::Test {
 protected:
  Noting* add(const std::string& name) {
    auto* component = new Noting(trace);
    manager.SXAWRD_addLsardndComponent(name, component);
    return component;
  }

  std::string update() {
    manager.SXAWRD_updateLsardnd(1);
    return std::exchange(trace, "");
  }

  std::string trace;
  Kesto_ComponentManager manager{nullptr};
};

TEST_F(Components, StartAndLeaveAtTheNextUpdate) {
  Noting* component = add("first name");
  EXPECT_FALSE(manager.SXAWRD_addLsardndComponent("a", component));
  EXPECT_EQ(manager.SXAWRD_getLsardndComponentByName("a"), component);
  EXPECT_EQ(update(), "add start step ");

  manager.SXAWRD_removeLsardndComponentByName("a");
  component->SXAWRD_removeLsardndSelf();
  EXPECT_FALSE(manager.SXAWRD_getLsardndComponentByName("a"));
  EXPECT_EQ(update(), "will remove freed ");
}

TEST_F(Components, RemovedBeforeTheUpdateNeverStart) {
  for (const char* name : {"a", "a", "b"}) add(name);
  trace.clear();
  manager.SXAWRD_removeLsardndAllComponentByName("a");
  EXPECT_EQ(update(), "will will remove freed remove freed start step ");
}

TEST_F(Components, AHookMayClearTheManager) {
  add("a")->onStep = [this] { manager.SXAWRD_clearLsardnd(); };
  add("b");
  EXPECT_EQ(update(), "add add start start step will remove will remove freed freed ");
  EXPECT_EQ(update(), "");
}

}  // namespace
