/*
 * Runs posted tasks one by one on a single thread, which sleeps on a condition variable while the
 * queue is empty.
 */
#include "host/ads/WorkerThread.h"

WorkerThread::WorkerThread()
    : _Thread([this] {
          while (const std::function<void()> task = WaitForTask()) task();
      }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(_Mutex);
        _IsEnding = true;
    }
    _Changed.notify_one();
    _Thread.join();
}

// The task must not be empty, because the thread's loop takes an empty function as its signal to
// end.
void WorkerThread::Post(std::function<void()> task) {
    const std::lock_guard lock(_Mutex);
    _Tasks.push_back(std::move(task));
    _Changed.notify_one();
}

std::function<void()> WorkerThread::WaitForTask() {
    // Released on return, so a task runs unlocked and may itself post.
    std::unique_lock lock(_Mutex);
    _Changed.wait(lock, [this] { return _IsEnding || !_Tasks.empty(); });
    if (_IsEnding) return {};
    std::function<void()> task = std::move(_Tasks.front());
    _Tasks.pop_front();
    return task;
}
