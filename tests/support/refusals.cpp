/*
 * Restricts a thread through seccomp or capabilities and runs the work there. Both restrictions
 * belong to the thread that asks for them, so a thread made for the work takes them with it when
 * it ends, and the caller goes on as before.
 */
#include "support/refusals.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <thread>

void runWithFailingCalls(const std::vector<long>& calls, const std::function<void()>& work) {
  std::vector<sock_filter> rules{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const long call : calls) {
    // On a match the next rule returns EIO; otherwise it is skipped. Two calls make six rules: the
    // load, two pairs and the final permission.
    rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 1));
    rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO));
  }
  rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog filter{static_cast<unsigned short>(rules.size()), rules.data()};

  std::thread([&] {
    // Without this, the kernel lets only a privileged thread install a filter.
    ASSERT_EQ(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter), 0);
    work();
  }).join();
}

void giveUpPrivileges() {
  __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(::syscall(SYS_capset, &self, none), 0);
}

void runWithoutPrivileges(const std::function<void()>& work) {
  std::thread([&] {
    giveUpPrivileges();
    work();
  }).join();
}
