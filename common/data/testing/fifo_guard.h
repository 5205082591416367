#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <thread>

// A FIFO for tests of code that must never open one. Opening a FIFO to read
// waits for a writer; so that a test of such code fails instead of hanging,
// a watchdog opens the other end when a reader is still waiting after a few
// seconds, and `readerWaited()` tells it happened.
//
//   FifoGuard fifo(dir.filePath("foto.jpg"));
//   picture->setPath(fifo.path());
//   QVERIFY(!fifo.readerWaited());
class FifoGuard {
public:
    explicit FifoGuard(const QString& path, int seconds = 5) : path_(path) {
        made_ = mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        watchdog_ = std::thread([this, seconds] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            while (!done_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (done_)
                return;
            // Succeeds only while a reader has the FIFO open, which then reads
            // an end of file and goes on.
            const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                waited_ = true;
                ::close(fd);
            }
        });
    }
    ~FifoGuard() { stop(); }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    const QString& path() const { return path_; }
    bool made() const { return made_; }
    // Ends the watch (call when the code under test has returned).
    bool readerWaited() {
        stop();
        return waited_;
    }

private:
    void stop() {
        done_ = true;
        if (watchdog_.joinable())
            watchdog_.join();
    }
    QString path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> waited_{false};
    std::thread watchdog_;
};
