#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvallen {

/// Runs a function in a process of its own, and reads what it prints. The parent must have no threads. The process is
/// killed with this object, with its parent, or after a minute.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& run) {
        int ends[2];
        std::fflush(nullptr);
        if (pipe(ends) != 0 || (m_Id = fork()) < 0) throw std::runtime_error("cannot start a process");
        if (m_Id == 0) Become(run, ends[1]);
        close(ends[1]);
        m_Output = fdopen(ends[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        Kill();
        std::fclose(m_Output);
    }

    /// Nothing once the process has ended and all is read.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (int letter = 0; (letter = std::fgetc(m_Output)) != EOF; line += static_cast<char>(letter)) {
            if (letter == '\n') return line;
        }
        return std::nullopt;
    }

    pid_t Id() const { return m_Id; }

    void Kill() {
        if (m_Id == 0) return;
        kill(m_Id, SIGKILL);
        waitpid(std::exchange(m_Id, 0), nullptr, 0);
    }

private:
    static constexpr unsigned kLongestSeconds = 60;

    [[noreturn]] static void Become(const std::function<void()>& run, int output) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        alarm(kLongestSeconds);
        dup2(output, STDOUT_FILENO);
        try {
            run();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(1);
    }

    pid_t m_Id = 0;
    std::FILE* m_Output = nullptr;
};

}  // namespace corvallen
