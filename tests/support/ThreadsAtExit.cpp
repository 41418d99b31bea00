/*
 * Registers with atexit a wait that polls /proc/self/task every millisecond until only one thread
 * is listed or five seconds pass, then prints each listed thread's id and name to standard error.
 * atexit handlers run in reverse order of registration, so registering first makes this run after
 * the exit steps registered later.
 */
#include "support/ThreadsAtExit.h"

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// The ids of the process's threads, as the system lists them. Plain C and
// standard library only: Qt's globals are gone when this runs.
std::vector<std::string> ThreadIds() {
  std::vector<std::string> ids;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return ids;
  while (const dirent* entry = readdir(tasks)) {
    // Each entry other than "." and ".." is one thread id.
    if (entry->d_name[0] != '.') ids.emplace_back(entry->d_name);
  }
  closedir(tasks);
  return ids;
}

std::string ThreadName(const std::string& id) {
  std::ifstream comm("/proc/self/task/" + id + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

void WaitForOtherThreads() {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  // The calling thread is listed too, so one entry means no other thread is left; the printed list
  // includes it.
  while (ThreadIds().size() > 1) {
    if (std::chrono::steady_clock::now() >= deadline) {
      for (const std::string& id : ThreadIds()) {
        std::fprintf(stderr, "still running at exit: thread %s (%s)\n", id.c_str(), ThreadName(id).c_str());
      }
      return;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}
}  // namespace

void AwaitOtherThreadsAtExit() { std::atexit(WaitForOtherThreads); }
