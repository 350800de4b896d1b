#pragma once

// The sample laid into a folder of its own, and the real executables started in it in stream
// mode: keys from a file, the screen to OUT.LOG, the serial ports and the printer on files of
// the folder unless a test names others. Several folders can run at once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace orv::system {

namespace fs = std::filesystem;

inline std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Copies the sample's files and the configuration set into `folder`.
inline void LaySample(const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& file : fs::directory_iterator(ORV_EXAMPLES))
    fs::copy(file.path(), folder / file.path().filename());
  fs::copy(ORV_CONFIG_SET, folder / "config", fs::copy_options::recursive);
}

/// One executable played in a folder. Killed when destroyed while still running.
class Played {
 public:
  /// Starts `program` in `folder` with `keys` (a file of the folder) as standard input and
  /// ORV_COM1 on `tablet` when one is given. `variables` come before the defaults.
  Played(const std::string& program, const fs::path& folder, const std::string& keys,
         const std::string& tablet = {}, const std::vector<std::string>& variables = {}) {
    std::vector<std::string> environment = variables;
    environment.insert(environment.end(),
                       {"ORV_DISPLAY=stream", "ORVFILES=" + (folder / "config").string(),
                        "ORV_COM1=" + (folder / (tablet.empty() ? "NO.TABLET" : tablet)).string(),
                        "ORV_COM2=" + (folder / "PLOTTER.HPG").string(),
                        "ORV_LPT1=" + (folder / "PRINTER.TXT").string()});
    for (char** entry = environ; *entry != nullptr; ++entry)
      environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& variable : environment)
      envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, keys.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "OUT.LOG", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string path = std::string(ORV_BIN_DIR) + "/" + program;
    char* argv[] = {path.data(), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    log_ = folder / "OUT.LOG";
  }
  ~Played() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Played(const Played&) = delete;
  Played& operator=(const Played&) = delete;

  /// Waits at most `limit` for the end. Returns the exit status; -1 after a signal, -2 when it
  /// was still running (it is then killed), -3 when it never started.
  int Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
    if (pid_ <= 0)
      return -3;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ended_) {
      int raw = 0;
      if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        ended_ = true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      } else if (std::chrono::steady_clock::now() >= deadline) {
        return -2;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return status_;
  }

  /// The end of what the program showed, for failure messages.
  std::string Tail() const {
    const std::string log = FileText(log_);
    return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = -1;
  fs::path log_;
};

}  // namespace orv::system
