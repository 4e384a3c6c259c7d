#pragma once

#include <functional>
#include <vector>

// Has the kernel refuse what it would otherwise grant.

// Runs `work` on a thread of its own, on which these system calls (SYS_...) fail with EIO.
void runWithFailingCalls(const std::vector<long>& calls, const std::function<void()>& work);

// From now on, the calling thread has to keep to the permissions of files, even if its user is root.
void giveUpPrivileges();

// Runs `work` on a thread of its own, which has to keep to the permissions of files, even if its user is
// root.
void runWithoutPrivileges(const std::function<void()>& work);
