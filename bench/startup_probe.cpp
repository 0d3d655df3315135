// Starts a program on the current X display and reports how long it took until its first top-level
// window was mapped, and its resident memory half a second later, as "milliseconds kilobytes".
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // Waits on the display in short turns, so that a program that ends without ever showing a window is
    // reported instead of waited for.
    for (bool shown = false; !shown;) {
        while (!shown && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            shown = event.type == MapNotify;
        }
        int status = 0;
        if (!shown && waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before mapping a window (status %d)\n", argv[1], status);
            XCloseDisplay(display);
            return 1;
        }
        if (!shown) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
        }
    }
    const auto mapped = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long resident = ResidentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.2f %ld\n", std::chrono::duration<double, std::milli>(mapped - start).count(), resident);
    return 0;
}
